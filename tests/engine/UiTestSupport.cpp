/*
 * Registers the recorder component and builds the JSON scenes that use it. Registration happens
 * during static initialisation, before a test loads a scene naming "UiRecorder". Button snippets
 * are joined into the child list of a canvas scene, and their bindings lead back to the recorder
 * on the same object, so a click ends up as a line in calls().
 */
#include "UiTestSupport.h"

#include "engine/assets/FieldCodec.h"

namespace vktest {
namespace {

// The variable exists only so that its initialiser runs. The strings are the names scene bindings
// must use.
const bool uiRecorderRegistered = vk::registerComponent<UiRecorder>("UiRecorder", [](vk::TypeBuilder<UiRecorder>& t) {
    t.field("label", &UiRecorder::label);
    t.operation("Enter", &UiRecorder::Enter).operation("Exit", &UiRecorder::Exit);
    t.operation("Down", &UiRecorder::Down).operation("Up", &UiRecorder::Up).operation("Click", &UiRecorder::Click);
    t.operation("Select", &UiRecorder::Select).operation("Deselect", &UiRecorder::Deselect);
    t.operation("Submit", &UiRecorder::Submit);
    t.operation("Restart", &UiRecorder::Restart).operation("Quit", &UiRecorder::Quit);
});

std::string num(float v) { return std::to_string(v); }

// Both strings are pasted in unescaped, so neither may hold a quote or backslash.
std::string bindingTo(const std::string& path, const std::string& op) {
    return R"({"target": ")" + path + R"(", "component": "UiRecorder", "operation": ")" + op + R"("})";
}

}  // namespace

// `children` is a comma-separated list without brackets. `first` must name a direct child: "Quit"
// becomes "Canvas/Quit".
std::string canvasScene(const std::string& children, const std::string& first) {
    std::string firstField = first.empty() ? "" : R"(, "firstSelected": "Canvas/)" + first + R"(")";
    return R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + children + R"(]},
        {"name": "EventSystem", "components": [{"type": "EventSystem")" + firstField + R"(}]}]})";
}

std::string recordingButton(const std::string& name, float x, float y, float w, float h, const std::string& extra,
                            const std::string& parent) {
    // The snippet doesn't place itself: the caller must put it under `parent`, or these paths miss
    // it.
    auto b = [&](const std::string& op) { return bindingTo(parent + "/" + name, op); };
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" + num(x) + ", " + num(y) +
           R"(], "sizeDelta": [)" + num(w) + ", " + num(h) + R"(]},
        {"type": "Image"},
        {"type": "Button", "onClick": [)" + b("Click") + "]" + (extra.empty() ? "" : ", " + extra) + R"(},
        {"type": "PointerBindings", "pointerEnter": [)" + b("Enter") + R"(], "pointerExit": [)" + b("Exit") +
           R"(], "pointerDown": [)" + b("Down") + R"(], "pointerUp": [)" + b("Up") +
           R"(], "select": [)" + b("Select") + R"(], "deselect": [)" + b("Deselect") + R"(]},
        {"type": "UiRecorder", "label": ")" + name + R"("}]})";
}

}  // namespace vktest
