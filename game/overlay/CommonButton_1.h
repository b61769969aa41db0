#pragma once
// A touch button with fade feedback: it dims under a hovering pointer and more while pressed,
// fires its lists on hover, press, every frame of a hold and release, and lets go of a touch
// that slid away from it or of a press whose finger has left the screen.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/UiEvents.h"

namespace vk {
class CanvasGroup;
}

class CommonButton_1 : public vk::Behaviour, public vk::UiEventHandler {
public:
    static constexpr float FadeTime = 0.3f;
    static constexpr float OnHoverAlpha = 0.7f;
    static constexpr float OnClickAlpha = 0.6f;
    /// A single touch further than this from the button (screen pixels) lets it go.
    static constexpr float kSlideAway = 100;

    std::vector<vk::OperationBinding> m_OnHover, m_OnClick, m_OnlongPress, m_OnTouchUp;
    vk::Ref<vk::CanvasGroup> m_CanvasGroup;
    bool isDown = false;
    bool hasPress = false;        ///< a press is being tracked (_pointerEventData)
    vk::PointerEvent _pointerEventData;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    std::uint16_t handledUiEvents() const override;
    void onUiEvent(vk::UiEvent event, const vk::PointerEvent* pointer) override;

    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerDown(const vk::PointerEvent& pointer);
    void OnPointerUp(const vk::PointerEvent& pointer);

private:
    vk::Routine Fade(float to);
    void setAlpha(float a);
    float alpha() const;
};
