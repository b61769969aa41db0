#pragma once
// The consent screen, the first thing a player sees: the privacy policy with agree and refuse.
// Agreeing shows the splash and, three seconds later, the game's own start (build index 1).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Text;
}

class StartUiManage : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> AgreeForm, SplashForm;
    vk::Ref<vk::Text> AgreeContent;  ///< receives the policy text

    static constexpr double kSplashSeconds = 3;
    static constexpr int kGameStart = 1;  ///< the build index loaded after the splash

    void Start() override;
    void OnClickAgree();
    void OnClickRefuse();

private:
    vk::Routine LoadGame();
};
