/*
 * Moves its object onto Birthpoint2 once, at Start, when the floor's id is 26; an unset reference
 * leaves it in place.
 */
#include "game/run/BirthPoint1.h"

#include "engine/assets/FieldCodec.h"
#include "game/run/GlobalVar.h"

void BirthPoint1::Start() {
    if (GlobalVar::r == 26 && Birthpoint2) transform().setPosition(Birthpoint2->transform().position());
}

namespace {
const bool registered = vk::registerComponent<BirthPoint1>("BirthPoint1", [](vk::TypeBuilder<BirthPoint1>& t) {
    t.field("Birthpoint2", &BirthPoint1::Birthpoint2);
});
}  // namespace
