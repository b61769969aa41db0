/*
 * Looks up the object's text and rectangle once, then reapplies scale and size every frame, so
 * switching the option needs no reload.
 */
#include "game/localisation/LargeText.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/options/GameOptions.h"

void LargeText::Start() {
    text_ = gameObject().getComponent<vk::Text>();
    rect_ = gameObject().getComponent<vk::UiRect>();
    // Taken before LateUpdate can enlarge the rectangle, since this is the size restored when the
    // option goes off.
    if (rect_) normalSize_ = rect_->sizeDelta;
}

void LargeText::LateUpdate() {
    const bool large = GameOptions::largeText();
    if (text_) text_->pixelScale = large ? 2 : 1;
    if (rect_ && largeSize.x > 0 && largeSize.y > 0) rect_->sizeDelta = large ? largeSize : normalSize_;
}

namespace {
const bool registered = vk::registerComponent<LargeText>("LargeText", [](vk::TypeBuilder<LargeText>& t) {
    t.field("largeSize", &LargeText::largeSize);
});
}  // namespace
