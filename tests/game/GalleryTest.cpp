// The achievement page: the gallery shows the pictures of the records as the menu starts, lays a
// button over each shown picture for touch, keyboard and gamepad, shows the selected one's
// panel, and awards the all-deviants secret half a second after the menu starts. Also the
// world's objects that depend on a secret, and the glint of a decoration.
#include <algorithm>
#include <string>
#include <vector>

#include "EndOfRunTestSupport.h"
#include "MainMenuTestSupport.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/gallery/SecretDecorations.h"

namespace {

using vktest::logged;
using vktest::objectAt;

// Pictures (b2/d, b2/s) stand in the world and their buttons (Bd, Bs, and BHs for a secret not yet
// earned) on the canvas, numbered alike from 1. The helpers compare the two sides and read which
// panel is on show. Record entries count from 0, so entry 8 belongs to d9 and Bd9.
class Gallery : public vktest::MainMenuFixture {
protected:
    /// The main menu with these records already held (as after a winning run).
    void openWith(const std::vector<int>& deviantEntries, const std::vector<int>& secretEntries) {
        // The flag and the records must be set before the menu opens, because the gallery reads
        // them as the menu starts. An entry out of range throws from at() instead of writing past
        // the array.
        AchievementRecorder::firstStartGame = false;  // the first scene's recorder keeps them
        for (int i : deviantEntries) AchievementRecorder::rd.at(static_cast<std::size_t>(i)) = true;
        for (int i : secretEntries) AchievementRecorder::secrets.at(static_cast<std::size_t>(i)) = true;
        openMenu();
    }
    void openPage() {
        menu().Achievement();
        seconds(1);
    }
    // Counts the names prefix1 to prefixN that are shown, so 0 means none and count means all.
    static int shownOf(const char* prefix, int count) {
        int n = 0;
        for (int k = 1; k <= count; ++k) n += shown(std::string(prefix) + std::to_string(k));
        return n;
    }
    /// The information panels on show, by name.
    static std::vector<std::string> panelsShown() {
        std::vector<std::string> names;
        // Only direct children count, and activeInHierarchy leaves out a panel whose own flag is
        // on but whose parent is hidden.
        for (vk::Transform* p : objectAt("Canvas/AchievementInfo/Panels")->transform().children())
            if (p->gameObject().activeInHierarchy()) names.push_back(p->gameObject().name);
        return names;
    }
    static bool infoFrameShown() {
        // The frame is an Image on the parent of the panels, so it is switched by the component's
        // enabled flag and not by the object's active flag.
        return objectAt("Canvas/AchievementInfo/Panels")->getComponent<vk::Image>()->enabled();
    }
    // Turns a world position into screen coordinates so that it can be compared with a canvas
    // button. The result depends on where the camera is at the call, so call it with the page
    // open.
    static vk::Vec3 screenPointOf(const std::string& path) { return vk::Camera::main()->worldToScreenPoint(at(path)); }
};

TEST_F(Gallery, WithoutARecordOnlyTheUnfoundSecretsCanBeSelected) {
    openWith({}, {});
    openPage();
    EXPECT_EQ(shownOf("b2/d", 35) + shownOf("b2/s", 6), 0);
    EXPECT_EQ(shownOf("Canvas/AchievementInfo/Bd", 35) + shownOf("Canvas/AchievementInfo/Bs", 6), 0);
    EXPECT_EQ(shownOf("Canvas/AchievementInfo/BHs", 6), 6);
    EXPECT_TRUE(panelsShown().empty());
    EXPECT_FALSE(infoFrameShown());

    EXPECT_EQ(selectedName(), "Back");
    tap("<Keyboard>/upArrow");
    // Which of the six is selected first is left open, so the panel's name is derived from the
    // button's: BHs3 loses its first two letters and gains an h, giving hs3.
    ASSERT_EQ(selectedName().substr(0, 3), "BHs");
    EXPECT_EQ(panelsShown(), std::vector<std::string>{"h" + selectedName().substr(2)});
    EXPECT_TRUE(infoFrameShown());
    tap("<Keyboard>/downArrow");
    EXPECT_EQ(selectedName(), "Back");
    EXPECT_TRUE(panelsShown().empty());
    EXPECT_FALSE(infoFrameShown());
}

TEST_F(Gallery, ShowsTheRecordedPicturesWithTheirButtonsOverThem) {
    // Entries 0, 8 and 34 are pictures 1, 9 and 35; secrets 0 and 4 are pictures 1 and 5.
    const std::vector<int> deviants{0, 8, 34}, secrets{0, 4};
    openWith(deviants, secrets);
    // Read before the page opens, to show later that opening it did not move this button.
    const vk::Vec3 lastSecretButton = at("Canvas/AchievementInfo/BHs6");
    openPage();
    for (int k = 1; k <= 35; ++k) {
        const bool recorded = k == 1 || k == 9 || k == 35;
        const std::string n = std::to_string(k);
        EXPECT_EQ(shown("b2/d" + n), recorded) << k;
        EXPECT_EQ(shown("Canvas/AchievementInfo/Bd" + n), recorded) << k;
        if (!recorded) continue;
        const vk::Vec3 button = at("Canvas/AchievementInfo/Bd" + n), picture = screenPointOf("b2/d" + n);
        EXPECT_NEAR(button.x, picture.x, 1e-3) << k;
        EXPECT_NEAR(button.y, picture.y, 1e-3) << k;
    }
    for (int k = 1; k <= 6; ++k) {
        const bool earned = k == 1 || k == 5;
        const std::string n = std::to_string(k);
        EXPECT_EQ(shown("b2/s" + n), earned) << k;
        EXPECT_EQ(shown("Canvas/AchievementInfo/Bs" + n), earned) << k;
        EXPECT_EQ(shown("Canvas/AchievementInfo/BHs" + n), !earned) << k;
        // The sixth button is not laid over its picture, so it is left out here and checked after
        // the loop.
        if (k == 6) continue;
        // An earned secret has its Bs button over the picture, an unearned one its BHs button in
        // the same place. Only x is compared for secrets.
        const vk::Vec3 button = at("Canvas/AchievementInfo/" + std::string(earned ? "Bs" : "BHs") + n);
        EXPECT_NEAR(button.x, screenPointOf("b2/s" + n).x, 1e-3) << k;
    }
    EXPECT_EQ(at("Canvas/AchievementInfo/BHs6").x, lastSecretButton.x) << "the last secret's button stays put";
    EXPECT_EQ(at("Canvas/AchievementInfo/BHs6").y, lastSecretButton.y);

    // A touch on a picture selects it and shows its panel, and only that one.
    touch("Canvas/AchievementInfo/Bd9");
    EXPECT_EQ(selectedName(), "Bd9");
    EXPECT_EQ(panelsShown(), std::vector<std::string>{"d9"});
    touch("Canvas/AchievementInfo/Bs5");
    EXPECT_EQ(panelsShown(), std::vector<std::string>{"s5"});
    // The mouse only hovering over a picture does the same.
    vk::InterfaceSystem& ui = *engine.get<vk::InterfaceSystem>();
    // The pointer moves without a press; the frame after it lets the interface react.
    ui.pointerMove(vk::kMouseLeftPointer, vk::screenRectOf(*objectAt("Canvas/AchievementInfo/Bd35")).center());
    frames(1);
    EXPECT_EQ(selectedName(), "Bd35");
    EXPECT_EQ(panelsShown(), std::vector<std::string>{"d35"});

    // Back home: the layer and its buttons go.
    menu().Back();
    frames(1);
    EXPECT_EQ(shownOf("Canvas/AchievementInfo/Bd", 35), 0);
    // activeSelf reads the button's own flag, so hiding only the layer above it would not pass.
    EXPECT_FALSE(objectAt("Canvas/AchievementInfo/Bd9")->activeSelf());
}

TEST_F(Gallery, TheKeyboardWalksTheWholeGridOnePanelAtATime) {
    std::vector<int> all;
    for (int i = 0; i < 35; ++i) all.push_back(i);
    openWith(all, {0, 1, 2, 3, 4, 5});
    openPage();
    tap("<Keyboard>/upArrow");
    // Nine presses up and eight to the left are more than the five rows and seven columns, so the
    // surplus must stop at the edge and not wrap round.
    for (int i = 0; i < 8; ++i) tap("<Keyboard>/upArrow");
    for (int i = 0; i < 8; ++i) tap("<Keyboard>/leftArrow");
    EXPECT_EQ(selectedName(), "Bd1") << "the top left corner";
    std::vector<std::string> visited;
    // The walk snakes: even rows go right, odd rows left, and one press down joins them. Each row
    // takes six sideways steps for its seven pictures, the seventh being noted after the inner
    // loop.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            visited.push_back(selectedName());
            tap(row % 2 == 0 ? "<Keyboard>/rightArrow" : "<Keyboard>/leftArrow");
            // Checked after the step, so it concerns the picture just reached. It must be an
            // ASSERT because the next line reads the first element; there Bd9 without its B gives
            // d9.
            ASSERT_EQ(panelsShown().size(), 1u) << selectedName();
            EXPECT_EQ(panelsShown()[0], selectedName().substr(1));
        }
        visited.push_back(selectedName());
        tap("<Keyboard>/downArrow");
    }
    EXPECT_EQ(visited.size(), 35u);
    // std::unique drops only neighbouring duplicates, so the names must be sorted first. An
    // unchanged end then proves that all 35 differ.
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(std::unique(visited.begin(), visited.end()), visited.end()) << "every deviant once";
    EXPECT_EQ(selectedName().substr(0, 2), "Bs") << "below the grid, the secrets";
}

