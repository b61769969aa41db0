#include "engine/platform/BrowserPage.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/persist/SafeFile.h"
#include "engine/render/Screen.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/UiScript.h"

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
/// for the page's tests: Module.ccall("vornikStateJson", "string", [], []).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vornikStateJson() {
    static std::string text;
    text = vk::Trace::state().dump();
    return text.c_str();
}

/// Where the interface object `target` (as a script's "click" names it) shows: its centre in
/// 0..1 of the canvas from the top left, as JSON text ({"x":…,"y":…}), or "null".
extern "C" EMSCRIPTEN_KEEPALIVE const char* vornikInterfacePoint(const char* target) {
    static std::string text;
    text = "null";
    vk::InterfaceSystem* ui = vk::Engine::current().get<vk::InterfaceSystem>();
    std::string error;
    vk::GameObject* object = ui ? vk::findInterfaceTarget(target, error) : nullptr;
    if (!object) return text.c_str();
    ui->layout();
    // Screen points are y up from the viewport's corner; the canvas has the bars around it.
    const vk::Vec2 centre = vk::interfaceCentre(*object);
    const vk::PixelRect view = vk::Screen::viewport();
    const float x = (float(view.x) + centre.x) / float(vk::Screen::outputWidth());
    const float y = (float(view.y + view.h) - centre.y) / float(vk::Screen::outputHeight());
    text = nlohmann::json{{"x", x}, {"y", y}}.dump();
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
