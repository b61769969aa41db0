/*
 * Turns the script lines "pointer", "click" and "touch" into touches, and adds the selected object
 * to state events. Pointer and click lines find an object by name and press at its centre, while
 * touch lines bring their own id and position. All of them end in touch(), which gives the
 * interface pixels from the bottom left and the input system the 0..1 position from the top left.
 * Touches that are down are remembered in scriptTouches between lines, so that a later "touch up"
 * knows where to lift.
 */
#include "engine/ui/UiScript.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/PointerBindings.h"
#include "engine/ui/UiRect.h"

namespace vk {
namespace {

// Looks at a button's onClick list, or at every list of a PointerBindings. Any other behaviour
// gives false.
bool bindsTo(const Behaviour& b, std::string_view type, std::string_view operation) {
    auto any = [&](const std::vector<OperationBinding>& list) {
        for (const OperationBinding& binding : list)
            if (binding.calls(type, operation)) return true;
        return false;
    };
    if (auto* button = dynamic_cast<const Button*>(&b)) return any(button->onClick);
    if (auto* bindings = dynamic_cast<const PointerBindings*>(&b))
        for (const auto* list : bindings->allBindings())
            if (any(*list)) return true;
    return false;
}

/// Scripted touches: where each is, in 0..1 of the screen from the top left.
std::map<int, Vec2>& scriptTouches() {
    static std::map<int, Vec2> touches;
    return touches;
}

/// Sends one touch change to the interface and to the input layer's touchscreen, so a
/// scripted touch is a touch for both, as a finger on the glass is.
bool touch(TouchPhase phase, int id, Vec2 normalised, std::string& error) {
    InterfaceSystem* ui = Engine::current().get<InterfaceSystem>();
    if (!ui) {
        error = "this run has no interface";
        return false;
    }
    Vec2 screen = ui->screenSize();
    // Scales to pixels and flips y: {0.25, 0.25} on a 1280 by 720 screen becomes {320, 540}.
    Vec2 pixels{normalised.x * screen.x, (1.0f - normalised.y) * screen.y};
    if (phase == TouchPhase::Began) ui->pointerDown(id, pixels);
    else if (phase == TouchPhase::Moved) ui->pointerMove(id, pixels);
    else ui->pointerUp(id, pixels);
    // Began and Moved both store the newest place, so a lift happens where the touch last was.
    if (phase == TouchPhase::Ended) scriptTouches().erase(id);
    else scriptTouches()[id] = normalised;
    // The input system is optional: without one the touch still counts as sent, as the interface
    // has had it.
    if (InputSystem* input = Engine::current().get<InputSystem>()) input->touch(id, phase, normalised.x, normalised.y);
    return true;
}

/// A touch at the centre of the object a "pointer" or "click" line names.
bool touchTarget(TouchPhase phase, const std::string& target, std::string& error) {
    InterfaceSystem* ui = Engine::current().get<InterfaceSystem>();
    // Laid out before the centre is read, so that the press does not go to where an older layout
    // had the object.
    if (ui) ui->layout();
    GameObject* go = findInterfaceTarget(target, error);
    if (!go) return false;
    // Without an interface the size of 1 only keeps the division below valid, and touch() then
    // fails with its own error.
    Vec2 screen = ui ? ui->screenSize() : Vec2{1, 1};
    Vec2 centre = interfaceCentre(*go);
    return touch(phase, kScriptPointerId, {centre.x / screen.x, 1.0f - centre.y / screen.y}, error);
}

bool pointerCommand(const ScriptLine& line, std::string& error) {
    // A release finds its own target and lifts at that centre, which need not be where the press
    // was.
    return touchTarget(line.args[0] == "down" ? TouchPhase::Began : TouchPhase::Ended, line.args[1], error);
}

bool clickCommand(const ScriptLine& line, std::string& error) {
    // The target is looked up again after the press. If the press made it inactive, the release
    // may find nothing, and the line fails with the lookup's error.
    return touchTarget(TouchPhase::Began, line.args[0], error) && touchTarget(TouchPhase::Ended, line.args[0], error);
}

bool touchCommand(const ScriptLine& line, std::string& error) {
    const int id = static_cast<int>(numberArgument(line, 1));
    if (line.args[0] == "up") {
        // An "up" line has no position, so the remembered one is used, and an id that is not down
        // is an error.
        auto it = scriptTouches().find(id);
        if (it == scriptTouches().end()) {
            error = "touch " + line.args[1] + " is not down";
            return false;
        }
        // The position is passed by value, so it outlives the map entry that touch() erases.
        return touch(TouchPhase::Ended, id, it->second, error);
    }
    Vec2 at{static_cast<float>(numberArgument(line, 2)), static_cast<float>(numberArgument(line, 3))};
    return touch(line.args[0] == "down" ? TouchPhase::Began : TouchPhase::Moved, id, at, error);
}

void addSelected(nlohmann::ordered_json& state) {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // With no event system or no selection the key is still written, as null.
    state["selected"] = selected ? nlohmann::ordered_json(selected->path()) : nlohmann::ordered_json(nullptr);
}

}  // namespace

GameObject* findInterfaceTarget(std::string_view target, std::string& error) {
    // A path wins over a binding, so an object whose path contains a dot can still be named.
    if (GameObject* go = GameObject::find(target)) return go;
    // The last dot splits the name: "A.B.C" means operation "C" of type "A.B". If either side is
    // empty, as in "Shop.", the name is reported as a missing object instead.
    std::size_t dot = target.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < target.size()) {
        std::string_view type = target.substr(0, dot), operation = target.substr(dot + 1);
        for (Behaviour* b : World::current().behaviours())
            if (b->isActiveAndEnabled() && bindsTo(*b, type, operation)) return &b->gameObject();
        error = "no active button or pointer binding calls " + std::string(target);
        return nullptr;
    }
    error = "no active interface object \"" + std::string(target) + "\"";
    return nullptr;
}

Vec2 interfaceCentre(const GameObject& object) { return screenRectOf(object).center(); }

void installUiScriptCommands() {
    ScriptCommands::define("pointer", pointerCommand);
    ScriptCommands::define("click", clickCommand);
    ScriptCommands::define("touch", touchCommand);
    // A local static is initialised once, so the field is added a single time however often this
    // function runs.
    static const bool traced = (Trace::addStateFields(addSelected), true);
    (void)traced;
}

}  // namespace vk