TEST_F(Gallery, RecordingEveryDeviantAwardsTheLastSecretHalfASecondAfterTheMenuStartsOnce) {
    std::vector<int> all;
    for (int i = 0; i < 35; ++i) all.push_back(i);
    openWith(all, {});
    // Taken after the menu opened and before the award, so the difference below is the award's own
    // save.
    const int saves = logged("save");
    // The checks at 0.4 s and 0.6 s lie on either side of the half second.
    seconds(0.4);
    EXPECT_FALSE(AchievementRecorder::secrets[5]);
    seconds(0.2);
    EXPECT_TRUE(AchievementRecorder::secrets[5]);
    EXPECT_EQ(logged("save"), saves + 1);
    EXPECT_GT(Secrets_Unlock::a, 0.6f);
    EXPECT_TRUE(shown("Overlays/Secret6"));
    openPage();
    EXPECT_FALSE(shown("b2/s6")) << "the picture waits for the menu's next load";

    // The new menu starts with the secret already held. Waiting a full second goes well past the
    // award's delay, so a repeated award would show up as another save.
    vk::SceneManager::loadScene("MainMenu");
    frames(2);
    const int savesAgain = logged("save");
    seconds(1);
    EXPECT_EQ(logged("save"), savesAgain) << "earned once";
    EXPECT_FALSE(shown("Overlays/Secret6"));
    EXPECT_TRUE(shown("b2/s6"));
}

