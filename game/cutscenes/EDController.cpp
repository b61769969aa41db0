/*
 * Plays the ending as a chain of timed routines, each starting the next, while Update does the
 * fading. The routines only switch objects on and off and raise the flags aPlus and aMinus; Update
 * moves the one shared alpha by them and paints it on whatever is active. Since all cards share
 * that alpha, one must have faded out and been cleared before the next is shown.
 */
#include "game/cutscenes/EDController.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// The cards are lit in dark grey, only their alpha moves.
constexpr float kGrey = 0.2f;

// A card may be a text or a group of per-language texts with a picture: its texts take the
// colour, its pictures fade with them.
void tint(vk::GameObject& o, vk::Color c) {
    if (auto* t = o.getComponent<vk::Text>()) t->color = c;
    if (auto* image = o.getComponent<vk::Image>()) image->color.a = c.a;
    for (int i = 0; i < o.transform().childCount(); ++i) tint(o.transform().child(i)->gameObject(), c);
}
}  // namespace

void EDController::Start() {
    Clear();
    startRoutine(Ed1());
}

void EDController::Clear() {
    for (auto* o : {&text1, &text2, &text3, &text4, &caption1, &caption2})
        if (*o) (*o)->setActive(false);
}

void EDController::show(vk::Ref<vk::GameObject>& o) {
    if (o) o->setActive(true);
}

void EDController::Update() {
    const float dt = vk::Time::deltaTime();
    // The alpha changes by 1 a second, so a fade takes one second. The last step may overshoot
    // slightly, say 0.99 + 0.02 = 1.01, and the flag then drops.
    if (aPlus && a <= 1) {
        a += dt;
        if (a >= 1) aPlus = false;
    }
    if (!regame && aMinus && a >= 0) a -= dt;
    for (auto* o : {&text1, &text2, &text3, &text4, &caption1, &caption2})
        if (*o && (*o)->activeSelf()) tint(**o, {kGrey, kGrey, kGrey, a});
    // The black-out reuses the alpha the last card left near 0, so the screen darkens from clear.
    if (regame && screenDark)
        if (auto* image = screenDark->getComponent<vk::Image>()) image->color = {0, 0, 0, a};
}

vk::Routine EDController::Ed1() {
    co_await vk::Wait(2);
    show(text1);
    show(caption1);
    aPlus = true;
    startRoutine(Aminus());
    startRoutine(Ed2());
}

// The 5 seconds match Aminus, started at the same moment: 1 rising, 2 held, 1 falling, 1 unseen.
// Shortening this wait alone would cut the card off before it has faded.
vk::Routine EDController::Ed2() {
    co_await vk::Wait(5);
    Clear();
    co_await vk::Wait(1);
    show(text2);
    show(caption1);
    aPlus = true;
    startRoutine(Aminus());
    startRoutine(Ed3());
}

vk::Routine EDController::Ed3() {
    co_await vk::Wait(5);
    Clear();
    co_await vk::Wait(1);
    aPlus = true;
    show(text3);
    show(caption2);
    startRoutine(Aminus());
    startRoutine(Ed4());
}

vk::Routine EDController::Ed4() {
    co_await vk::Wait(5);
    Clear();
    co_await vk::Wait(1);
    show(text4);
    aPlus = true;
    startRoutine(Aminus());
    startRoutine(Regame());
}

vk::Routine EDController::Regame() {
    co_await vk::Wait(5);
    Clear();
    co_await vk::Wait(1);
    regame = true;
    aPlus = true;
    // One second of fading, then about two of full black before the menu loads.
    co_await vk::Wait(3);
    vk::SceneManager::loadScene("MainMenu");
}

vk::Routine EDController::Aminus() {
    co_await vk::Wait(3);
    aPlus = false;
    aMinus = true;
    co_await vk::Wait(2);
    aMinus = false;
}

namespace {
const bool registered = vk::registerComponent<EDController>("EDController", [](vk::TypeBuilder<EDController>& t) {
    t.field("screenDark", &EDController::screenDark);
    t.field("text1", &EDController::text1).field("text2", &EDController::text2);
    t.field("text3", &EDController::text3).field("text4", &EDController::text4);
    t.field("caption1", &EDController::caption1).field("caption2", &EDController::caption2);
});
}  // namespace
