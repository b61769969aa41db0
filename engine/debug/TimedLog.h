#pragma once
// Writes a debug log line when its object starts, and again every `repeat` seconds: a probe
// for test scenes and for checking timing by eye in a trace.
#include <string>

#include "engine/core/Behaviour.h"

namespace vk {

class TimedLog : public Behaviour {
public:
    std::string text = "tick";
    float repeat = 0;  ///< seconds between lines; 0 writes once

    void Start() override;

private:
    Routine repeatLines();
};

}  // namespace vk
