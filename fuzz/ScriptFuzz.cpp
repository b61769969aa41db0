// Scripted sessions (--script): the parser, then every number argument a parsed line holds.
#include <string>

#include "engine/platform/Script.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk::Script script;
    std::string error;
    if (!vk::parseScript(vkfuzz::text(data, size), "fuzz", script, error)) return 0;
    for (const vk::ScriptLine& line : script.lines)
        if (line.command == "stick" || line.command == "touch")
            for (std::size_t i = 1; i < line.args.size(); ++i) vk::numberArgument(line, i);
    return 0;
}
