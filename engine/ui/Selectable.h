#pragma once
// An interface object that can be selected, navigated to and tinted by its state.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/UiEvents.h"

namespace vk {

/// How navigation leaves this object: to the nearest selectable on that side (Automatic, or
/// only sideways or only up and down), to the neighbours it names (Explicit), or not at all.
/// With None the object is also never reached by navigation nor selected by a press.
enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

class Selectable : public Behaviour, public UiEventHandler {
public:
    /// The states the colours below stand for.
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;  ///< false: not clicked, reached or selected by a press
    /// The graphic the state colours tint; none: the first Graphic on this object.
    Ref<Graphic> targetGraphic;
    NavigationMode navigation = NavigationMode::Automatic;  ///< how navigation leaves this object
    /// The neighbours of Explicit navigation; none: navigation stays.
    Ref<GameObject> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
    /// The tints of the states, multiplied with the target graphic's colour.
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Interactable, and no canvas group above it says otherwise.
    bool isInteractable() const;
    /// The object navigation in `direction` reaches from here, or nullptr.
    GameObject* findSelectableOnMove(MoveDirection direction) const;
    /// Pressed while a press that began on it is still over it; otherwise selected, then
    /// hovered (the priority of the state colours).
    State currentState() const;
    /// Sets the target graphic's tint to the colour of the current state.
    void applyTint();

    /// Enter, exit, down and up (for the state), select and deselect.
    std::uint16_t handledUiEvents() const override;
    /// Tracks hover and press; a primary press selects the object.
    void onUiEvent(UiEvent event, const PointerEvent* pointer) override;
    void OnEnable() override;   ///< becomes reachable by navigation
    void OnDisable() override;  ///< forgets hover and press

    /// Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& enabledSelectables();

private:
    Graphic* tintTarget() const;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace vk
