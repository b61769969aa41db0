/*
 * Sets the image's alpha from GlobalVar::possessDoll every frame, so a change of that flag shows
 * without anyone notifying this component.
 */
#include "game/deviants/scenery/Canvas_Doll.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/run/GlobalVar.h"

void Canvas_Doll::Update() {
    if (auto* image = gameObject().getComponent<vk::Image>())
        image->color = {1, 1, 1, GlobalVar::possessDoll ? kCarriedAlpha : 0.0f};
}

namespace {
const bool registered = vk::registerComponent<Canvas_Doll>("Canvas_Doll");
}
