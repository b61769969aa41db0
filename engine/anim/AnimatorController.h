#pragma once
// An animator controller: parameters, states that play sprite clips and call events at frames,
// and the transitions between states. Loaded from animators/<name>.anim.json (docs/animation.md).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

namespace vk {

enum class ParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    double defaultValue = 0;  ///< bools and triggers as 0 or 1; ints as whole numbers
};

struct AnimationFrame {
    AssetRef<Sprite> sprite;  ///< empty: the renderer keeps the sprite it has
    double start = 0;         ///< seconds from the clip's start
    double duration = 0;      ///< seconds, above 0
};

struct AnimationEvent {
    int frame = 0;          ///< index of the frame whose beginning calls it
    std::string operation;  ///< registered operation called on every behaviour of the object
};

enum class ConditionKind { IsTrue, IsFalse, TriggerSet, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = 0;  ///< index into the controller's parameters
    ConditionKind kind = ConditionKind::IsTrue;
    double threshold = 0;  ///< compared against for Greater, Less, Equals and NotEqual
};

struct AnimatorTransition {
    int to = 0;                                  ///< index of the target state
    std::vector<TransitionCondition> conditions; ///< all must hold
    std::optional<double> exitTime;              ///< fraction of the source state's clip to wait for
    bool canTransitionToSelf = false;            ///< any-state transitions: may restart the current state
};

struct AnimatorState {
    std::string name;
    std::vector<AnimationFrame> frames;           ///< never empty
    std::vector<AnimationEvent> events;           ///< by frame, then in file order
    std::vector<AnimatorTransition> transitions;  ///< from this state, in file order
    bool loop = false;
    double length = 0;  ///< seconds: the sum of the frames' durations

    /// The frame shown `seconds` after the state began; a clip that does not loop holds its last.
    int frameAt(double seconds) const;
    /// Calls `fn(time, event)` for every event whose frame begins after `from` and at or before
    /// `to` (seconds since the state began), in time order; a looping clip's events come again
    /// every loop. Stops early when `fn` returns false.
    void forEachEventIn(double from, double to,
                        const std::function<bool(double, const AnimationEvent&)>& fn) const;
};

struct AnimatorController {
    std::string file;  ///< the file name it was read from, for messages
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  ///< checked before the current state's
    int defaultState = 0;

    /// Index of the named state, or -1.
    int findState(std::string_view name) const;
    /// Index of the named parameter, or -1.
    int findParameter(std::string_view name) const;

    /// Reads and validates a controller; on a fault returns nullptr and sets `error` to a message
    /// naming the file, the parameter, state or transition, and the field.
    static std::shared_ptr<AnimatorController> parse(std::string_view text, const std::string& fileName,
                                                     std::string& error);
};

/// Two times closer than this count as equal, so that a clip summed from float durations ends
/// when it should rather than one frame late.
inline constexpr double kAnimTimeEpsilon = 1e-9;

template <>
struct AssetTraits<AnimatorController> {
    static constexpr const char* folder = "animators";
    static constexpr std::string_view extensions[] = {".anim.json"};
    static std::shared_ptr<AnimatorController> load(const std::filesystem::path& file, std::string_view name,
                                                    std::string& error);
};

}  // namespace vk
