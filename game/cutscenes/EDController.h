#pragma once
// The ending: four cards fade in and out one after another in dark grey, the first three with
// a caption; then the screen fades to black and the main menu returns.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Text;
}

class EDController : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> screenDark;  ///< carries the black-out image
    vk::Ref<vk::GameObject> text1, text2, text3, text4;
    vk::Ref<vk::GameObject> caption1;  ///< with cards 1 and 2
    vk::Ref<vk::GameObject> caption2;  ///< with card 3

    float a = 0;          ///< the shared alpha of the shown texts, and of the black-out at the end
    bool aPlus = false;   ///< a is rising
    bool aMinus = false;  ///< a is falling
    bool regame = false;  ///< the final black-out has begun

    void Start() override;
    void Update() override;
    void Clear();

private:
    vk::Routine Ed1();
    vk::Routine Ed2();
    vk::Routine Ed3();
    vk::Routine Ed4();
    vk::Routine Regame();
    vk::Routine Aminus();
    void show(vk::Ref<vk::GameObject>& o);
};
