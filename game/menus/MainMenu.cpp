#include "game/menus/MainMenu.h"

#include <array>
#include <cstdio>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/menus/SaveData.h"
#include "game/menus/SaveSystem1.h"
#include "game/run/DeathCount.h"
#include "game/run/GlobalVar.h"

namespace {
const std::string kKey = "playerData";

template <std::size_t N>
void copyInto(std::array<bool, N>& to, const std::array<bool, N>& from) {
    to = from;
}
}  // namespace

void MainMenu::Save() {
    SaveData record = SaveData::fromStatics();
    SaveSystem1::Save(kKey, record);
    vk::Log::debug("save");
}

// Reads the stored record into the statics. The arrays are read into fresh ones, so entries a
// short record lacks come out false; scalars it lacks keep their current values.
bool MainMenu::Load() {
    std::optional<std::string> text = SaveSystem1::Load(kKey);
    if (!text || text->empty()) return false;
    std::array<bool, AchievementRecorder::kDeviantCount> rd{};
    std::array<bool, AchievementRecorder::kSecretCount> secrets{};
    std::array<bool, DeathCount::kSlots> death{};
    SaveData record = SaveData::fromStatics();
    record.rd = rd, record.secrets = secrets, record.death = death;
    vk::JsonReadResult read = vk::fromJson(*text, record);
    if (!read.found) {
        SaveSystem1::keepAside(read.errors.empty() ? "not a save record" : read.errors.front());
        return false;
    }
    for (const std::string& e : read.errors) std::fprintf(stderr, "vornik: save record: %s\n", e.c_str());
    record.toStatics();
    copyInto(AchievementRecorder::rd, rd);
    copyInto(AchievementRecorder::secrets, secrets);
    copyInto(DeathCount::death, death);
    vk::Log::debug("load");
    return true;
}

void MainMenu::Awake() {
    if (firstStartGame) firstStartGame = false;
    if (!Load()) Save();
}

void MainMenu::PlayGame() {
    Save();
    startRoutine(StartGame());
}

vk::Routine MainMenu::StartGame() {
    co_await vk::Wait(0.75);
    co_await vk::Wait(5.0);
    if (OPAlways) {
        vk::SceneManager::loadScene("OP");
    } else if (GlobalVar::FirstStartGame) {
        GlobalVar::FirstStartGame = false;
        Save();
        vk::SceneManager::loadScene("OP");
    } else {
        vk::SceneManager::loadScene("Scene0");
        GlobalVar::level = 13;
        GlobalVar::r = 0;
    }
}

void MainMenu::resetStatics() {
    OPAlways = false;
    lightOn = false;
    volumeIndex = 4;
    BrightnessIndex = 3;
    lightMultipler = 1.0f;
    firstStartGame = true;
}

namespace {
const bool registered = vk::registerComponent<MainMenu>("MainMenu", [](vk::TypeBuilder<MainMenu>& t) {
    t.operation("PlayGame", &MainMenu::PlayGame);
});
}  // namespace
