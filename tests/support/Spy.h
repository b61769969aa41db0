#pragma once
// A behaviour that records every engine call it gets, as "label.Hook", in one shared list.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace vktest {

std::vector<std::string>& calls();
void clearCalls();

class Spy : public vk::Behaviour {
public:
    std::string label = "spy";
    void Awake() override { record("Awake"); }
    void OnEnable() override { record("OnEnable"); }
    void Start() override { record("Start"); }
    void FixedUpdate() override { record("FixedUpdate"); }
    void Update() override { record("Update"); }
    void LateUpdate() override { record("LateUpdate"); }
    void OnDisable() override { record("OnDisable"); }
    void OnDestroy() override { record("OnDestroy"); }
    void Ping() { record("Ping"); }
    void record(const std::string& what) { calls().push_back(label + "." + what); }
};

/// Counts calls by name; "label.Hook" entries equal to `entry`.
int countOf(const std::string& entry);

}  // namespace vktest
