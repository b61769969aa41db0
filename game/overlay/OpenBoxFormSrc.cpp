/*
 * Keeps one fill amount in balance between presses and time: OnClickOpenBox adds to it and clears
 * isUp, OnUpOpenBox sets isUp again, and Update drains the bar while it is set. Awake and OnEnable
 * both empty the bar, so a form shown again starts from nothing.
 */
#include "game/overlay/OpenBoxFormSrc.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
// A fifth of the way from the object's scale to `target` on each axis.
void scaleToward(vk::Ref<vk::GameObject>& o, float target) {
    if (!o) return;
    vk::Vec3& s = o->transform().localScale;
    // From scale 1 toward 1.3, one call gives 1.06 and the next 1.108, so quick presses add up
    // without passing the target.
    s.x += (target - s.x) * 0.2f;
    s.y += (target - s.y) * 0.2f;
}
}  // namespace

void OpenBoxFormSrc::resetBar() {
    if (!bar2) return;
    bar2->type = vk::ImageType::Filled;
    bar2->fillOrigin = vk::FillOrigin::Left;
    bar2->setFillAmount(0);
}

void OpenBoxFormSrc::Awake() { resetBar(); }
void OpenBoxFormSrc::OnEnable() { resetBar(); }

void OpenBoxFormSrc::OnClickOpenBox() {
    scaleToward(btnOpen, 1.3f);
    scaleToward(boxImg, 1.5f);
    if (bar2) bar2->setFillAmount(bar2->fillAmount() + kStep);
    isUp = false;
    // With no draining the seventh press gets here, at about 0.7; a threshold of 0.69 tolerates
    // float rounding in the sum.
    if (bar2 && bar2->fillAmount() >= kOpenAt) {
        vk::Log::debug("弹出激励");
        gameObject().setActive(false);
    }
}

void OpenBoxFormSrc::OnUpOpenBox() {
    scaleToward(btnOpen, 1.0f);
    scaleToward(boxImg, 1.0f);
    isUp = true;
}

void OpenBoxFormSrc::Update() {
    if (isUp && bar2) bar2->setFillAmount(bar2->fillAmount() - kDrain * vk::Time::deltaTime());
}

namespace {
const bool registered = vk::registerComponent<OpenBoxFormSrc>("OpenBoxFormSrc", [](vk::TypeBuilder<OpenBoxFormSrc>& t) {
    t.field("btnOpen", &OpenBoxFormSrc::btnOpen).field("bar2", &OpenBoxFormSrc::bar2).field("boxImg", &OpenBoxFormSrc::boxImg);
    t.operation("OnClickOpenBox", &OpenBoxFormSrc::OnClickOpenBox).operation("OnUpOpenBox", &OpenBoxFormSrc::OnUpOpenBox);
});
}  // namespace
