#pragma once
// Shared by the interface tests: an engine with the interface, a behaviour that records the
// operations buttons and pointer bindings call, and scene snippets for buttons.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceSystem.h"
#include "support/EngineFixture.h"
#include "support/Spy.h"

namespace vktest {

/// Records "label.Operation" into calls(), and the pointer each call saw.
class UiRecorder : public vk::Behaviour {
public:
    std::string label = "rec";
    static inline std::optional<vk::PointerEvent> lastPointer;

    void Enter() { note("Enter"); }
    void Exit() { note("Exit"); }
    void Down() { note("Down"); }
    void Up() { note("Up"); }
    void Click() { note("Click"); }
    void Select() { note("Select"); }
    void Deselect() { note("Deselect"); }
    void Submit() { note("Submit"); }
    void Restart() { note("Restart"); }
    void Quit() { note("Quit"); }

private:
    void note(const std::string& what) {
        calls().push_back(label + "." + what);
        if (const vk::PointerEvent* p = vk::EventSystem::currentPointer()) lastPointer = *p;
    }
};

/// A fresh engine with the interface on a 1920 x 1080 screen, so canvas units are pixels.
class UiFixture : public EngineFixture {
protected:
    UiFixture() : ui(engine.add<vk::InterfaceSystem>()) {
        vk::Screen::reset();
        vk::Screen::setOutputSize(1920, 1080);
        clearCalls();
        UiRecorder::lastPointer.reset();
    }
    ~UiFixture() override { vk::Screen::reset(); }

    vk::EventSystem& events() { return *vk::EventSystem::current(); }
    std::string selectedName() {
        vk::GameObject* s = events().currentSelectedGameObject();
        return s ? s->name : "(none)";
    }

    vk::InterfaceSystem& ui;
};

/// A 1920 x 1080 canvas "Canvas" holding `children`, and an event system selecting `first`.
std::string canvasScene(const std::string& children, const std::string& first = "");

/// A button at the centre point (x, y) of size (w, h) on a 1920 x 1080 canvas `parent`, whose
/// clicks, pointer and selection events call its own UiRecorder (labelled with its name). `extra` adds
/// fields to its Button component, e.g. R"("navigation": "Explicit")".
std::string recordingButton(const std::string& name, float x, float y, float w = 200, float h = 80,
                            const std::string& extra = "", const std::string& parent = "Canvas");

}  // namespace vktest
