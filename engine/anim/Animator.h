#pragma once
// Plays an animator controller on its object: the current state's clip sets the SpriteRenderer's
// sprite, frames call animation events, and parameters drive the transitions (docs/animation.md).
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"

namespace vk {

class Animator final : public Behaviour {
public:
    AssetRef<AnimatorController> controller;
    float speed = 1;  ///< scales playback; 0 (or less) stops time, events and transitions

    /// Parameters by name. A name the controller lacks, or of another type, is reported once
    /// on the standard error and changes nothing; reads of it give false or 0.
    void setBool(std::string_view name, bool value);
    /// The bool's value.
    bool getBool(std::string_view name) const;
    /// Sets a trigger; it stays set until a transition that tests it is taken, or it is reset.
    void setTrigger(std::string_view name);
    /// Clears a trigger that no transition has used yet.
    void resetTrigger(std::string_view name);
    /// Whether the trigger is set and not yet consumed.
    bool getTrigger(std::string_view name) const;
    /// Sets a float parameter, compared by "greater" and "less" conditions.
    void setFloat(std::string_view name, float value);
    /// The float's value.
    float getFloat(std::string_view name) const;
    /// Sets an int parameter, compared by "greater", "less", "equals" and "notEqual" conditions.
    void setInteger(std::string_view name, int value);
    /// The int's value.
    int getInteger(std::string_view name) const;

    /// The current state's name; empty without a controller.
    const std::string& currentStateName() const;
    /// Whether the current state is called `name`.
    bool isName(std::string_view name) const { return !name.empty() && currentStateName() == name; }
    /// Time in the current state as a fraction of its clip: past 1 once a clip has played through
    /// (a looping clip counts its loops in the whole part).
    float normalizedTime() const;
    /// Enters the named state at its start now; its first frame's events fire at the next advance.
    /// False, and nothing changes, if the controller has no such state.
    bool play(std::string_view stateName);

    /// Moves the state machine on by `seconds` of animation time (the frame's scaled time times
    /// `speed`): fires the events of the frames reached, shows the frame, takes one transition.
    /// The animation system calls it; nothing happens for 0 seconds or less.
    void advance(double seconds);

    /// Starts over in the default state (parameters keep their values) and joins the animation system.
    void OnEnable() override;
    /// Leaves the animation system: a disabled animator does not advance.
    void OnDisable() override;

private:
    /// Rebuilds the runtime when `controller` changed: parameters to their defaults, the default
    /// state at its start. False without a controller.
    bool bind();
    bool bound() const { return controller && bound_ == controller.get(); }
    const AnimatorState& state() const;
    int parameterIndex(std::string_view name, ParameterType type) const;
    void setValue(std::string_view name, ParameterType type, double value);
    double value(std::string_view name, ParameterType type) const;

    void enter(int stateIndex);
    /// Calls the events of the current state's first frame; false if one of them ended the step.
    bool fireEntryEvents();
    bool goesOn(unsigned serial) const;
    void fireEvent(const AnimationEvent& event);
    void showFrame();
    bool takeTransition(double from, double to);
    bool exitTimeReached(const AnimatorTransition& t, double from, double to) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    void warnOnce(const std::string& message) const;

    const AnimatorController* bound_ = nullptr;  ///< the controller the runtime below was built for
    std::vector<double> values_;  ///< one per parameter; bools and triggers as 0 or 1
    int state_ = 0;
    double time_ = 0;            ///< seconds since the current state began
    bool entryPending_ = false;  ///< the current state's first frame has not called its events yet
    int shownFrame_ = -1;        ///< frame last given to the renderer, -1 after entering a state
    unsigned serial_ = 0;        ///< counts state entries, so an event that plays another state ends the step
    bool registered_ = false;
    mutable std::set<std::string> warned_;  ///< a mistake in game code is reported once, not every frame
};

}  // namespace vk
