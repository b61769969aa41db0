#pragma once
// The calls the publisher's edition makes to its advertising and player-compliance service.
// This build has no such service: each call keeps its place and does nothing.
#include "engine/core/Behaviour.h"

/// Asks for an interstitial advert each time its object is shown.
class ShowAdSrc : public vk::Behaviour {
public:
    void OnEnable() override;
};

/// At its scene's start, hides the service's loading panel and its log canvas.
class GameScene : public vk::Behaviour {
public:
    void Start() override;
};

/// A placeholder of the publisher's sign-in: nothing to do.
class SignSrc : public vk::Behaviour {};

namespace AddUi::Src {
/// The second advert prompt, a placeholder: nothing to do.
class ShowAdSrc : public vk::Behaviour {};
}  // namespace AddUi::Src
