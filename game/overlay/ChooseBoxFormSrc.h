#pragma once
// The reward box: three boxes to open with three keys, each opening worth one "power"; with the
// keys spent, a button offers more. The close button comes after five seconds.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Text;
}

class ChooseBoxFormSrc : public vk::Behaviour {
public:
    std::vector<vk::Ref<vk::GameObject>> Boxes;  ///< each with its closed lid as child 2
    vk::Ref<vk::GameObject> KeyRoot, key1, key2, key3;
    vk::Ref<vk::GameObject> btnClose, btnGetKey;
    int keyCount = 3;
    int index = 0;  ///< the box last opened, counted from 1
    vk::Ref<vk::Text> powerText;  ///< shows the manager's power, when set

    static constexpr double kCloseDelay = 5;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnClickBox(int id);
    void OnClickBox1() { OnClickBox(1); }
    void OnClickBox2() { OnClickBox(2); }
    void OnClickBox3() { OnClickBox(3); }
    void OnClickGetKey();
    void VideoGetPower();
    void VideoGetKey();
    void ShowClose();
    void Close();

private:
    void reset();
    void openLid(int id);
};
