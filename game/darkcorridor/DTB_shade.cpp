/*
 * Each frame moves the object towards the player at moveSpeed, but only while the animator is in
 * the chase state; the player is looked up once, by name, in Start.
 */
#include "game/darkcorridor/DTB_shade.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "game/deviants/hostile/Chase.h"

void DTB_shade::Start() {
    target = vk::GameObject::find("player");
    anim = gameObject().getComponent<vk::Animator>();
}

void DTB_shade::Update() {
    if (!target || !anim || !anim->isName(kChaseState)) return;
    chase::towards(transform(), target->transform().position(), moveSpeed);
}

namespace {
const bool registered = vk::registerComponent<DTB_shade>("DTB_shade", [](vk::TypeBuilder<DTB_shade>& t) {
    t.field("moveSpeed", &DTB_shade::moveSpeed);
});
}  // namespace
