/*
 * Runs the opening on two tracks: Update pans the camera and applies the colours, while a chain of
 * routines times the events. CameraMove sets camMove, the pan's arrival in Update starts
 * printStop, and from there each routine starts its successor down to SceneExit. SceneExit raises
 * dark and info, which Update turns into fades, and at last shows the play button.
 */
#include "game/cutscenes/OPController.h"

#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/GlobalVar.h"

namespace {
// The three tables share one index, the language code, so their entries must stay in the same
// order.
constexpr std::array<std::string_view, 4> kLineA{"终于做完了", "終於做完了", "Finally finished.", "やっとできました"};
constexpr std::array<std::string_view, 4> kLineB{"可以回家了", "可以回家了", "Time to go home.", "家に帰れます"};
constexpr std::array<const char*, 4> kInfoNames{"Info(CNS)", "Info(CNT)", "Info(ENG)", "Info(JPY)"};

bool known(int code) { return code >= 0 && code < 4; }
}  // namespace

std::string_view OPController::lineA(int code) { return known(code) ? kLineA[static_cast<std::size_t>(code)] : ""; }
std::string_view OPController::lineB(int code) { return known(code) ? kLineB[static_cast<std::size_t>(code)] : ""; }

void OPController::Start() {
    if (mainCamera && camP1) mainCamera->transform().setPosition(camP1->transform().position());
    if (vk::GameObject* p = vk::GameObject::find("player")) playerAnim = p->getComponent<vk::Animator>();
    startRoutine(CameraMove());
    // With a code outside 0..3 textInfo stays unset, and Update then skips its colour.
    if (known(GlobalVar::languageMode))
        if (vk::GameObject* o = vk::GameObject::find(kInfoNames[static_cast<std::size_t>(GlobalVar::languageMode)]))
            textInfo = o->getComponent<vk::Text>();
    if (playButton) playButton->setActive(false);
}

void OPController::Update() {
    const float dt = vk::Time::deltaTime();
    if (camMove && mainCamera && camP2) {
        const vk::Vec3 at = mainCamera->transform().position();
        // The depth is fixed at -10 whatever the z of camP2, so the pan ends at the camera's own
        // depth.
        const vk::Vec3 to{camP2->transform().position().x, camP2->transform().position().y, -10};
        const vk::Vec3 d = to - at;
        const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // One unit a second: with 5 units left and a frame of 0.02 s, the step is d * 0.004, which
        // is 0.02 units. When the rest is no longer than a step, the camera is set on the target
        // itself, without which the exact comparison below could miss.
        mainCamera->transform().setPosition(dist <= dt ? to : at + d * (dt / dist));
    }
    // An exact comparison: the pan ends on camP2, which stands at x = -3.
    if (!playerMove && mainCamera && mainCamera->transform().position().x == kPanEndX) {
        // Latches the arrival, as the camera stays at that x and printStop would otherwise start
        // again every frame.
        playerMove = true;
        startRoutine(printStop());
    }
    if (img) img->color = darkness;
    if (textInfo) textInfo->color = infoColor;
    // At 0.4 a second a clear overlay is opaque after 2.5 seconds.
    if (dark) darkness.a += 0.4f * dt;
    if (info && infoColor.a < 1)
        infoColor.a += dt;
    else if (!info && infoColor.a > 0)
        infoColor.a -= dt;
}

void OPController::say(std::string_view line) {
    if (textBack) textBack->setActive(true);
    // For an unknown language the text keeps what it had, though the backdrop still shows.
    if (text && known(GlobalVar::languageMode)) text->text = std::string(line);
}

void OPController::playOneShot(const vk::AssetRef<vk::AudioClip>& clip) {
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) source->PlayOneShot(clip);
}

vk::Routine OPController::CameraMove() {
    co_await vk::Wait(time1);
    camMove = true;
}

