/*
 * Runs a state machine over the controller's states: time picks a frame, the frame sets the sprite
 * and calls operations on the object's behaviours, and parameters choose the next state.
 * Controller data is only read here; values, state and time belong to the animator and are rebuilt
 * by bind when another controller is assigned. Every change of state goes through enter, which
 * raises a serial number. Because an operation can call back into the animator, advance and
 * fireEntryEvents compare that number after each event and give up the step once it has moved.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {
namespace {

const bool registered = registerComponent<Animator>("Animator", [](TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller).field("speed", &Animator::speed);
});

const char* typeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
    }
    return "?";
}

bool holds(const TransitionCondition& c, double v) {
    switch (c.kind) {
        case ConditionKind::IsTrue:
        case ConditionKind::TriggerSet: return v != 0;
        case ConditionKind::IsFalse: return v == 0;
        case ConditionKind::Greater: return v > c.threshold;
        case ConditionKind::Less: return v < c.threshold;
        case ConditionKind::Equals: return v == c.threshold;
        case ConditionKind::NotEqual: return v != c.threshold;
    }
    return false;
}

}  // namespace

// ---- parameters

void Animator::setBool(std::string_view name, bool v) { setValue(name, ParameterType::Bool, v ? 1 : 0); }
bool Animator::getBool(std::string_view name) const { return value(name, ParameterType::Bool) != 0; }
void Animator::setTrigger(std::string_view name) { setValue(name, ParameterType::Trigger, 1); }
void Animator::resetTrigger(std::string_view name) { setValue(name, ParameterType::Trigger, 0); }
bool Animator::getTrigger(std::string_view name) const { return value(name, ParameterType::Trigger) != 0; }
void Animator::setFloat(std::string_view name, float v) { setValue(name, ParameterType::Float, v); }
float Animator::getFloat(std::string_view name) const { return static_cast<float>(value(name, ParameterType::Float)); }
void Animator::setInteger(std::string_view name, int v) { setValue(name, ParameterType::Int, v); }
int Animator::getInteger(std::string_view name) const { return static_cast<int>(value(name, ParameterType::Int)); }

// The index found in the controller also addresses values_, which bind fills in the same order.
// Types must match exactly, so a trigger cannot be set as a bool.
int Animator::parameterIndex(std::string_view name, ParameterType type) const {
    int i = controller->findParameter(name);
    if (i < 0) {
        warnOnce("no parameter \"" + std::string(name) + "\" in " + controller->file);
        return -1;
    }
    ParameterType actual = controller->parameters[static_cast<std::size_t>(i)].type;
    if (actual != type) {
        warnOnce("parameter \"" + std::string(name) + "\" is a " + typeName(actual) + ", used as a " + typeName(type));
        return -1;
    }
    return i;
}

void Animator::setValue(std::string_view name, ParameterType type, double v) {
    // Binding comes before the write: a value set on an animator not yet enabled would otherwise
    // be replaced by the default when it binds later.
    if (!bind()) return warnOnce("no controller: parameter \"" + std::string(name) + "\" not set");
    int i = parameterIndex(name, type);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = v;
}

double Animator::value(std::string_view name, ParameterType type) const {
    if (!controller) return 0;
    int i = parameterIndex(name, type);
    if (i < 0) return 0;
    if (bound()) return values_[static_cast<std::size_t>(i)];
    // Not bound yet: what binding would give.
    const AnimatorParameter& p = controller->parameters[static_cast<std::size_t>(i)];
    return p.type == ParameterType::Trigger ? 0 : p.defaultValue;
}

// ---- state

bool Animator::bind() {
    if (!controller) return false;
    if (bound()) return true;
    // Must precede enter, which reads the state through bound_.
    bound_ = controller.get();
    values_.clear();
    for (const AnimatorParameter& p : bound_->parameters)
        values_.push_back(p.type == ParameterType::Trigger ? 0 : p.defaultValue);
    enter(bound_->defaultState);
    return true;
}

const AnimatorState& Animator::state() const { return bound_->states[static_cast<std::size_t>(state_)]; }

const std::string& Animator::currentStateName() const {
    static const std::string none;
    if (!controller) return none;
    if (bound()) return state().name;
    return controller->states[static_cast<std::size_t>(controller->defaultState)].name;
}

float Animator::normalizedTime() const {
    if (!bound() || state().length <= 0) return 0;
    return static_cast<float>(time_ / state().length);
}

bool Animator::play(std::string_view stateName) {
    if (!bind()) {
        warnOnce("no controller: cannot play \"" + std::string(stateName) + "\"");
        return false;
    }
    int i = bound_->findState(stateName);
    if (i < 0) {
        warnOnce("no state \"" + std::string(stateName) + "\" in " + bound_->file);
        return false;
    }
    enter(i);
    return true;
}

// Entering the current state again is a real entry too: time restarts and the serial moves, so a
// step in progress ends.
void Animator::enter(int stateIndex) {
    state_ = stateIndex;
    time_ = 0;
    entryPending_ = true;
    shownFrame_ = -1;
    ++serial_;
    showFrame();
    if (Trace::enabled())
        Trace::emit({{"event", "animator"}, {"object", gameObject().path()}, {"state", state().name}});
}

void Animator::showFrame() {
    int frame = state().frameAt(time_);
    // Writes to the renderer only when the frame changes, so a sprite set by other code stays
    // until then.
    if (frame == shownFrame_) return;
    const AssetRef<Sprite>& sprite = state().frames[static_cast<std::size_t>(frame)].sprite;
    // A frame without a sprite leaves the renderer's picture alone but still counts as shown.
    if (sprite) {
        // Without a renderer yet (one may be added later), the frame is tried again next step.
        auto* renderer = gameObject().getComponent<SpriteRenderer>();
        if (!renderer) return;
        renderer->sprite = sprite;
    }
    shownFrame_ = frame;
}

// ---- playback

void Animator::advance(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(seconds > 0) || !bind()) return;
    const AssetRef<AnimatorController> keep = controller;  // an event may replace the controller
    if (entryPending_ && !fireEntryEvents()) return;
    const unsigned serial = serial_;
    // Time is not wrapped in a looping state; it keeps growing, which is what lets normalizedTime
    // count loops.
    const double from = time_, to = time_ + seconds;
    bool playing = true;
    // With events on frames starting at 0.1 and 0.2, a step from 0.05 to 0.25 calls them at times
    // 0.1 and 0.2, then rests at 0.25. If the first one stops playback, time stays at 0.1, and the
    // next step starts just past that event and does not repeat it.
    state().forEachEventIn(from, to, [&](double t, const AnimationEvent& e) {
        time_ = t;  // the event sees its own frame and time
        showFrame();
        fireEvent(e);
        playing = goesOn(serial);
        return playing;
    });
    if (!playing) return;
    time_ = to;
    showFrame();
    // A transition completes at once: the new state shows its first frame and calls that frame's
    // events in this step; its time starts counting at the next one.
    if (takeTransition(from, to)) fireEntryEvents();
}

// Entry needs its own path because forEachEventIn leaves out the start of its interval: an event
// at time 0 would be missed by a step from 0. Later loops reach the first frame through
// forEachEventIn.
bool Animator::fireEntryEvents() {
    // Cleared before the calls, so an event that plays another state leaves that state's own entry
    // pending.
    entryPending_ = false;
    const unsigned serial = serial_;
    for (const AnimationEvent& e : state().events) {
        // Relies on events being ordered by frame.
        if (e.frame != 0) break;
        fireEvent(e);
        if (!goesOn(serial)) return false;
    }
    return true;
}

bool Animator::goesOn(unsigned serial) const {
    // An event may stop the animator (speed 0), switch it off, or play another state: then the
    // rest of the step is not played, and time rests at that event.
    return serial == serial_ && bound() && speed > 0 && isActiveAndEnabled();
}

void Animator::fireEvent(const AnimationEvent& event) {
    // Copy first: an operation may add components.
    std::vector<Behaviour*> receivers;
    // Several behaviours may offer the operation, and each of them is called. A type must also
    // accept animation events; having the operation is not enough.
    for (Behaviour* b : gameObject().getComponents<Behaviour>()) {
        const TypeInfo* type = b->typeInfo();
        if (type && type->takesAnimationEvents && type->findOperation(event.operation)) receivers.push_back(b);
    }
    if (receivers.empty())
        return warnOnce("state \"" + state().name + "\" calls \"" + event.operation +
                        "\", an operation that no behaviour of the object has");
    for (Behaviour* b : receivers) b->callOperation(event.operation);
}

// Takes the first usable transition in list order, with those from any state ahead of the current
// state's own.
bool Animator::takeTransition(double from, double to) {
    auto usable = [&](const AnimatorTransition& t) { return exitTimeReached(t, from, to) && conditionsHold(t); };
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : bound_->anyStateTransitions) {
        // Without the self check, a bool that stays true would restart the same state at every
        // step.
        if ((t.to != state_ || t.canTransitionToSelf) && usable(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const AnimatorTransition& t : state().transitions) {
            if (usable(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return false;
    // Only the triggers tested by the chosen transition are used up; others stay set for a later
    // step.
    for (const TransitionCondition& c : chosen->conditions)
        if (c.kind == ConditionKind::TriggerSet) values_[static_cast<std::size_t>(c.parameter)] = 0;
    enter(chosen->to);
    return true;
}

bool Animator::exitTimeReached(const AnimatorTransition& t, double from, double to) const {
    if (!t.exitTime) return true;
    const AnimatorState& s = state();
    const double exit = *t.exitTime;
    const double n0 = from / s.length, n1 = to / s.length;
    // With exit 0.75, a step from 0.7 to 0.8 takes the floor from -1 to 0 and passes; 0.8 to 0.9
    // stays at 0 and does not; 1.7 to 1.8 goes from 0 to 1 and passes again.
    if (s.loop && exit < 1) {
        // Once in each loop, in the step that passes that fraction of it.
        auto passed = [&](double n) { return std::floor(n - exit + kAnimTimeEpsilon); };
        return passed(n1) > passed(n0);
    }
    // Here the test stays true once reached, so conditions that come to hold later can still take
    // the transition.
    return n1 >= exit - kAnimTimeEpsilon;
}

// A transition without conditions passes, leaving its exit time alone to decide.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions)
        if (!holds(c, values_[static_cast<std::size_t>(c.parameter)])) return false;
    return true;
}

// ---- lifetime

void Animator::OnEnable() {
    // Every activation plays from the default state; parameters keep their values.
    if (bound()) enter(bound_->defaultState);
    else bind();
    // The flag is set only when a system was found, so an animator enabled without one tries again
    // at its next enabling and is never listed twice.
    if (registered_) return;
    if (AnimationSystem* system = AnimationSystem::find()) {
        system->add(*this);
        registered_ = true;
    }
}

void Animator::OnDisable() {
    if (!registered_) return;
    if (AnimationSystem* system = AnimationSystem::find()) system->remove(*this);
    registered_ = false;
}

void Animator::warnOnce(const std::string& message) const {
    // The whole text is the key, so the same mistake with another controller file is reported
    // anew.
    if (warned_.insert(message).second)
        std::fprintf(stderr, "vornik: %s: Animator: %s\n", gameObject().path().c_str(), message.c_str());
}

}  // namespace vk
