#pragma once
// The game's keyboard and gamepad controls: the action map "Gameplay" (Move, Interact, Attack,
// Pause, Run) of the content file, with the player's own bindings over it, as a typed wrapper
// over the input system's action set.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

class PlayerInputAction {
public:
    /// Receives all five actions' started, performed and cancelled events.
    class IGameplayActions {
    public:
        virtual ~IGameplayActions() = default;
        virtual void OnMove(const vk::CallbackContext& context) = 0;
        virtual void OnInteract(const vk::CallbackContext& context) = 0;
        virtual void OnAttack(const vk::CallbackContext& context) = 0;
        virtual void OnPause(const vk::CallbackContext& context) = 0;
        virtual void OnRun(const vk::CallbackContext& context) = 0;
    };

    /// The light view of the "Gameplay" map.
    class GameplayActions {
    public:
        explicit GameplayActions(PlayerInputAction& wrapper) : wrapper_(&wrapper) {}
        vk::InputAction& Move() const { return *wrapper_->move_; }
        vk::InputAction& Interact() const { return *wrapper_->interact_; }
        vk::InputAction& Attack() const { return *wrapper_->attack_; }
        vk::InputAction& Pause() const { return *wrapper_->pause_; }
        vk::InputAction& Run() const { return *wrapper_->run_; }
        vk::InputActionMap& Get() const { return *wrapper_->gameplay_; }
        bool enabled() const { return Get().enabled(); }
        void Enable() const { Get().enable(); }
        void Disable() const { Get().disable(); }
        operator vk::InputActionMap&() const { return Get(); }
        /// Subscribes the receiver's five handlers to their actions' three events; ignores a
        /// null or already registered receiver.
        void AddCallbacks(IGameplayActions* instance) const;
        void RemoveCallbacks(IGameplayActions* instance) const;
        /// Replaces every registered receiver by `instance`.
        void SetCallbacks(IGameplayActions* instance) const;

    private:
        PlayerInputAction* wrapper_;
    };

    /// The content resource ("input/PlayerInputAction.inputactions.json") every wrapper reads.
    static constexpr const char* kDescription = "PlayerInputAction";
    /// The action set as the game ships it, before the player's own bindings; or the error.
    static vk::InputActionAsset::LoadResult loadDefaults();
    /// Points that binding at `path` in every live wrapper (the player rebound a control).
    static void overrideEverywhere(std::string_view bindingId, std::string_view path);

    PlayerInputAction();
    ~PlayerInputAction();
    PlayerInputAction(const PlayerInputAction&) = delete;
    PlayerInputAction& operator=(const PlayerInputAction&) = delete;

    vk::InputActionAsset& asset() const { return *asset_; }
    const std::optional<vk::InputBinding>& bindingMask() const { return asset_->bindingMask(); }
    void setBindingMask(std::optional<vk::InputBinding> mask) { asset_->setBindingMask(std::move(mask)); }
    const std::optional<std::vector<vk::InputDeviceRef>>& devices() const { return asset_->devices(); }
    void setDevices(std::optional<std::vector<vk::InputDeviceRef>> d) { asset_->setDevices(std::move(d)); }
    const std::vector<vk::InputControlScheme>& controlSchemes() const { return asset_->controlSchemes(); }
    std::vector<const vk::InputBinding*> bindings() const { return asset_->bindings(); }
    bool Contains(const vk::InputAction& action) const { return asset_->contains(action); }
    /// Every action, in order.
    std::vector<vk::InputAction*> actions() const { return asset_->actions(); }
    auto begin() const { return actionList_.begin(); }
    auto end() const { return actionList_.end(); }
    void Enable() { asset_->enable(); }
    void Disable() { asset_->disable(); }
    /// The action by name, "Map/Action" or id; nullptr (or a failed assertion) when missing.
    vk::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    vk::InputActionAsset::BindingMatch FindBinding(const vk::InputBinding& mask) const {
        return asset_->findBinding(mask);
    }
    const vk::InputControlScheme& KeyboardScheme();
    const vk::InputControlScheme& XBoxGameplayScheme();
    /// Destroys the action set; the wrapper is unusable afterwards.
    void Dispose();

    GameplayActions Gameplay() { return GameplayActions(*this); }

private:
    struct Subscription {
        IGameplayActions* receiver;
        std::vector<std::pair<vk::InputAction*, vk::HandlerToken>> tokens;
    };
    vk::InputAction& require(std::string_view name) const;

    std::unique_ptr<vk::InputActionAsset> asset_;
    vk::InputActionMap* gameplay_ = nullptr;
    vk::InputAction *move_ = nullptr, *interact_ = nullptr, *attack_ = nullptr, *pause_ = nullptr, *run_ = nullptr;
    std::vector<vk::InputAction*> actionList_;
    std::vector<Subscription> callbacks_;
    int keyboardSchemeIndex_ = -1;
    int xboxGameplaySchemeIndex_ = -1;
};