vk::Routine OPController::printStop() {
    co_await vk::Wait(time2);
    if (player)
        if (auto* source = player->getComponent<vk::AudioSource>()) source->Stop();
    co_await vk::Wait(1.5);
    if (playerAnim) playerAnim->setTrigger("printstop");
    if (computer) computer->setActive(false);
    // sitback runs alongside the rest of this routine: line A comes 0.5 seconds from here and
    // sitback hides its backdrop after time3, so time3 has to be longer than 0.5. With 2 the line
    // stands for 1.5 seconds.
    startRoutine(sitback());
    co_await vk::Wait(0.5);
    say(lineA(GlobalVar::languageMode));
}

vk::Routine OPController::sitback() {
    co_await vk::Wait(time3);
    if (textBack) textBack->setActive(false);
    if (playerAnim) playerAnim->setTrigger("sit");
    // stand also overlaps: line B comes 2 seconds from here, and standmove hides the backdrop
    // after time4 + time5. With 2 and 1.5 the line would stand for 1.5 seconds.
    startRoutine(stand());
    co_await vk::Wait(2);
    say(lineB(GlobalVar::languageMode));
}

vk::Routine OPController::stand() {
    co_await vk::Wait(time4);
    if (playerAnim) playerAnim->setTrigger("stand");
    startRoutine(standmove());
}

vk::Routine OPController::standmove() {
    co_await vk::Wait(time5);
    if (textBack) textBack->setActive(false);
    if (playerAnim) playerAnim->setTrigger("startmove");
    startRoutine(guiExist());
}

vk::Routine OPController::guiExist() {
    co_await vk::Wait(time6);
    // Two flashes, 0.4 seconds and then 1 second long, with a gap of 0.4 between them.
    if (gui) gui->setActive(true);
    playOneShot(gui1);
    playOneShot(gui2);
    co_await vk::Wait(0.4);
    if (gui) gui->setActive(false);
    co_await vk::Wait(0.4);
    if (gui) gui->setActive(true);
    co_await vk::Wait(1);
    if (gui) gui->setActive(false);
    startRoutine(SceneExit());
}

vk::Routine OPController::SceneExit() {
    co_await vk::Wait(time7);
    // Disabled, not just stopped as in printStop: OPPlayerSound::step checks for this, so later
    // animation events make no more footsteps.
    if (player)
        if (auto* source = player->getComponent<vk::AudioSource>()) source->setEnabled(false);
    playOneShot(switchOff);
    if (lightAll) lightAll->setActive(false);
    co_await vk::Wait(1);
    dark = true;
    co_await vk::Wait(2);
    info = true;
    co_await vk::Wait(3);
    if (playButton) playButton->setActive(true);
    // Selected once it is active, so that keys or a pad can press it without a pointer.
    if (vk::EventSystem* events = vk::EventSystem::current()) events->setSelectedGameObject(playButton.get());
}

namespace {
const bool registered = vk::registerComponent<OPController>("OPController", [](vk::TypeBuilder<OPController>& t) {
    t.field("mainCamera", &OPController::mainCamera).field("camP1", &OPController::camP1);
    t.field("camP2", &OPController::camP2).field("computer", &OPController::computer);
    t.field("lightAll", &OPController::lightAll).field("player", &OPController::player);
    t.field("gui", &OPController::gui).field("textBack", &OPController::textBack).field("text", &OPController::text);
    t.field("playButton", &OPController::playButton);
    t.field("gui1", &OPController::gui1).field("gui2", &OPController::gui2).field("switchOff", &OPController::switchOff);
    t.field("time1", &OPController::time1).field("time2", &OPController::time2).field("time3", &OPController::time3);
    t.field("time4", &OPController::time4).field("time5", &OPController::time5).field("time6", &OPController::time6);
    t.field("time7", &OPController::time7);
    t.field("img", &OPController::img).field("darkness", &OPController::darkness);
    t.field("infoColor", &OPController::infoColor);
});
}  // namespace
