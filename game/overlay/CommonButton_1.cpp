/*
 * Turns pointer events into opacity changes and bound operations. onUiEvent filters the events and
 * hands them to the four pointer handlers; enter and exit start a Fade, while press and release
 * set the opacity at once. hasPress and _pointerEventData carry a press from OnPointerDown to
 * Update, which can end it through the same OnPointerUp that a real release uses.
 */
#include "game/overlay/CommonButton_1.h"

#include <cmath>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"

void CommonButton_1::Awake() {
    m_CanvasGroup = gameObject().getComponent<vk::CanvasGroup>();
    if (!m_CanvasGroup) m_CanvasGroup = gameObject().addComponent<vk::CanvasGroup>();
}

void CommonButton_1::setAlpha(float a) {
    if (m_CanvasGroup) m_CanvasGroup->alpha = a;
}
float CommonButton_1::alpha() const { return m_CanvasGroup ? m_CanvasGroup->alpha : 1.0f; }

// A linear fade in real time, so it runs in a menu that stopped game time too.
vk::Routine CommonButton_1::Fade(float to) {
    // Starts from the present opacity, so a fade that replaces another one midway does not jump.
    const float from = alpha();
    for (float t = 0; t < FadeTime;) {
        co_await vk::NextFrame();
        t += vk::Time::unscaledDeltaTime();
        // A last frame that carries t to 0.33 would give a share of 1.1 and overshoot the target;
        // fmin holds it at 1.
        setAlpha(from + (to - from) * std::fmin(t / FadeTime, 1.0f));
    }
}

std::uint16_t CommonButton_1::handledUiEvents() const {
    return vk::bit(vk::UiEvent::PointerEnter) | vk::bit(vk::UiEvent::PointerExit) | vk::bit(vk::UiEvent::PointerDown) |
           vk::bit(vk::UiEvent::PointerUp);
}

void CommonButton_1::onUiEvent(vk::UiEvent event, const vk::PointerEvent* pointer) {
    // Only the primary button: the left mouse button or a finger.
    if (!pointer || pointer->button != 0) return;
    switch (event) {
        case vk::UiEvent::PointerEnter: OnPointerEnter(); break;
        case vk::UiEvent::PointerExit: OnPointerExit(); break;
        case vk::UiEvent::PointerDown: OnPointerDown(*pointer); break;
        case vk::UiEvent::PointerUp: OnPointerUp(*pointer); break;
        default: break;
    }
}

void CommonButton_1::OnPointerEnter() {
    // Two fades running together would both write the alpha each frame, so the old one ends first.
    stopAllRoutines();
    startRoutine(Fade(OnHoverAlpha));
    vk::invokeAll(m_OnHover);
}

void CommonButton_1::OnPointerExit() {
    stopAllRoutines();
    startRoutine(Fade(1.0f));
}

void CommonButton_1::OnPointerDown(const vk::PointerEvent& pointer) {
    setAlpha(OnClickAlpha);
    vk::invokeAll(m_OnClick);
    _pointerEventData = pointer;
    hasPress = true;
    isDown = true;
}

void CommonButton_1::OnPointerUp(const vk::PointerEvent& pointer) {
    setAlpha(OnHoverAlpha);
    vk::invokeAll(m_OnTouchUp);
    // The id must match, so a second finger lifting leaves the first one's hold running.
    if (hasPress && pointer.pointerId == _pointerEventData.pointerId) {
        hasPress = false;
        isDown = false;
    }
}

void CommonButton_1::Update() {
    if (isDown) vk::invokeAll(m_OnlongPress);
    // The screen's touches: a press whose finger is gone, or slid away alone, is let go. A
    // mouse press has no touch and ends with its own release.
    if (!hasPress || !_pointerEventData.isTouch()) return;
    vk::InputSystem* input = vk::InputSystem::current();
    const int touches = input ? input->touchCount() : 0;
    bool release = touches == 0;
    if (touches == 1) {
        const vk::Vec2 t = input->touchscreen().touches().front().position;
        const vk::Vec3 at = transform().position();
        const float dx = t.x * static_cast<float>(vk::Screen::width()) - at.x;
        // Touch y is a share of the screen counted from the top, the button's y counts up from the
        // bottom: at height 1000, a t.y of 0.2 becomes 800.
        const float dy = (1 - t.y) * static_cast<float>(vk::Screen::height()) - at.y;
        release = std::sqrt(dx * dx + dy * dy) > kSlideAway;
    }
    // The stored event matches its own id, so this clears hasPress and the next frame does not
    // release again.
    if (release) OnPointerUp(_pointerEventData);
}

void CommonButton_1::OnDisable() {
    // A fade cut off midway would otherwise leave the button dim when it is shown again.
    stopAllRoutines();
    setAlpha(1);
}

namespace {
const bool registered = vk::registerComponent<CommonButton_1>("CommonButton_1", [](vk::TypeBuilder<CommonButton_1>& t) {
    t.field("m_OnHover", &CommonButton_1::m_OnHover).field("m_OnClick", &CommonButton_1::m_OnClick);
    t.field("m_OnlongPress", &CommonButton_1::m_OnlongPress).field("m_OnTouchUp", &CommonButton_1::m_OnTouchUp);
});
}  // namespace
