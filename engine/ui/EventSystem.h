#pragma once
// The interface's selection: the object that navigation moves and submit clicks.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiEvents.h"

namespace vk {

/// One per scene, on any object; the most recently enabled one is current. The interface
/// reads pointers and navigation only while an event system is enabled.
class EventSystem final : public Behaviour {
public:
    /// Selected when the event system starts or is enabled again with nothing selected.
    Ref<GameObject> firstSelected;

    /// The enabled event system enabled last, or nullptr.
    static EventSystem* current();

    /// The selection; any object may be selected, also one that is not a button.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    /// Selects `object` (nullptr clears), sending Deselect to the old selection and Select to
    /// the new. Ignored while a Select or Deselect handler runs.
    void setSelectedGameObject(GameObject* object);
    GameObject* firstSelectedGameObject() const { return firstSelected.get(); }
    /// Only names the object; it is selected at the next start, as described above.
    void setFirstSelectedGameObject(GameObject* object) { firstSelected = object; }
    bool alreadySelecting() const { return selecting_; }

    /// The pointer whose event is being handled (a handler bound by name reads its id and
    /// button here); nullptr outside pointer events.
    static const PointerEvent* currentPointer();

    /// Applies firstSelected if this system started or was enabled since the last call.
    void applyFirstSelectedIfStarting();

    void OnEnable() override;   ///< becomes current, and starts
    void OnDisable() override;  ///< the one enabled before it is current again

private:
    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool starting_ = false;
};

}  // namespace vk
