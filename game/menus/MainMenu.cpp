#include "game/menus/MainMenu.h"

#include <array>

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/menus/SaveData.h"
#include "game/menus/SaveSystem1.h"
#include "game/run/DeathCount.h"
#include "game/run/GlobalVar.h"

namespace {
const std::string kKey = "playerData";

/// Where a stored record's arrays are read: fresh ones, so that the entries a short record lacks
/// come out false and a long record's extra entries are dropped.
struct StoredArrays {
    std::array<bool, AchievementRecorder::kDeviantCount> rd{};
    std::array<bool, AchievementRecorder::kSecretCount> secrets{};
    std::array<bool, DeathCount::kSlots> death{};
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : "; ") + line;
    return all;
}
}  // namespace

void MainMenu::Save() {
    SaveData record = SaveData::fromStatics();
    SaveSystem1::Save(kKey, record);
    vk::Log::debug("save");
}

// Reads the stored record into the statics. A record that is not one at all is kept aside and
// the statics stay as they are. One with fields that cannot be read is taken as far as it can
// be, those fields keeping their values, and is kept aside too: the caller saves it whole again.
MainMenu::Stored MainMenu::Load() {
    std::optional<std::string> text = SaveSystem1::Load(kKey);
    if (!text) return Stored::None;
    StoredArrays arrays;
    SaveData record = SaveData::fromStatics();
    record.rd = arrays.rd, record.secrets = arrays.secrets, record.death = arrays.death;
    const vk::JsonReadResult read = vk::fromJson(*text, record);
    if (!read.found) {
        if (!read.errors.empty()) SaveSystem1::keepAside(joined(read.errors), "starting from the initial values");
        return Stored::None;
    }
    if (!read.errors.empty()) SaveSystem1::keepAside(joined(read.errors), "the rest of it was read");
    record.toStatics();
    AchievementRecorder::rd = arrays.rd;
    AchievementRecorder::secrets = arrays.secrets;
    DeathCount::death = arrays.death;
    vk::Log::debug("load");
    return read.errors.empty() ? Stored::Whole : Stored::Partly;
}

void MainMenu::Awake() {
    if (firstStartGame) firstStartGame = false;
    if (Load() != Stored::Whole) Save();
}

void MainMenu::Update() {
    if (!startgame) return;
    if (img) img->color = darkness;
    if (dark) darkness.a += kDarkPerSecond * vk::Time::deltaTime();
}

void MainMenu::PlayGame() {
    Save();
    for (vk::Ref<vk::GameObject>* hidden : {&BLight, &button1, &button2, &button3, &button4})
        if (*hidden) (*hidden)->setActive(false);
    titleLightoff = true;
    startRoutine(StartGame());
    startRoutine(ScreenDark());
    play(start1);
    play(start2);
}

// The first game of a process shows the opening, and so does every game with OPAlways; the
// others start on floor 13 at once. The load takes effect at the end of the frame, so the floor
// set after it is what the corridor sees.
vk::Routine MainMenu::StartGame() {
    co_await vk::Wait(kStartDelay);
    startgame = true;
    co_await vk::Wait(kSceneDelay);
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

vk::Routine MainMenu::ScreenDark() {
    if (screenDark) screenDark->setActive(true);
    co_await vk::Wait(kDarkDelay);
    dark = true;
}

void MainMenu::QuitGame() {
    play(start1);
    vk::Application::quit();
}

void MainMenu::Selected() { play(selected); }

void MainMenu::play(const vk::AssetRef<vk::AudioClip>& clip) {
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) source->PlayOneShot(clip);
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
    t.field("button1", &MainMenu::button1).field("button2", &MainMenu::button2);
    t.field("button3", &MainMenu::button3).field("button4", &MainMenu::button4);
    t.field("BLight", &MainMenu::BLight).field("screenDark", &MainMenu::screenDark);
    t.field("img", &MainMenu::img).field("darkness", &MainMenu::darkness);
    t.field("selected", &MainMenu::selected).field("start1", &MainMenu::start1).field("start2", &MainMenu::start2);
    t.operation("PlayGame", &MainMenu::PlayGame).operation("QuitGame", &MainMenu::QuitGame);
    t.operation("Selected", &MainMenu::Selected);
});
}  // namespace
