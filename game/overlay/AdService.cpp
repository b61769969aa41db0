#include "game/overlay/AdService.h"

#include "engine/assets/FieldCodec.h"

// No advertising service in this build: the interstitial request has nowhere to go.
void ShowAdSrc::OnEnable() {}

// No compliance service in this build: there is no loading panel or log canvas to hide.
void GameScene::Start() {}

namespace {
const bool registered = [] {
    vk::registerComponent<ShowAdSrc>("ShowAdSrc");
    vk::registerComponent<GameScene>("GameScene");
    vk::registerComponent<SignSrc>("SignSrc");
    vk::registerComponent<AddUi::Src::ShowAdSrc>("AddUi.Src.ShowAdSrc");
    return true;
}();
}  // namespace
