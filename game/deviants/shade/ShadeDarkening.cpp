/*
 * Updates the darkness from the player's distance: at 4 units the alpha is (6 - 4) * 0.15 = 0.3.
 * Once touched is set, distance no longer matters.
 */
#include "game/deviants/shade/ShadeDarkening.h"

#include "engine/ui/Image.h"

void ShadeDarkening::Start() {
    target = vk::GameObject::find("player");
    touched = false;
}

void ShadeDarkening::Update() {
    if (touched) {
        darkness.a = shade::darknessAlpha(darkness.a, 0, true);
    } else if (target) {
        float d = (target->transform().position().xy() - transform().position().xy()).length();
        darkness.a = shade::darknessAlpha(darkness.a, d, false);
    }
    if (img) img->color = darkness;
}
