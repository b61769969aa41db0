// vornik: the command line, handed to the engine with the game's start-up.
#include <cstdio>

#include "engine/platform/Options.h"
#include "engine/platform/Runner.h"
#include "game/GameModule.h"

// Turns the arguments into options, lets the game check them, then prints help or the version or
// hands over to the engine. Both checks come first, so a refused option gives status 2 even beside
// a help request.
int main(int argc, char** argv) {
    vk::Options options;
    std::string error;
    if (!vk::parseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return 2;
    }
    if (!game::checkOptions(options, error)) {
        std::fprintf(stderr, "vornik: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(vk::commandLineHelp(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("vornik " VORNIK_VERSION);
        return 0;
    }
    return vk::run(options, argv[0], game::setup);
}