// Objects that depend on a secret: kept at scene start only once it is earned; the start
// button's s3 swaps to its bloodied variant when next shown; a decoration glints at each
// approach.
TEST_F(Gallery, SecretDecorationsFollowTheirSecretsAndGlintAtEachApproach) {
    AchievementRecorder::firstStartGame = false;
    // Entries 1 and 4 are set, so Doll and Shoe must stay while Clock and Plaque, tied to entries
    // 3 and 5, must go.
    AchievementRecorder::secrets = {false, true, false, false, true, false};
    start("Consent");
    std::string error;
    ASSERT_TRUE(vk::SceneFile::build(R"({"objects": [
      {"name": "Doll", "components": [{"type": "s2"}]},
      {"name": "Clock", "components": [{"type": "s4"}]},
      {"name": "Shoe", "components": [{"type": "s5"}]},
      {"name": "Plaque", "components": [{"type": "s6"}]},
      {"name": "Start", "active": false, "components": [{"type": "s3", "button1": "Start/Plain", "button2": "Start/Bloodied"}],
       "children": [{"name": "Plain"}, {"name": "Bloodied"}]},
      {"name": "Frame", "position": [5, 0, 0], "components": [
        {"type": "BoxCollider2D", "size": [1, 2], "isTrigger": true},
        {"type": "Secrets_ShiningControl", "shining": "Frame/Glint"}],
       "children": [{"name": "Glint", "active": false, "components": [{"type": "Secrets_Shining"}]}]},
      {"name": "Walker", "tag": "Player", "position": [0, 0, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.5, 1]}]}
    ]})", "decorations.scene.json", error)) << error;
    frames(1);
    EXPECT_TRUE(shown("Doll"));
    EXPECT_FALSE(objectAt("Clock")->activeSelf());
    EXPECT_TRUE(shown("Shoe"));
    EXPECT_FALSE(objectAt("Plaque")->activeSelf());

    // The secret is set after the scene was built but before Start is first shown. No frame runs
    // before the checks, so the swap must happen within setActive itself.
    AchievementRecorder::secrets[2] = true;
    objectAt("Start")->setActive(true);
    EXPECT_FALSE(objectAt("Start/Plain")->activeSelf());
    EXPECT_TRUE(objectAt("Start/Bloodied")->activeSelf());

    auto walkTo = [&](float x) {
        // Setting the position jumps the walker there; the three frames give the physics time to
        // report entering or leaving the zone.
        objectAt("Walker")->transform().setPosition({x, 0, 0});
        frames(3);
    };
    walkTo(5);
    EXPECT_TRUE(shown("Frame/Glint"));
    // The glint has to be ended by hand here, otherwise its still being shown could not be told
    // from a repeat.
    objectAt("Frame/Glint")->getComponent<Secrets_Shining>()->Stop();  // its animation's last frame
    // The zone spans x 4.5 to 5.5, and the walker, 0.5 wide, covers 4.95 to 5.45 here, so it never
    // left. The move to 0 below does leave, which makes the next entry a new approach.
    walkTo(5.2f);
    EXPECT_FALSE(shown("Frame/Glint")) << "standing in the zone does not repeat it";
    walkTo(0);
    walkTo(5);
    EXPECT_TRUE(shown("Frame/Glint")) << "a second approach glints again";
}

}  // namespace
