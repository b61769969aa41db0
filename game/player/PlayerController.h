#pragma once
// The player: walks and runs by the Gameplay actions or the touch buttons, raises the one-frame
// interact and pause pulses, spawns at the marker of its entry, and dies by the handlers that
// hostile deviants call.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/player/PlayerInputAction.h"

namespace vk {
class Rigidbody2D;
class Animator;
class Canvas;
}  // namespace vk

class PlayerController : public vk::Behaviour {
public:
    float moveSpeed = 0;
    float runSpeed = 0;
    float attackCD = 0;  ///< time left before the next attack; movement is held while above 0
    vk::Ref<vk::Rigidbody2D> myRigidbody;
    vk::Ref<vk::Animator> myAnim;
    bool live = true;
    bool held = false;  ///< stopped where it stands by Stop(), its pose frozen, until the next scene
    bool turnback = false;  ///< latched the first time the player faces left in this scene
    std::unique_ptr<PlayerInputAction> controls;
    vk::Vec2 moveAct{};
    bool runMode = false;
    vk::Ref<vk::GameObject> InteractBtn, AttackBtn;
    vk::Ref<vk::Canvas> canvas;

    static inline bool interacting = false;  ///< the interact pulse: this frame only
    static inline bool pausing = false;      ///< the pause pulse: this frame only
    static inline vk::Ref<PlayerController> instance;

    static constexpr float kRunThreshold = 3.0f;
    static constexpr float kAttackCooldown = 0.7f;
    static constexpr int kPlaySortingOrder = 10;
    static constexpr int kMenuSortingOrder = -1;
    static constexpr float kRestDeceleration = 12.0f;  ///< units/s², a fallen body on the floor

    /// Shows or hides the current player's on-screen interact button.
    static void showInteractButton(bool show);
    static void setButtonCanvasOrder(int order);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void Stop();
    void EFreeze();
    void ShowEbutton();
    void HideEbutton();
    void BiteDeath();
    void GuiDeath();
    void BugsDeath();
    void GirlDeath();
    void callRestart();
    void timeStop();
    void attack();

    void OnClickLeftDown() { moveAct = {-1, 0}; }
    void OnGetLeftUp() { moveAct = {}; }
    void OnClickRightDown() { moveAct = {1, 0}; }
    void OnGetRightUp() { moveAct = {}; }
    void OnClickShiftDown() { runMode = true; }
    void OnGetShiftUp() { runMode = false; }
    void OnClickInteractDown() { interacting = true; }
    void OnClickPauseDown();
    void OnClickAttackDown() { attack(); }

private:
    void subscribeControls();
    void spawn();
    void move();
    void comeToRest();
    void holdStill();
    void face();
    void die();
    vk::Routine restartAfter(double seconds);
    vk::Routine slowMotion();
};
