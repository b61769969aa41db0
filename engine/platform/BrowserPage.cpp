#include "engine/platform/BrowserPage.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Trace.h"
#include "engine/persist/SafeFile.h"

namespace {

// The page (web/index.html) mounts the save folder on IDBFS before the game starts and defines
// Module.vornikSync (copies the in-memory files to IndexedDB) and Module.vornikEnded.
EM_JS(void, vornikPageSync, (), {
    if (Module.vornikSync) Module.vornikSync();
});
EM_JS(void, vornikPageEnded, (int exitCode), {
    if (Module.vornikEnded) Module.vornikEnded(exitCode);
});

}  // namespace

/// The game's state as the trace's "state" line gives it (scene, floor, player…), as JSON text,
/// for the page's tests: Module.UTF8ToString(Module._vornikStateJson()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vornikStateJson() {
    static std::string text;
    text = vk::Trace::state().dump();
    return text.c_str();
}

namespace vk {

void browserPageStarted() {
    setFileChangeListener([](const std::filesystem::path&) { vornikPageSync(); });
}

void browserPageFinished(int exitCode) {
    setFileChangeListener(nullptr);
    vornikPageEnded(exitCode);
}

}  // namespace vk
