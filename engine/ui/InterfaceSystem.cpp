/*
 * Drives the interface once a frame. Pointer changes wait in a queue until interfaceStep lays out
 * the canvases, passes the changes to the router, refreshes hovering, runs navigation and updates
 * the tints. It also owns the layer that draws the canvases and lends it to the RenderSystem.
 */
#include "engine/ui/InterfaceSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiScript.h"
#include "engine/ui/UiTree.h"

namespace vk {

InterfaceSystem::InterfaceSystem() : renderer_(std::make_unique<UiRenderer>()) {
    installUiScriptCommands();
    // The RenderSystem may not exist yet; interfaceStep tries again until the layer is attached.
    attachToRenderer();
}

InterfaceSystem::~InterfaceSystem() {
    // While the engine shuts down its subsystems go in turn and none draws any more.
    if (attached_ && Engine::exists())
        if (RenderSystem* render = Engine::current().get<RenderSystem>()) render->removeScreenLayer(renderer_.get());
}

void InterfaceSystem::attachToRenderer() {
    if (attached_ || !Engine::exists()) return;
    if (RenderSystem* render = Engine::current().get<RenderSystem>()) {
        // The RenderSystem gets a plain pointer while renderer_ keeps ownership, so the destructor
        // has to take the layer out again.
        render->addScreenLayer(renderer_.get());
        attached_ = true;
    }
}

Vec2 InterfaceSystem::screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

void InterfaceSystem::layout() { layoutCanvases(screenSize()); }

void InterfaceSystem::pointerDown(int id, Vec2 screenPixels, int button) {
    queue_.push_back({PointerInput::Kind::Down, id, screenPixels, button});
    // A finger on the interface is the touchscreen in use, as a mouse button is the keyboard's.
    if (InputSystem* input = InputSystem::current())
        input->noteDeviceUsed(id >= 0 ? DeviceKind::Touchscreen : DeviceKind::Keyboard);
}

void InterfaceSystem::pointerMove(int id, Vec2 screenPixels) {
    queue_.push_back({PointerInput::Kind::Move, id, screenPixels, 0});
}

void InterfaceSystem::pointerUp(int id, Vec2 screenPixels, int button) {
    queue_.push_back({PointerInput::Kind::Up, id, screenPixels, button});
}

void InterfaceSystem::interfaceStep() {
    attachToRenderer();
    layout();
    std::vector<PointerInput> inputs;
    // Empties the queue before delivery, so a change that a handler queues waits for the next step
    // and does not disturb the loop below.
    inputs.swap(queue_);
    EventSystem* events = EventSystem::current();
    // Without an event system this step's pointer changes are dropped, not saved for later; the
    // navigator is still shown the input.
    if (!events) {
        if (navigationSource_) navigator_.watch(navigationSource_());
        return;
    }
    // Comes before the input, so that a click or move in the same step can still change the
    // selection.
    events->applyFirstSelectedIfStarting();
    for (const PointerInput& input : inputs) router_.handle(input);
    router_.refreshHover();
    if (navigationSource_) navigator_.step(navigationSource_(), Time::unscaledTime());
    // Comes last, so the tints follow the states left by this step's input.
    for (Selectable* s : Selectable::enabledSelectables()) s->applyTint();
}

bool InterfaceSystem::menuShowing() {
    GameObject* selected = Navigator::usableSelection();
    // Needs usableSelection to return either null or an object with a Selectable, as the component
    // is used directly.
    return selected && selected->getComponent<Selectable>()->interactable;
}

UiRenderer& InterfaceSystem::screenLayer() { return *renderer_; }

}  // namespace vk
