#include "game/menus/MainMenu.h"

#include <algorithm>
#include <array>

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/audio/VolumeController.h"
#include "game/gallery/AchievementController.h"
#include "game/localisation/StartLanguage.h"
#include "game/menus/LightnessController.h"
#include "game/menus/SaveData.h"
#include "game/menus/SaveSystem1.h"
#include "game/run/DeathCount.h"
#include "game/run/GlobalVar.h"

namespace {
const std::string kKey = "playerData";

/// Moves a board straight towards its anchor, never past it, on the plane z = 0.
void slide(vk::GameObject* board, vk::GameObject* anchor, float step) {
    if (!board || !anchor) return;
    const vk::Vec3 from = board->transform().position(), to = anchor->transform().position();
    board->transform().setPosition(vk::Vec3::moveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, step));
}


/// The first few problems on one line; a record with thousands of stray keys stays one short line.
std::string joined(const std::vector<std::string>& lines) {
    constexpr std::size_t kShown = 6;
    std::string all;
    for (std::size_t i = 0; i < std::min(lines.size(), kShown); ++i) all += (i ? "; " : "") + lines[i];
    if (lines.size() > kShown) all += "; and " + std::to_string(lines.size() - kShown) + " more";
    return all;
}
/// Moves a stepped setting one pip up (+1) or down (-1) within 0 … top; false at a bound.
template <class T>
bool stepPip(int& index, T& value, T step, int direction, int top = MainMenu::kTopIndex) {
    const int next = index + direction;
    if (next < 0 || next > top) return false;
    index = next;
    value += step * static_cast<T>(direction);
    return true;
}
}  // namespace

void MainMenu::Save() {
    SaveData record = SaveData::fromStatics();
    SaveSystem1::Save(kKey, record);
    vk::Log::debug("save");
}

// Reads the stored record into the statics. A record that is not one at all is kept aside and
// the statics stay as they are. One that is not exactly whole (a key missing or unknown, a value
// of the wrong type or out of range) is taken as far as it can be and kept aside too, before
// anything is saved over it: the caller then saves it whole again.
MainMenu::Stored MainMenu::Load() {
    std::optional<std::string> text = SaveSystem1::Load(kKey);
    if (!text) return Stored::None;
    StoredRecord stored;
    const SaveRecordRead read = readSaveRecord(*text, stored);
    if (!read.found) {
        if (!read.problems.empty()) SaveSystem1::keepAside(joined(read.problems), "starting from the initial values");
        return Stored::None;
    }
    if (!read.whole()) SaveSystem1::keepAside(joined(read.problems), "the rest of it was read");
    stored.data.toStatics();
    AchievementRecorder::rd = stored.rd;
    AchievementRecorder::secrets = stored.secrets;
    DeathCount::death = stored.death;
    vk::Log::debug("load");
    return read.whole() ? Stored::Whole : Stored::Partly;
}

// The record is read once a process, at the first start. The statics then hold the session's
// settings and records, newer than the file whenever a save was missed or failed, so every later
// start saves them instead of reading the file back over them.
void MainMenu::Awake() {
    const bool firstStart = firstStartGame;
    firstStartGame = false;
    if (!firstStart) {
        Save();
        return;
    }
    const Stored stored = Load();
    StartLanguage::recordRead(stored != Stored::None);
    if (stored != Stored::Whole) Save();
}

// Before the first frame: the gallery is laid out and the title's lights gathered.
void MainMenu::Start() {
    if (b2)
        if (auto* gallery = b2->getComponent<AchievementController>()) gallery->B2Start();
    for (vk::GameObject* o : vk::GameObject::findGameObjectsWithTag("B2Light")) B2Lights.emplace_back(o);
    for (vk::GameObject* o : vk::GameObject::findGameObjectsWithTag("B3Light")) B3Lights.emplace_back(o);
}

void MainMenu::Update() {
    vk::Camera* camera = mainCamera ? mainCamera->getComponent<vk::Camera>() : nullptr;
    if (camera) camera->orthographicSize = zoom;
    if (!startgame)
        layOutPage();
    else
        runStartTransition();
}

