/*
 * The recorder's secret flags are read at different moments: gated objects look once in Start and
 * hide themselves if the flag is clear, while s3 looks at each enabling and so picks up a secret
 * earned since. The glint consults no secret; contact shows it and a registered operation hides
 * it.
 */
#include "game/gallery/SecretDecorations.h"

#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "game/achievements/AchievementRecorder.h"

namespace {
// The checked at() throws for an index outside the list, including a negative one, which the cast
// turns into a huge number.
bool earned(int secret) { return AchievementRecorder::secrets.at(static_cast<std::size_t>(secret)); }
}  // namespace

void Secrets_ShiningControl::OnTriggerEnter2D(vk::Collider2D& other) {
    if (other.gameObject().tag == "Player" && shining) shining->setActive(true);
}

void SecretGated::Start() {
    if (!earned(secret_)) gameObject().setActive(false);
}

void s3::OnEnable() {
    // One flag drives both buttons in opposite senses, so they never show together: while it is
    // clear, button1 is on and button2 off.
    const bool bloodied = earned(2);
    if (button1) button1->setActive(!bloodied);
    if (button2) button2->setActive(bloodied);
}

namespace {
const bool registered = [] {
    vk::registerComponent<Secrets_ShiningControl>("Secrets_ShiningControl", [](vk::TypeBuilder<Secrets_ShiningControl>& t) {
        t.field("shining", &Secrets_ShiningControl::shining);
    });
    vk::registerComponent<Secrets_Shining>("Secrets_Shining",
                                           [](vk::TypeBuilder<Secrets_Shining>& t) { t.operation("Stop", &Secrets_Shining::Stop); });
    vk::registerComponent<s1>("s1", [](vk::TypeBuilder<s1>& t) { t.operation("Deactive", &s1::Deactive); });
    vk::registerComponent<s2>("s2");
    vk::registerComponent<s4>("s4");
    vk::registerComponent<s5>("s5");
    vk::registerComponent<s6>("s6");
    vk::registerComponent<s3>("s3", [](vk::TypeBuilder<s3>& t) { t.field("button1", &s3::button1).field("button2", &s3::button2); });
    return true;
}();
}  // namespace
