/*
 * Builds an action set from the shipped description, lays the player's overrides over it, and
 * caches pointers to the five Gameplay actions. A list of living wrappers, joined in the
 * constructor and left in the destructor, lets one rebinding reach them all. Receivers are
 * subscribed to the actions' events, and the tokens kept for each receiver are what removal works
 * from. The cached pointers lead into the action set, so they must not be used after Dispose.
 */
#include "game/player/PlayerInputAction.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/input/InputActionDescription.h"
#include "game/options/ControlBindings.h"

namespace {
// A function-local static is built on first use, so the list exists however early a wrapper is
// constructed.
std::vector<PlayerInputAction*>& liveWrappers() {
    static std::vector<PlayerInputAction*> list;
    return list;
}
}  // namespace

vk::InputActionAsset::LoadResult PlayerInputAction::loadDefaults() {
    std::string error;
    vk::AssetRef<vk::InputActionDescription> description =
        vk::Resources::load<vk::InputActionDescription>(kDescription, &error);
    if (!description) return {nullptr, error};
    vk::InputActionAsset::LoadResult loaded = vk::InputActionAsset::fromJson(description->text, description->file);
    return loaded;
}

void PlayerInputAction::overrideEverywhere(std::string_view bindingId, std::string_view path) {
    // A disposed wrapper stays listed until its destructor runs, so its asset may be null here.
    for (PlayerInputAction* wrapper : liveWrappers())
        if (wrapper->asset_) wrapper->asset_->overrideBinding(bindingId, path);
}

PlayerInputAction::PlayerInputAction() {
    vk::InputActionAsset::LoadResult loaded = loadDefaults();
    if (!loaded) {
        // Without its controls the game cannot be played: a content error, as a broken scene is.
        std::fprintf(stderr, "vornik: %s\n", loaded.error.c_str());
        std::exit(3);
    }
    asset_ = std::move(loaded.asset);
    // Brings in the overrides already recorded; changes made while this wrapper lives arrive
    // through overrideEverywhere.
    for (const auto& [id, path] : ControlBindings::overrides()) asset_->overrideBinding(id, path);
    liveWrappers().push_back(this);
    gameplay_ = asset_->findMap("Gameplay");
    assert(gameplay_ && "the action set has no map \"Gameplay\"");
    move_ = &require("Move");
    interact_ = &require("Interact");
    attack_ = &require("Attack");
    pause_ = &require("Pause");
    run_ = &require("Run");
    actionList_ = asset_->actions();
}

PlayerInputAction::~PlayerInputAction() {
    Dispose();
    std::erase(liveWrappers(), this);
}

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
    // -1 means not looked up yet; the index found is kept for later calls.
    if (keyboardSchemeIndex_ == -1) keyboardSchemeIndex_ = asset_->findControlScheme("Keyboard");
    return asset_->controlSchemes().at(static_cast<std::size_t>(keyboardSchemeIndex_));
}

const vk::InputControlScheme& PlayerInputAction::XBoxGameplayScheme() {
    if (xboxGameplaySchemeIndex_ == -1) xboxGameplaySchemeIndex_ = asset_->findControlScheme("XBoxGameplay");
    return asset_->controlSchemes().at(static_cast<std::size_t>(xboxGameplaySchemeIndex_));
}

// A second call returns at once, which the destructor relies on when Dispose was already called by
// hand.
void PlayerInputAction::Dispose() {
    if (!asset_) return;
    asset_->disable();
    // The tokens are dropped without unsubscribing, because the actions they refer to go with the
    // asset below.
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
        // The handler holds the bare receiver pointer, so a receiver must be removed before it is
        // destroyed while the action set lives. Five actions with three events each give 15
        // tokens.
        auto call = [instance, handler = member](const vk::CallbackContext& c) { (instance->*handler)(c); };
        sub.tokens.emplace_back(action, action->started.subscribe(call));
        sub.tokens.emplace_back(action, action->performed.subscribe(call));
        sub.tokens.emplace_back(action, action->canceled.subscribe(call));
    }
    list.push_back(std::move(sub));
}

namespace {
// The stored pair does not say which of the three events issued the token, so each is tried in
// turn until one accepts it.
void unsubscribe(vk::InputAction& action, vk::HandlerToken token) {
    if (!action.started.unsubscribe(token) && !action.performed.unsubscribe(token)) action.canceled.unsubscribe(token);
}
}  // namespace

void PlayerInputAction::GameplayActions::RemoveCallbacks(IGameplayActions* instance) const {
    auto& list = wrapper_->callbacks_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->receiver != instance) continue;
        for (auto [action, token] : it->tokens) unsubscribe(*action, token);
        // Erasing invalidates the iterator, and AddCallbacks admits a receiver only once, so the
        // search ends here.
        list.erase(it);
        return;
    }
}

// Each removal shortens the list by one until it is empty; a null instance then leaves no receiver
// registered.
void PlayerInputAction::GameplayActions::SetCallbacks(IGameplayActions* instance) const {
    auto& list = wrapper_->callbacks_;
    while (!list.empty()) RemoveCallbacks(list.front().receiver);
    AddCallbacks(instance);
}
