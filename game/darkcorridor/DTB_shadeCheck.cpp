/*
 * A shade that waits for the player: entering its trigger sets the target and fires the animation,
 * and Update chases once that animation reaches the chase state. Turning back ends it by
 * deactivating self.
 */
#include "game/darkcorridor/DTB_shadeCheck.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/deviants/hostile/Chase.h"
#include "game/player/PlayerController.h"
#include "game/run/InteractionZone.h"

void DTB_shadeCheck::Start() {
    anim = gameObject().getComponent<vk::Animator>();
    zone = gameObject().getComponent<vk::BoxCollider2D>();
    player = vk::GameObject::find("player");
    shadeSound = vk::Resources::load<vk::AudioClip>("Shade");
}

void DTB_shadeCheck::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    if (first) {
        if (auto* source = gameObject().getComponent<vk::AudioSource>()) {
            // Enabled first, since a disabled source plays nothing; the sound comes on the first
            // entry only, while the trigger below fires on each.
            source->setEnabled(true);
            source->PlayOneShot(shadeSound);
        }
        first = false;
    }
    target = &other.gameObject();
    if (anim) anim->setTrigger("Enter");
}

void DTB_shadeCheck::Update() {
    const auto* controller = player ? player->getComponent<PlayerController>() : nullptr;
    if (controller && controller->turnback && self) self->setActive(false);
    // self may be this object or a parent of it, in which case the shade must not move any more
    // this frame.
    if (!gameObject().activeInHierarchy()) return;
    if (!target || !anim || !anim->isName(kChaseState)) return;
    chase::towards(transform(), target->transform().position(), moveSpeed);
}

namespace {
const bool registered = vk::registerComponent<DTB_shadeCheck>("DTB_shadeCheck", [](vk::TypeBuilder<DTB_shadeCheck>& t) {
    t.field("moveSpeed", &DTB_shadeCheck::moveSpeed).field("self", &DTB_shadeCheck::self);
});
}  // namespace