void MainMenu::layOutPage() {
    const float dt = vk::Time::deltaTime();
    vk::GameObject *p1 = b1p1.get(), *p2 = b2p1.get(), *p3 = b3p1.get(), *pb = bbp1.get();
    vk::GameObject* first = button1.get();
    if (achievement) {
        p1 = b1p2.get(), p2 = b2p2.get(), p3 = b3p2.get(), pb = bbp2.get(), first = bBack.get();
    } else if (setting) {
        p1 = b1p3.get(), p2 = b2p3.get(), p3 = b3p3.get(), pb = bbp2.get(), first = buttonVup.get();
    }
    slide(b1.get(), p1, 0.5f * moveSpeed * dt);
    slide(b2.get(), p2, moveSpeed * dt);
    slide(b3.get(), p3, moveSpeed * dt);
    slide(bBack.get(), pb, 0.1f * moveSpeed * dt);
    vk::EventSystem* events = eventSystem ? eventSystem->getComponent<vk::EventSystem>() : vk::EventSystem::current();
    if (events) events->setFirstSelectedGameObject(first);
    if (!achievement && !setting && !titleLightoff) {
        for (auto* home : homeButtons()) vk::show(*home, true);
        vk::show(button5, false);
        showSettingsButtons(false);
        vk::show(AchievementInfo, false);
    }
}

// The title zooms in while the boards drift away and the screen goes dark.
void MainMenu::runStartTransition() {
    const float dt = vk::Time::deltaTime();
    zoom = std::clamp(zoom, 0.2f, 6.0f);
    zoom -= 0.96f * dt;
    if (mainCamera) {
        vk::Transform& t = mainCamera->transform();
        t.setPosition(vk::Vec3::moveTowards(t.position(), {-2.0f, 2.4f, -10.0f}, startGameSpeed * dt));
    }
    auto drift = [dt](const vk::Ref<vk::GameObject>& board, float dx, float dy) {
        if (!board) return;
        const vk::Vec3 p = board->transform().position();
        board->transform().setPosition({p.x + dx * dt, p.y + dy * dt, 0});
    };
    drift(bBack, 0, -0.6f);
    drift(b2, 0.8f, 0.2f);
    drift(b3, -0.8f, 0.2f);
    if (img) img->color = darkness;
    if (dark) darkness.a += kDarkPerSecond * dt;
}

void MainMenu::showSettingsButtons(bool shown) {
    for (auto* b : {&buttonVup, &buttonVdown, &buttonBup, &buttonBdown, &buttonOP, &buttonLightOn, &buttonLanguage})
        vk::show(*b, shown);
}

void MainMenu::select(vk::GameObject* object) {
    if (vk::EventSystem* events = vk::EventSystem::current()) events->setSelectedGameObject(object);
}

