/*
 * Sets the image's alpha each frame from the global flag; the icon is hidden by transparency and
 * its object stays active, so this Update goes on running.
 */
#include "game/player/Canvas_Insecticide.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/run/GlobalVar.h"

void Canvas_Insecticide::Update() {
    if (auto* image = gameObject().getComponent<vk::Image>())
        image->color = {1, 1, 1, GlobalVar::possessInsecticide ? kCarriedAlpha : 0.0f};
}

namespace {
const bool registered = vk::registerComponent<Canvas_Insecticide>("Canvas_Insecticide");
}
