/*
 * Moves and animates the player and plays its deaths. Most input callbacks only store state for
 * later, while attack acts at once. FixedUpdate then takes one of three paths by live and held:
 * slow down, stand still, or move, face and count the cooldown. LateUpdate clears the interacting
 * and pausing flags, so their readers have to look earlier in the frame. The death methods clear
 * live, and two of them also start the routine that raises Menu_Restart::gameover after a wait.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "game/run/GlobalVar.h"
#include "game/run/Menu_Restart.h"

namespace {
// The bound below which a speed counts as standing still: the smallest positive float.
constexpr float kStill = std::numeric_limits<float>::denorm_min();
// Turning takes more speed than moving: at 0.05 the "Move" animation is on, but the player keeps
// the way it faces.
constexpr float kFacingSpeed = 0.1f;
constexpr double kBiteRestart = 2.0, kGhostRestart = 4.0;

/// The spawn marker of an entry mode, or nullptr when the player stays where the scene put it.
const char* spawnMarker(int enterMode, int r) {
    switch (enterMode) {
        case 0: return "BirthPoint";
        // The one mode that looks at r: 26 leads to the same marker as mode 2.
        case 1: return r == 26 ? "BirthPoint2" : "BirthPoint1";
        case 2: return "BirthPoint2";
        case 3: return "BirthPoint3";
        default: return nullptr;
    }
}
}  // namespace

void PlayerController::showInteractButton(bool show) {
    // Goes through instance, which Awake sets; with no instance or no button assigned the call
    // does nothing.
    if (instance && instance->InteractBtn) instance->InteractBtn->setActive(show);
}

void PlayerController::setButtonCanvasOrder(int order) {
    if (instance && instance->canvas) instance->canvas->sortingOrder = order;
}

void PlayerController::Awake() {
    instance = this;
    controls = std::make_unique<PlayerInputAction>();
    // Needs controls from the line above, as do OnEnable and OnDisable, which use it unchecked.
    subscribeControls();
    if (InteractBtn) InteractBtn->setActive(false);
    if (AttackBtn) AttackBtn->setActive(false);
}

void PlayerController::subscribeControls() {
    auto gameplay = controls->Gameplay();
    gameplay.Move().performed.subscribe([this](const vk::CallbackContext& c) { moveAct = c.readValue<vk::Vec2>(); });
    // Without this, moveAct would keep the last direction and the player would walk on after the
    // stick or key is let go.
    gameplay.Move().canceled.subscribe([this](const vk::CallbackContext&) { moveAct = {}; });
    gameplay.Run().performed.subscribe([this](const vk::CallbackContext&) { runMode = true; });
    gameplay.Run().canceled.subscribe([this](const vk::CallbackContext&) { runMode = false; });
    gameplay.Interact().started.subscribe([](const vk::CallbackContext&) { interacting = true; });
    gameplay.Attack().started.subscribe([this](const vk::CallbackContext&) { attack(); });
    gameplay.Pause().started.subscribe([](const vk::CallbackContext&) { pausing = true; });
}

void PlayerController::OnEnable() { controls->Gameplay().Enable(); }
void PlayerController::OnDisable() { controls->Gameplay().Disable(); }

void PlayerController::Start() {
    myRigidbody = gameObject().getComponent<vk::Rigidbody2D>();
    myAnim = gameObject().getComponent<vk::Animator>();
    live = true;
    turnback = false;
    GlobalVar::E = true;
    spawn();
    // spawn has read the mode by now. Back at 0, the next scene places the player at "BirthPoint"
    // unless a mode is set before it starts.
    GlobalVar::enterMode = 0;
}

void PlayerController::spawn() {
    const char* name = spawnMarker(GlobalVar::enterMode, GlobalVar::r);
    if (!name) return;
    vk::GameObject* marker = vk::GameObject::find(name);
    if (!marker) {
        std::fprintf(stderr, "vornik: scene has no spawn marker \"%s\" for the player\n", name);
        return;
    }
    vk::Vec3 at = marker->transform().position();
    // Only x and y come from the marker; the player keeps its own depth.
    transform().setPosition({at.x, at.y, transform().position().z});
}

void PlayerController::FixedUpdate() {
    // Tested before held, so a player that dies while held takes this path.
    if (!live) {
        comeToRest();
        return;
    }
    if (held) {
        holdStill();
        return;
    }
    move();
    face();
    // Reached only while alive and not held, so the cooldown stands still in the other two states.
    attackCD -= vk::Time::fixedDeltaTime();
}

// The corridor's floor has no friction, so that walking by velocity is clean; a fallen player
// would otherwise slide on at its last speed. It slows as it would on a real floor instead.
void PlayerController::comeToRest() {
    if (!myRigidbody) return;
    vk::Vec2 v = myRigidbody->velocity();
    // max stops the slowing at 0, so it cannot reverse the motion, and copysign puts the direction
    // back: from -3, a step of 0.2 leaves 2.8 and so -2.8.
    float slowed = std::max(0.0f, std::fabs(v.x) - kRestDeceleration * vk::Time::fixedDeltaTime());
    myRigidbody->setVelocity({std::copysign(slowed, v.x), v.y});
}

void PlayerController::holdStill() {
    if (myRigidbody) myRigidbody->setVelocity({0, myRigidbody->velocity().y});
}

void PlayerController::move() {
    if (!myRigidbody) return;
    // In these two animation states the controls leave the velocity alone, and "Move" and "Run"
    // keep their last values.
    if (myAnim && (myAnim->isName("p-GG") || myAnim->isName("p-falldeath"))) return;
    vk::Vec2 v = myRigidbody->velocity();
    // During the cooldown the input does not set the speed, which lets the halving in attack last:
    // a speed of 4 stays cut to 2 instead of being restored on the next step.
    if (attackCD <= 0) {
        v.x = moveAct.x * (runMode ? runSpeed : moveSpeed);
        myRigidbody->setVelocity(v);
    }
    if (myAnim) {
        // v.x is the speed just set or, during the cooldown, the body's own, so the animation
        // follows the motion and not the input.
        myAnim->setBool("Move", std::fabs(v.x) > kStill);
        myAnim->setBool("Run", std::fabs(v.x) > kRunThreshold);
    }
}

void PlayerController::face() {
    if (!myRigidbody) return;
    float vx = myRigidbody->velocity().x;
    if (std::fabs(vx) <= kStill) return;
    vk::Vec3 angles = transform().localEulerAngles;
    if (vx > kFacingSpeed) {
        // Turning the transform, unlike flipping the sprite, carries child objects round with the
        // player.
        transform().localEulerAngles = {angles.x, 0, angles.z};
    } else if (vx < -kFacingSpeed) {
        transform().localEulerAngles = {angles.x, 180, angles.z};
        // Stays set once the player has turned left; turning right again does not clear it.
        turnback = true;
    }
}

void PlayerController::LateUpdate() {
    // Runs after the frame's Updates, so one press is seen for one frame and not answered again in
    // the next.
    interacting = false;
    pausing = false;
    if (AttackBtn) AttackBtn->setActive(GlobalVar::possessInsecticide);
}

void PlayerController::attack() {
    if (!GlobalVar::possessInsecticide || !live || attackCD > 0) return;
    if (myRigidbody) {
        vk::Vec2 v = myRigidbody->velocity();
        myRigidbody->setVelocity({v.x * 0.5f, v.y});
    }
    // Blocks further attacks and also keeps move from setting the speed until FixedUpdate has
    // counted it down.
    attackCD = kAttackCooldown;
}

// The pose freezes and the player stands still where it is: taken into the ghost room, or out of
// the exit door, it neither slides on nor answers the controls.
void PlayerController::Stop() {
    if (myAnim) myAnim->speed = 0;
    // FixedUpdate stays on the holdStill path from here on; the call below covers the time until
    // its next step.
    held = true;
    holdStill();
}

void PlayerController::EFreeze() { GlobalVar::E = false; }
void PlayerController::ShowEbutton() { if (InteractBtn) InteractBtn->setActive(true); }
void PlayerController::HideEbutton() { if (InteractBtn) InteractBtn->setActive(false); }

// Clearing live makes FixedUpdate slow the player down and attack refuse; each of the four deaths
// below starts with this.
void PlayerController::die() { live = false; }

void PlayerController::BiteDeath() {
    die();
    if (myAnim) myAnim->setBool("Dead", true);
    startRoutine(restartAfter(kBiteRestart));
}

void PlayerController::GuiDeath() {
    die();
    if (myAnim) myAnim->setBool("Dead", true);
    startRoutine(restartAfter(kGhostRestart));
}

// Unlike BiteDeath and GuiDeath, this and GirlDeath start no timed restart; callRestart raises the
// same flag without a wait.
void PlayerController::BugsDeath() {
    die();
    if (myAnim) myAnim->setTrigger("Bughit");
}

void PlayerController::GirlDeath() {
    die();
    if (myAnim) myAnim->setTrigger("Scream");
    // Drops the sideways speed at once, leaving comeToRest nothing to slow; the vertical speed is
    // kept, so a falling player still lands.
    if (myRigidbody) myRigidbody->setVelocity({0, myRigidbody->velocity().y});
}

void PlayerController::callRestart() { Menu_Restart::gameover = true; }

vk::Routine PlayerController::restartAfter(double seconds) {
    co_await vk::Wait(seconds);
    Menu_Restart::gameover = true;
}

void PlayerController::timeStop() { startRoutine(slowMotion()); }

// The time scale is global, so the whole game slows and not the player alone, and it ends at 1
// whatever it was before.
vk::Routine PlayerController::slowMotion() {
    vk::Time::setTimeScale(0.1f);
    co_await vk::Wait(0.1);
    vk::Time::setTimeScale(1.0f);
}

void PlayerController::OnClickPauseDown() {
    pausing = true;
    // Besides raising the flag as the Pause action does, the on-screen button also moves its
    // canvas to the menu's sorting order; setButtonCanvasOrder can change it again.
    if (canvas) canvas->sortingOrder = kMenuSortingOrder;
}

namespace {
const bool registered = vk::registerComponent<PlayerController>("PlayerController", [](vk::TypeBuilder<PlayerController>& t) {
    t.field("moveSpeed", &PlayerController::moveSpeed).field("runSpeed", &PlayerController::runSpeed);
    t.field("attackCD", &PlayerController::attackCD);
    t.field("InteractBtn", &PlayerController::InteractBtn).field("AttackBtn", &PlayerController::AttackBtn);
    t.field("canvas", &PlayerController::canvas);
    // Operations are registered under these strings, separate from the C++ names, so a method that
    // is renamed should keep its string.
    t.operation("Stop", &PlayerController::Stop).operation("EFreeze", &PlayerController::EFreeze);
    t.operation("ShowEbutton", &PlayerController::ShowEbutton).operation("HideEbutton", &PlayerController::HideEbutton);
    t.operation("BiteDeath", &PlayerController::BiteDeath).operation("GuiDeath", &PlayerController::GuiDeath);
    t.operation("BugsDeath", &PlayerController::BugsDeath).operation("GirlDeath", &PlayerController::GirlDeath);
    t.operation("callRestart", &PlayerController::callRestart).operation("timeStop", &PlayerController::timeStop);
    t.operation("OnClickLeftDown", &PlayerController::OnClickLeftDown);
    t.operation("OnGetLeftUp", &PlayerController::OnGetLeftUp);
    t.operation("OnClickRightDown", &PlayerController::OnClickRightDown);
    t.operation("OnGetRightUp", &PlayerController::OnGetRightUp);
    t.operation("OnClickShiftDown", &PlayerController::OnClickShiftDown);
    t.operation("OnGetShiftUp", &PlayerController::OnGetShiftUp);
    t.operation("OnClickInteractDown", &PlayerController::OnClickInteractDown);
    t.operation("OnClickPauseDown", &PlayerController::OnClickPauseDown);
    t.operation("OnClickAttackDown", &PlayerController::OnClickAttackDown);
});
}  // namespace
