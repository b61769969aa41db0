/*
 * Turns the recorder's flags into visible pictures once, then starts a delayed check that awards
 * the secret for a full set. Pictures are switched on here and never off, so they have to begin
 * hidden.
 */
#include "game/gallery/AchievementController.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "game/achievements/AchievementRecorder.h"

void AchievementController::B2Start() {
    // Bounded by both lists, so a gallery shorter or longer than the flags stays in range.
    for (std::size_t k = 0; k < d.size() && k < AchievementRecorder::rd.size(); ++k)
        if (d[k] && AchievementRecorder::rd[k]) d[k]->setActive(true);
    for (std::size_t k = 0; k < s.size() && k < AchievementRecorder::secrets.size(); ++k)
        if (s[k] && AchievementRecorder::secrets[k]) s[k]->setActive(true);
    startRoutine(AllDeviantsCheck());
}

vk::Routine AchievementController::AllDeviantsCheck() {
    co_await vk::Wait(kCheckDelay);
    const auto& rd = AchievementRecorder::rd;
    // Judges the flags, not the pictures, so an unassigned picture does not hold back the award.
    if (std::all_of(rd.begin(), rd.end(), [](bool recorded) { return recorded; })) earnSecret(kAllDeviantsSecret);
}

namespace {
const bool registered =
    vk::registerComponent<AchievementController>("AchievementController", [](vk::TypeBuilder<AchievementController>& t) {
        t.field("d", &AchievementController::d).field("s", &AchievementController::s);
    });
}  // namespace
