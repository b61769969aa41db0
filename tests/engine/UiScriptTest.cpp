// The interface's script commands and state field: finding targets by path or by the operation
// they call, clicks and raw touches, and the selection in state events.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Trace.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Script.h"
#include "engine/ui/UiScript.h"

namespace {

class UiScript : public vktest::UiFixture {
protected:
    /// A menu object with a recorder, and buttons that call it in different ways.
    void buildMenu() {
        build(vktest::canvasScene(R"(
            {"name": "Menu", "components": [{"type": "UiRecorder", "label": "Menu"}]},
            {"name": "Hidden", "active": false, "components": [{"type": "UiRect"}, {"type": "Image"},
              {"type": "Button", "onClick": [{"target": "Canvas/Menu", "operation": "Quit"}]}]},
            {"name": "Restart", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [400, 300], "sizeDelta": [200, 100]}, {"type": "Image"},
              {"type": "Button", "onClick": [{"target": "Canvas/Menu", "component": "UiRecorder", "operation": "Restart"}]}]},
            {"name": "Quit", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [1400, 300], "sizeDelta": [200, 100]}, {"type": "Image"},
              {"type": "Button", "onClick": [{"target": "Canvas/Menu", "operation": "Quit"}]}]},
            {"name": "Pad", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [200, 900], "sizeDelta": [100, 100]}, {"type": "Image"},
              {"type": "PointerBindings", "pointerDown": [{"target": "Canvas/Menu", "component": "UiRecorder",
               "operation": "Down"}]}]})"));
        frames(1);
    }
    bool run(const std::string& command, std::vector<std::string> args, std::string* error = nullptr) {
        vk::ScriptLine line{1, 0, command, std::move(args)};
        const vk::ScriptCommands::Handler* handler = vk::ScriptCommands::find(command);
        EXPECT_TRUE(handler) << command;
        std::string why;
        bool ok = handler && (*handler)(line, why);
        if (error) *error = why;
        return ok;
    }
};

TEST_F(UiScript, TargetsAreObjectPathsOrTheOperationsTheirBindingsCall) {
    buildMenu();
    struct Case {
        const char* target;
        const char* want;  // the object's name, or nullptr for no match
    } cases[] = {
        {"Canvas/Restart", "Restart"},
        {"UiRecorder.Restart", "Restart"},  // a binding that names the component type
        {"UiRecorder.Quit", "Quit"},        // a message the type takes; the inactive Hidden is skipped
        {"UiRecorder.Down", "Pad"},         // a pointer binding
        {"UiRecorder.Select", nullptr},     // nothing calls it
        {"Menu_Restart.Restart", nullptr},  // no such type on the target
        {"Canvas/Nowhere", nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        vk::GameObject* got = vk::findInterfaceTarget(c.target, error);
        if (c.want) {
            ASSERT_TRUE(got) << c.target << ": " << error;
            EXPECT_EQ(got->name, c.want) << c.target;
        } else {
            EXPECT_FALSE(got) << c.target;
            EXPECT_NE(error.find(c.target), std::string::npos) << "the error names the target: " << error;
        }
    }
}

TEST_F(UiScript, ClickAndPointerLinesTouchTheCentreOfTheirTarget) {
    buildMenu();
    EXPECT_TRUE(run("click", {"UiRecorder.Restart"}));
    frames(1);
    EXPECT_EQ(vktest::countOf("Menu.Restart"), 1);
    EXPECT_EQ(selectedName(), "Restart");

    EXPECT_TRUE(run("pointer", {"down", "Canvas/Quit"}));
    EXPECT_TRUE(run("pointer", {"up", "Canvas/Restart"}));  // released elsewhere: no click
    frames(1);
    EXPECT_EQ(vktest::countOf("Menu.Quit"), 0);
    EXPECT_EQ(vktest::countOf("Menu.Restart"), 1);

    std::string error;
    EXPECT_FALSE(run("click", {"Nothing.Here"}, &error));
    EXPECT_NE(error.find("Nothing.Here"), std::string::npos) << error;
}

TEST_F(UiScript, TouchLinesAreRawTouchesCountedFromTheTopLeftForBothLayers) {
    auto& input = engine.add<vk::InputSystem>();
    buildMenu();
    // Pad's centre is (200, 900) from the bottom left of 1920 x 1080: near the top.
    float x = 200 / 1920.0f, y = 1 - 900 / 1080.0f;
    EXPECT_TRUE(run("touch", {"down", "4", std::to_string(x), std::to_string(y)}));
    frames(1);
    EXPECT_EQ(vktest::countOf("Menu.Down"), 1);
    ASSERT_TRUE(vktest::UiRecorder::lastPointer);
    EXPECT_EQ(vktest::UiRecorder::lastPointer->pointerId, 4);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_NEAR(input.touchscreen().touches()[0].position.y, y, 1e-4f);

    EXPECT_TRUE(run("touch", {"move", "4", "0.5", "0.5"}));
    EXPECT_TRUE(run("touch", {"up", "4"}));
    frames(2);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(ui.pointersDown().empty());
    std::string error;
    EXPECT_FALSE(run("touch", {"up", "4"}, &error)) << "a touch that is not down";
}

TEST_F(UiScript, StateEventsNameTheSelection) {
    buildMenu();
    EXPECT_TRUE(vk::Trace::state()["selected"].is_null());
    events().setSelectedGameObject(vk::GameObject::find("Canvas/Quit"));
    EXPECT_EQ(vk::Trace::state()["selected"], "Canvas/Quit");
}

}  // namespace
