#include "game/player/PlayerInputAction.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

const char* const PlayerInputAction::kJson = R"json({
    "name": "PlayerInputAction",
    "maps": [
        {
            "name": "Gameplay",
            "id": "13deef86-ab10-41d0-b646-e1f40a097c97",
            "actions": [
                {
                    "name": "Move",
                    "type": "Value",
                    "id": "6513270e-269e-4d37-b2a7-4de452e6b438",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "Interact",
                    "type": "Button",
                    "id": "d23f0824-128b-4f33-8c5c-7fd0a6a3a450",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Attack",
                    "type": "Button",
                    "id": "9531985d-5d9d-49f8-9818-e811892f902b",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Pause",
                    "type": "Button",
                    "id": "36f675cc-81e7-4ef5-a8e2-5d940ed90475",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Run",
                    "type": "Button",
                    "id": "6b0d549b-6f03-475a-9600-a35a099950d8",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                }
            ],
            "bindings": [
                {
                    "name": "Arrow",
                    "id": "8d116ece-1738-47d9-bd9c-172411e20b8f",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "90c192cf-d3ac-44af-8f21-ddb66cad4a26",
                    "path": "<Keyboard>/upArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "a170b338-3926-4059-b28c-105d1fb17c23",
                    "path": "<Keyboard>/downArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "0fd630f1-f29d-4da9-953f-48f1a09f76b5",
                    "path": "<Keyboard>/leftArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "0cb1e29c-658c-4a14-95e6-0af593bd04cf",
                    "path": "<Keyboard>/rightArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "WASD",
                    "id": "28215f1a-0f40-4f33-a59b-0f33c49a77a6",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "57a21f18-a89e-4bd3-97b1-af868d051264",
                    "path": "<Keyboard>/w",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "2434e759-eac6-4963-9270-512aff060b11",
                    "path": "<Keyboard>/s",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "ef596967-bfa1-4abf-96ae-52d89432c1af",
                    "path": "<Keyboard>/a",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "861f1f41-0051-4a1d-996d-68dbac17fa21",
                    "path": "<Keyboard>/d",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "2D Vector",
                    "id": "8e81973e-0bec-47b0-b898-d190f9ebdacc",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "6b4cb242-4a23-4596-a217-beaddbc496cb",
                    "path": "<Gamepad>/leftStick/up",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "92276658-1e27-41c0-8a6a-63ec24ede6a4",
                    "path": "<Gamepad>/leftStick/down",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "ae97ba94-d0ed-482f-8f6d-05584ef8aa38",
                    "path": "<Gamepad>/leftStick/left",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "923a7369-94e3-4f91-9a61-dbe22e44158b",
                    "path": "<Gamepad>/leftStick/right",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "2D Vector",
                    "id": "18f135d2-5f55-4203-b018-50c5a38fd547",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "907a70c3-1012-4037-b64c-e4228c38fb29",
                    "path": "<Gamepad>/dpad/up",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "7f150524-34b9-45df-9e77-69b10f4205b4",
                    "path": "<Gamepad>/dpad/down",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "c6f87718-6d76-407e-881e-d162ae2eb154",
                    "path": "<Gamepad>/dpad/left",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "ec66a787-95e7-41d1-b731-af10506bf2ef",
                    "path": "<Gamepad>/dpad/right",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "",
                    "id": "3f98e277-4cbd-47ad-9c90-a9587403e430",
                    "path": "<Keyboard>/e",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Interact",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "c7a2ea20-b2f1-4c94-ae05-319acb5c7427",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Interact",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "4cdd2055-930d-4eaf-94f4-733f3e7d1bfb",
                    "path": "<Keyboard>/f",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Attack",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "57ee05cd-e009-42c7-bebf-f20686734721",
                    "path": "<Gamepad>/buttonWest",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Attack",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "9be4bcfc-49b6-4a08-b2e6-cc3ababced20",
                    "path": "<Keyboard>/p",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Pause",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "13789932-40f6-4b08-8884-b85505da22b3",
                    "path": "<Keyboard>/escape",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Pause",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "830e07bc-1e39-4f10-92bd-4acefaecbd38",
                    "path": "<Gamepad>/start",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Pause",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "5790f82e-c1d3-4cff-aa3a-f4d46b0a18e8",
                    "path": "<Gamepad>/rightTrigger",
                    "interactions": "",
                    "processors": "",
                    "groups": "XBoxGameplay",
                    "action": "Run",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "6bf46c69-7d2c-4f82-aeea-cbe226e87555",
                    "path": "<Keyboard>/shift",
                    "interactions": "",
                    "processors": "",
                    "groups": "Keyboard",
                    "action": "Run",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": [
        {
            "name": "Keyboard",
            "bindingGroup": "Keyboard",
            "devices": [
                {
                    "devicePath": "<Keyboard>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        },
        {
            "name": "XBoxGameplay",
            "bindingGroup": "XBoxGameplay",
            "devices": [
                {
                    "devicePath": "<Gamepad>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        }
    ]
})json";

PlayerInputAction::PlayerInputAction() {
    vk::InputActionAsset::LoadResult loaded = vk::InputActionAsset::fromJson(kJson, "PlayerInputAction");
    if (!loaded) {
        // The description is part of the program: a fault in it is a programmer's mistake.
        std::fprintf(stderr, "vornik: %s\n", loaded.error.c_str());
        std::abort();
    }
    asset_ = std::move(loaded.asset);
    gameplay_ = asset_->findMap("Gameplay");
    assert(gameplay_ && "the action set has no map \"Gameplay\"");
    move_ = &require("Move");
    interact_ = &require("Interact");
    attack_ = &require("Attack");
    pause_ = &require("Pause");
    run_ = &require("Run");
    actionList_ = asset_->actions();
}

PlayerInputAction::~PlayerInputAction() { Dispose(); }

vk::InputAction& PlayerInputAction::require(std::string_view name) const {
    vk::InputAction* action = gameplay_->findAction(name);
    if (!action) {
        std::fprintf(stderr, "vornik: the map \"Gameplay\" has no action \"%.*s\"\n", int(name.size()), name.data());
        std::abort();
    }
    return *action;
}

vk::InputAction* PlayerInputAction::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    vk::InputAction* action = asset_->findAction(nameOrId);
    if (!action && throwIfNotFound) {
        std::fprintf(stderr, "vornik: PlayerInputAction has no action \"%.*s\"\n", int(nameOrId.size()), nameOrId.data());
        std::abort();
    }
    return action;
}

const vk::InputControlScheme& PlayerInputAction::KeyboardScheme() {
    if (keyboardSchemeIndex_ == -1) keyboardSchemeIndex_ = asset_->findControlScheme("Keyboard");
    return asset_->controlSchemes().at(static_cast<std::size_t>(keyboardSchemeIndex_));
}

const vk::InputControlScheme& PlayerInputAction::XBoxGameplayScheme() {
    if (xboxGameplaySchemeIndex_ == -1) xboxGameplaySchemeIndex_ = asset_->findControlScheme("XBoxGameplay");
    return asset_->controlSchemes().at(static_cast<std::size_t>(xboxGameplaySchemeIndex_));
}

void PlayerInputAction::Dispose() {
    if (!asset_) return;
    asset_->disable();
    callbacks_.clear();
    actionList_.clear();
    asset_.reset();
    gameplay_ = nullptr;
}

void PlayerInputAction::GameplayActions::AddCallbacks(IGameplayActions* instance) const {
    auto& list = wrapper_->callbacks_;
    if (!instance) return;
    for (const Subscription& s : list)
        if (s.receiver == instance) return;
    Subscription sub{instance, {}};
    using Handler = void (IGameplayActions::*)(const vk::CallbackContext&);
    const std::pair<vk::InputAction*, Handler> handlers[] = {
        {&Move(), &IGameplayActions::OnMove},     {&Interact(), &IGameplayActions::OnInteract},
        {&Attack(), &IGameplayActions::OnAttack}, {&Pause(), &IGameplayActions::OnPause},
        {&Run(), &IGameplayActions::OnRun},
    };
    for (const auto& [action, member] : handlers) {
        auto call = [instance, handler = member](const vk::CallbackContext& c) { (instance->*handler)(c); };
        sub.tokens.emplace_back(action, action->started.subscribe(call));
        sub.tokens.emplace_back(action, action->performed.subscribe(call));
        sub.tokens.emplace_back(action, action->canceled.subscribe(call));
    }
    list.push_back(std::move(sub));
}

namespace {
void unsubscribe(vk::InputAction& action, vk::HandlerToken token) {
    if (!action.started.unsubscribe(token) && !action.performed.unsubscribe(token)) action.canceled.unsubscribe(token);
}
}  // namespace

void PlayerInputAction::GameplayActions::RemoveCallbacks(IGameplayActions* instance) const {
    auto& list = wrapper_->callbacks_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->receiver != instance) continue;
        for (auto [action, token] : it->tokens) unsubscribe(*action, token);
        list.erase(it);
        return;
    }
}

void PlayerInputAction::GameplayActions::SetCallbacks(IGameplayActions* instance) const {
    auto& list = wrapper_->callbacks_;
    while (!list.empty()) RemoveCallbacks(list.front().receiver);
    AddCallbacks(instance);
}
