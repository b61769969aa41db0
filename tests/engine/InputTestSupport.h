#pragma once
// Helpers for the input tests: the game's action map fixture and a recorder of action events.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace vk::testing {

inline std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The game's action map as the player's wrapper hands it to the input system.
inline std::string gameplayJson() { return readTextFile(std::string(VORNIK_TEST_DATA) + "/input/gameplay.inputactions.json"); }

inline std::unique_ptr<InputActionAsset> loadGameplay() {
    auto result = InputActionAsset::fromJson(gameplayJson(), "gameplay.inputactions.json");
    return std::move(result.asset);
}

/// Records every started, performed and cancelled of an action as "started(1.00,0.00)".
class ActionRecorder {
public:
    explicit ActionRecorder(InputAction& action) : action_(action) {
        tokens_[0] = action.started.subscribe([this](const CallbackContext& c) { record("started", c); });
        tokens_[1] = action.performed.subscribe([this](const CallbackContext& c) { record("performed", c); });
        tokens_[2] = action.canceled.subscribe([this](const CallbackContext& c) { record("canceled", c); });
    }
    ~ActionRecorder() {
        action_.started.unsubscribe(tokens_[0]);
        action_.performed.unsubscribe(tokens_[1]);
        action_.canceled.unsubscribe(tokens_[2]);
    }
    ActionRecorder(const ActionRecorder&) = delete;
    ActionRecorder& operator=(const ActionRecorder&) = delete;

    /// The phases recorded since the last call, space-separated ("started performed").
    std::string phases() { return take(false); }
    /// The same with each value ("performed(0.71,0.71)").
    std::string phasesWithValues() { return take(true); }
    const std::vector<std::string>& controls() const { return controls_; }

private:
    void record(const char* phase, const CallbackContext& c) {
        Vec2 v = c.readValue<Vec2>();
        char value[48];
        std::snprintf(value, sizeof value, "(%.2f,%.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
        events_.push_back({phase, value});
        controls_.emplace_back(c.controlPath());
    }
    std::string take(bool withValues) {
        std::string out;
        for (auto& [phase, value] : events_) {
            if (!out.empty()) out += ' ';
            out += phase;
            if (withValues) out += value;
        }
        events_.clear();
        return out;
    }

    InputAction& action_;
    HandlerToken tokens_[3];
    std::vector<std::pair<std::string, std::string>> events_;
    std::vector<std::string> controls_;
};

}  // namespace vk::testing
