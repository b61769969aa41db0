#pragma once
// The main menu as a player meets it: the real scene after the first one, scripted keys and
// touches, and what the menu's own audio source plays.
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/UiRect.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/achievements/Secrets_Unlock.h"
#include "game/audio/VolumeController.h"
#include "game/gallery/Title_Achievement.h"
#include "game/menus/LightnessController.h"
#include "game/menus/MainMenu.h"
#include "game/run/GlobalVar.h"
#include "support/GameFixture.h"
#include "RunTestSupport.h"

namespace vktest {

class MainMenuFixture : public GameFixture {
protected:
    /// The main menu, settled on its home page.
    void openMenu() {
        start("MainMenu");
        frames(2);
    }
    /// The main menu, past the moment when a just-opened menu ignores submit.
    void openMenuTakingPresses() {
        openMenu();
        waitOutSubmitGrace();
    }
    static MainMenu& menu() { return *objectAt("Canvas")->getComponent<MainMenu>(); }
    static std::string selectedName() {
        vk::GameObject* s = selected();
        return s ? s->name : "";
    }
    static bool shown(std::string_view path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    /// A finger down and up on the centre of an interface object.
    void touch(std::string_view path) {
        vk::InterfaceSystem& ui = *engine.get<vk::InterfaceSystem>();
        ui.layout();
        vk::GameObject* o = objectAt(path);
        ASSERT_NE(o, nullptr) << path;
        const vk::Vec2 at = vk::screenRectOf(*o).center();
        ui.pointerDown(0, at);
        frames(1);
        ui.pointerUp(0, at);
        frames(1);
    }
    /// How many of the menu's own source's voices play `clip` (the click of a button by default).
    static int menuVoices(std::string_view clip = "UiClick") {
        vk::AudioSystem* audio = vk::AudioSystem::find();
        const vk::AudioSource* source = objectAt("Canvas")->getComponent<vk::AudioSource>();
        int n = 0;
        if (audio)
            for (const vk::AudioSystem::Voice& v : audio->voices()) n += v.source == source && v.clip.name() == clip;
        return n;
    }
    /// World position of a scene object.
    static vk::Vec3 at(std::string_view path) { return objectAt(path)->transform().position(); }
};

}  // namespace vktest