void MainMenu::PlayGame() {
    Save();
    if (BLight) BLight->setActive(false);
    for (vk::Ref<vk::GameObject>* hidden : homeButtons())
        if (*hidden) (*hidden)->setActive(false);
    titleLightoff = true;
    for (const auto& light : B2Lights) vk::show(light, false);
    for (const auto& light : B3Lights) vk::show(light, false);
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

void MainMenu::Achievement() {
    achievement = true;
    setting = false;
    for (auto* home : homeButtons()) vk::show(*home, false);
    vk::show(button5, true);
    play(start1);
    select(button5.get());
    startRoutine(AchievementInf());
    // An interstitial advert was shown here; this build has no advert service.
}

vk::Routine MainMenu::AchievementInf() {
    co_await vk::Wait(kPageDelay);
    vk::show(AchievementInfo, true);
}

void MainMenu::Setting() {
    achievement = false;
    setting = true;
    for (auto* home : homeButtons()) vk::show(*home, false);
    vk::show(button5, true);
    // The back button holds the selection until the rows show, so Escape leaves from the first frame.
    select(button5.get());
    play(start1);
    startRoutine(Options());
    // An interstitial advert was shown here; this build has no advert service.
}

vk::Routine MainMenu::Options() {
    co_await vk::Wait(kPageDelay);
    showSettingsButtons(true);
    select(buttonVup.get());
}

// A page's routine still waiting would show its buttons over the home page.
void MainMenu::Back() {
    achievement = false;
    setting = false;
    stopAllRoutines();
    vk::show(AchievementInfo, false);
    select(button1.get());
    play(start1);
}

// The four pip buttons: a pip within 0 … kTopIndex moves the setting by its step, with the click;
// every press saves, changed or not.
void MainMenu::Vup() { stepped(stepPip(volumeIndex, VolumeController::volume, static_cast<int>(kVolumeStep), +1)); }
void MainMenu::Vdown() { stepped(stepPip(volumeIndex, VolumeController::volume, static_cast<int>(kVolumeStep), -1)); }
void MainMenu::Bup() { stepped(stepPip(BrightnessIndex, LightnessController::brightness, kBrightnessStep, +1)); }
void MainMenu::Bdown() { stepped(stepPip(BrightnessIndex, LightnessController::brightness, kBrightnessStep, -1)); }

void MainMenu::stepped(bool changed) {
    if (changed) play(start1);
    Save();
}

void MainMenu::OP() {
    play(start1);
    OPAlways = !OPAlways;
    Save();
}

void MainMenu::LightOn() {
    play(start1);
    lightOn = !lightOn;
    lightMultipler = lightOn ? kLightOnMultiplier : 1.0f;
    Save();
}

void MainMenu::LanguageSwitch() {
    play(start1);
    GlobalVar::languageMode = GlobalVar::languageMode >= 3 ? 0 : GlobalVar::languageMode + 1;
    StartLanguage::chosen();
    Save();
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
    volumeIndex = kInitialVolumeIndex;
    BrightnessIndex = kInitialBrightnessIndex;
    lightMultipler = 1.0f;
    firstStartGame = true;
}

namespace {
const bool registered = vk::registerComponent<MainMenu>("MainMenu", [](vk::TypeBuilder<MainMenu>& t) {
    t.field("mainCamera", &MainMenu::mainCamera).field("eventSystem", &MainMenu::eventSystem);
    t.field("button1", &MainMenu::button1).field("button2", &MainMenu::button2);
    t.field("button3", &MainMenu::button3).field("button4", &MainMenu::button4);
    t.field("buttonOptions", &MainMenu::buttonOptions);
    t.field("button5", &MainMenu::button5);
    t.field("buttonVup", &MainMenu::buttonVup).field("buttonVdown", &MainMenu::buttonVdown);
    t.field("buttonBup", &MainMenu::buttonBup).field("buttonBdown", &MainMenu::buttonBdown);
    t.field("buttonOP", &MainMenu::buttonOP).field("buttonLightOn", &MainMenu::buttonLightOn);
    t.field("buttonLanguage", &MainMenu::buttonLanguage);
    t.field("bBack", &MainMenu::bBack).field("b1", &MainMenu::b1).field("b2", &MainMenu::b2).field("b3", &MainMenu::b3);
    t.field("b1p1", &MainMenu::b1p1).field("b1p2", &MainMenu::b1p2).field("b1p3", &MainMenu::b1p3);
    t.field("b2p1", &MainMenu::b2p1).field("b2p2", &MainMenu::b2p2).field("b2p3", &MainMenu::b2p3);
    t.field("b3p1", &MainMenu::b3p1).field("b3p2", &MainMenu::b3p2).field("b3p3", &MainMenu::b3p3);
    t.field("bbp1", &MainMenu::bbp1).field("bbp2", &MainMenu::bbp2);
    t.field("AchievementInfo", &MainMenu::AchievementInfo);
    t.field("startGameSpeed", &MainMenu::startGameSpeed).field("moveSpeed", &MainMenu::moveSpeed);
    t.field("BLight", &MainMenu::BLight).field("screenDark", &MainMenu::screenDark);
    t.field("img", &MainMenu::img).field("darkness", &MainMenu::darkness);
    t.field("selected", &MainMenu::selected).field("start1", &MainMenu::start1).field("start2", &MainMenu::start2);
    t.operation("PlayGame", &MainMenu::PlayGame).operation("QuitGame", &MainMenu::QuitGame);
    t.operation("Selected", &MainMenu::Selected);
    t.operation("Achievement", &MainMenu::Achievement).operation("Setting", &MainMenu::Setting);
    t.operation("Back", &MainMenu::Back);
    t.operation("Vup", &MainMenu::Vup).operation("Vdown", &MainMenu::Vdown);
    t.operation("Bup", &MainMenu::Bup).operation("Bdown", &MainMenu::Bdown);
    t.operation("OP", &MainMenu::OP).operation("LightOn", &MainMenu::LightOn);
    t.operation("LanguageSwitch", &MainMenu::LanguageSwitch);
});
}  // namespace
