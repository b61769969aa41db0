/*
 * Switches between two forms and then leaves the scene. Start fills in the policy and shows the
 * consent form; OnClickAgree swaps in the splash and starts LoadGame, which waits and then loads
 * the game. Each reference is checked before use, so a form that is not assigned is skipped.
 */
#include "game/overlay/StartUiManage.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/overlay/ConstantData.h"

void StartUiManage::Start() {
    if (AgreeContent) AgreeContent->text = std::string(ConstantData::AgreeString);
    if (AgreeForm) AgreeForm->setActive(true);
    // Both forms are set here, so it does not matter which of them the scene was saved with
    // active.
    if (SplashForm) SplashForm->setActive(false);
}

void StartUiManage::OnClickAgree() {
    if (AgreeForm) AgreeForm->setActive(false);
    if (SplashForm) SplashForm->setActive(true);
    startRoutine(LoadGame());
}

// Refusing leaves the form up: there is no game without consent.
void StartUiManage::OnClickRefuse() {}

vk::Routine StartUiManage::LoadGame() {
    co_await vk::Wait(kSplashSeconds);
    vk::SceneManager::loadScene(kGameStart);
}

namespace {
const bool registered = vk::registerComponent<StartUiManage>("StartUiManage", [](vk::TypeBuilder<StartUiManage>& t) {
    t.field("AgreeForm", &StartUiManage::AgreeForm).field("SplashForm", &StartUiManage::SplashForm);
    t.field("AgreeContent", &StartUiManage::AgreeContent);
    t.operation("OnClickAgree", &StartUiManage::OnClickAgree).operation("OnClickRefuse", &StartUiManage::OnClickRefuse);
});
}  // namespace
