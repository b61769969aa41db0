#include "engine/platform/BrowserPage.h"

#include <emscripten.h>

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

namespace vk {

void browserPageStarted() {
    setFileChangeListener([](const std::filesystem::path&) { vornikPageSync(); });
}

void browserPageFinished(int exitCode) {
    setFileChangeListener(nullptr);
    vornikPageEnded(exitCode);
}

}  // namespace vk
