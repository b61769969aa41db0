#pragma once
// The Options page (main menu and pause menu): the four options, the player's controls with
// press-to-bind, reset, and the statistics. A slot's button starts a capture: the next key (or
// pad control) pressed within `captureSeconds` is bound; Escape or the time running out leaves it
// as it was. A control taken from another slot is said in the message line. While the page is
// open, the interface ignores input during a capture and until the captured control is released.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace vk {
class Text;
}

class OptionsMenu : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> page;        ///< the whole page, hidden while closed
    vk::Ref<vk::GameObject> controls;    ///< the controls grid
    vk::Ref<vk::GameObject> statistics;  ///< the statistics panel, in the grid's place
    vk::Ref<vk::Text> message;           ///< what a capture did
    vk::Ref<vk::Text> statisticsText;
    vk::Ref<vk::GameObject> firstSelected;
    float captureSeconds = 5.0f;

    static inline bool isOpen = false;
    /// True while the page is open and in the frame it closed: the key that closed it is its own.
    static bool holdsKeys();
    static void resetStatics() {
        isOpen = false;
        closedAtFrame_ = ~std::uint64_t{0};
    }
    /// The open menu, if any.
    static OptionsMenu* current();
    /// The menu's text of that key, in the current language.
    static std::string wording(const std::string& key);

    void Open();
    void Close();
    void ShowStatistics();
    void ResetControls();

    /// Starts waiting for a control for the slot named "ROW.SLOT".
    void capture(const std::string& slotName);
    /// The slot being captured, if any.
    const std::optional<std::size_t>& capturing() const { return capturing_; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// The first control of the slot's device pressed this frame, as a path.
    std::optional<std::string> pressedControl() const;
    void endCapture(const std::string& messageKey, std::optional<std::size_t> swapped = std::nullopt);
    void say(const std::string& words);
    std::string statisticsLines() const;

    static inline std::uint64_t closedAtFrame_ = ~std::uint64_t{0};
    std::optional<std::size_t> capturing_;
    double captureEnds_ = 0;
    bool waitingForRelease_ = false;
    bool skipThisFrame_ = false;
    vk::Ref<vk::GameObject> returnTo_;
    vk::Ref<vk::EventSystem> pausedEvents_;  ///< the interface, off during a capture
    std::string messageWords_;
};
