#pragma once
// A part of the engine that takes its turn at fixed points of the frame.

namespace vk {

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void readInput() {}      ///< step 1: platform events reach devices and actions
    virtual void physicsStep() {}    ///< step 3: after each round of FixedUpdate calls
    virtual void interfaceStep() {}  ///< step 4: pointers, navigation, button handlers
    virtual void animate() {}        ///< step 7: animators advance by the frame's scaled time
    virtual void render() {}         ///< step 9
    virtual void sceneUnloading() {} ///< before the current scene's objects are destroyed
};

}  // namespace vk
