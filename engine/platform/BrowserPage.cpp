#include "engine/platform/BrowserPage.h"

#include <emscripten.h>

#include "engine/persist/SafeFile.h"

namespace vk {

// The page (web/index.html) mounts the save folder on IDBFS before the game starts and defines
// Module.vornikSync (copies the in-memory files to IndexedDB) and Module.vornikEnded.

void browserPageStarted() {
    setFileChangeListener([](const std::filesystem::path&) {
        EM_ASM({ if (Module.vornikSync) Module.vornikSync(); });
    });
}

void browserPageFinished(int exitCode) {
    setFileChangeListener(nullptr);
    EM_ASM({ if (Module.vornikEnded) Module.vornikEnded($0); }, exitCode);
}

}  // namespace vk
