#pragma once
// The box opener: each press of its button swells the button and the box and fills the bar a
// tenth; released, the bar drains. A bar filled past 0.69 opens the box and closes the form.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Image;
}

class OpenBoxFormSrc : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> btnOpen;
    vk::Ref<vk::Image> bar2;  ///< the progress bar
    vk::Ref<vk::GameObject> boxImg;
    bool isUp = true;  ///< the button is released

    static constexpr float kStep = 0.1f;        ///< fill a press adds
    static constexpr float kOpenAt = 0.69f;     ///< fill that opens the box
    static constexpr float kDrain = 0.15f;      ///< fill lost a second while released

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnClickOpenBox();
    void OnUpOpenBox();

private:
    void resetBar();
};
