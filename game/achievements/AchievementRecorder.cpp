/*
 * Holds the achievement flags in statics, so they do not depend on any one component. recordRun
 * sets deviant flags for a whole run, while earnSecret sets one secret and then saves and presents
 * it.
 */
#include "game/achievements/AchievementRecorder.h"

#include "engine/assets/FieldCodec.h"
#include "game/achievements/Secrets_Unlock.h"
#include "game/menus/MainMenu.h"
#include "game/run/GlobalVar.h"

void AchievementRecorder::Awake() {
    // Clears the flags on the first Awake only; later ones keep what was earned.
    if (firstStartGame) {
        firstStartGame = false;
        rd.fill(false);
        secrets.fill(false);
    }
    vk::dontDestroyOnLoad(&gameObject());
}

void AchievementRecorder::recordRun() {
    // Id 20 sets entry 9, and a normal floor's -1 is skipped.
    for (int id : GlobalVar::Deviants)
        if (int entry = entryOf(id); entry >= 0) rd[static_cast<std::size_t>(entry)] = true;
}

void AchievementRecorder::resetStatics() {
    rd.fill(false);
    secrets.fill(false);
    firstStartGame = true;
}

bool earnSecret(int index) {
    auto& flag = AchievementRecorder::secrets.at(static_cast<std::size_t>(index));
    if (flag) return false;
    // Set before saving, so that the save sees it.
    flag = true;
    MainMenu::Save();
    Secrets_Unlock::SecretsUnlock();
    Secrets_Unlock::present(index);
    return true;
}

namespace {
const bool registered = vk::registerComponent<AchievementRecorder>("AchievementRecorder");
}
