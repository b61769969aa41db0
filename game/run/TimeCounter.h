#pragma once
// The run timer: one object lives across the loads of a run and counts its scaled time.
#include "engine/core/Behaviour.h"

class TimeCounter : public vk::Behaviour {
public:
    static inline float timer = 0;     ///< seconds of scaled time since the run's timer was made
    static inline bool unique = true;  ///< no run timer object is alive

    static constexpr float kFastRun = 180.0f;
    /// The fast-run test at the exit door: 180 s or less earns secret 4.
    static void Record();
    /// Ends the run timer: resets it and destroys the object named "TimeCounter".
    static void DestroyTimer();
    static void Reset() { timer = 0; }

    void Start() override;
    void Update() override;
};

/// Counts how long its object has existed; ten minutes earn secret 3.
class MinCounter : public vk::Behaviour {
public:
    float timer = 0;
    static constexpr float kTenMinutes = 600.0f;
    void Update() override;
};
