#pragma once
// What the large-text option changes on one interface object: its Text is drawn at exactly twice
// its pixels, and its rectangle takes `largeSize` (when set, x and y above 0), so that a board
// grows to hold its doubled text and the text wraps inside it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace vk {
class Text;
class UiRect;
}  // namespace vk

class LargeText : public vk::Behaviour {
public:
    vk::Vec2 largeSize{0, 0};  ///< the rectangle's size with large text; 0 keeps it

    void Start() override;
    void LateUpdate() override;

private:
    vk::Text* text_ = nullptr;
    vk::UiRect* rect_ = nullptr;
    vk::Vec2 normalSize_{};
};
