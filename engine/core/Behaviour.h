#pragma once
// A component that can be enabled and receives the engine's calls.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace vk {

class Collider2D;

/// The engine hooks a behaviour may override; only the overridden ones are called.
enum Hook : std::uint16_t {
    kHookFixedUpdate = 1 << 0,
    kHookUpdate = 1 << 1,
    kHookLateUpdate = 1 << 2,
};

class Behaviour : public Component {
public:
    Behaviour() : Component(true) {}
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // The engine's calls, in the order of engine-semantics.md.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Runs `routine` (already started up to its first wait) until it ends, this behaviour's
    /// object is deactivated or destroyed, or stopAllRoutines() is called.
    void startRoutine(Routine routine);
    void stopAllRoutines();
    /// Calls the registered operation `name` after `seconds` of scaled time.
    void invoke(std::string_view name, double seconds);
    void cancelInvoke();
    /// Calls a registered public operation of this behaviour by name; false if it has none.
    bool callOperation(std::string_view name);

    std::uint16_t hooks() const { return hooks_; }

private:
    friend class World;
    friend class GameObject;
    std::uint16_t hooks_ = kHookFixedUpdate | kHookUpdate | kHookLateUpdate;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  ///< pairs OnDisable with an earlier OnEnable
};

/// The hooks that `T` overrides, found at compile time.
template <class T>
constexpr std::uint16_t hookMaskOf() {
    std::uint16_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= kHookLateUpdate;
    return mask;
}

}  // namespace vk
