#include "game/deviants/girl/CryGirl.h"

#include "engine/assets/FieldCodec.h"
#include "game/audio/SoundsController.h"
#include "game/run/InteractionZone.h"

namespace {
void show(const vk::Ref<vk::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void CryGirl::Start() {
    show(girl, false);
    show(Lgirl, false);
}

void CryGirl::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    show(L, false);
    show(girl, true);
    show(Lgirl, true);
    if (first) {
        SoundsController::PlayGui3();
        first = false;
    }
}

namespace {
const bool registered = vk::registerComponent<CryGirl>("CryGirl", [](vk::TypeBuilder<CryGirl>& t) {
    t.field("L", &CryGirl::L).field("girl", &CryGirl::girl).field("Lgirl", &CryGirl::Lgirl);
});
}  // namespace
