// Sprites by resource name: "sheet/frame" from .px sheets, the first frame by "sheet", pictures.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "tests/engine/RenderTestSupport.h"

namespace {

using vk::Resources;
using vk::Sprite;

// Sprites are loaded by name from small sheets and pictures that the tests write into the
// fixture's content folder, then checked for pixels, pivot and size. The failure tests look for
// the parts of the error message that lead an author to the mistake. One test goes full circle: it
// renders a scene, saves it as a picture and loads that as a sprite.
constexpr std::uint32_t kRed = 0xff0000ffu, kBlue = 0x0000ffffu, kWhite = 0xffffffffu;

class RenderSprite : public vktest::RenderFixture {};

TEST_F(RenderSprite, SheetAndFrameNamesPickTheFrame) {
    // The sheet lies in a subfolder, yet the cases load it as plain "lamp": the folder is not part
    // of the name. Frame "on" has no pivot of its own and takes the sheet's.
    write("sprites/props/lamp.px", R"(size 2 3
pivot 1 0
palette
  w #ffffff
  r #ff0000
end

frame on
ww
rr
ww

frame off pivot 0 2
..
..
rr
)");
    struct Case {
        const char* name;
        std::uint32_t topLeft, middleLeft;
        int pivotX, pivotY;
    };
    const Case cases[] = {
        {"lamp", kWhite, kRed, 1, 0},  // the sheet alone is its first frame
        {"lamp/on", kWhite, kRed, 1, 0},
        {"lamp/off", 0, 0, 0, 2},      // a frame's own pivot wins; '.' is transparent
    };
    for (const Case& c : cases) {
        std::string error;
        vk::AssetRef<Sprite> s = Resources::load<Sprite>(c.name, &error);
        ASSERT_TRUE(s) << c.name << ": " << error;
        // The checks below read through this pointer, so the test has to stop here if it is empty.
        ASSERT_TRUE(s->pixels);
        EXPECT_EQ(s->name, c.name);
        EXPECT_EQ(s->pixels->width, 2);
        EXPECT_EQ(s->pixels->height, 3);
        EXPECT_EQ(s->pixels->at(0, 0), c.topLeft) << c.name;
        EXPECT_EQ(s->pixels->at(0, 1), c.middleLeft) << c.name;
        EXPECT_EQ(s->pivotX, c.pivotX) << c.name;
        EXPECT_EQ(s->pivotY, c.pivotY) << c.name;
        // 32 art pixels make one unit, so a width of 2 is 0.0625 units.
        EXPECT_FLOAT_EQ(s->widthUnits(), 2.0f / 32);
    }
}

TEST_F(RenderSprite, MissingFramesAndBrokenSheetsSayWhy) {
    // The last row has three letters where the size line allows two. It is the seventh line of the
    // text, which is the number the message must give.
    write("sprites/broken.px", "size 2 1\npivot 0 0\npalette\n  w #ffffff\nend\nframe a\nwww\n");
    std::string error;
    EXPECT_FALSE(Resources::load<Sprite>("tiny/purple", &error));
    EXPECT_NE(error.find("tiny.px"), std::string::npos) << error;
    EXPECT_NE(error.find("\"purple\""), std::string::npos) << error;
    EXPECT_NE(error.find("rb, white"), std::string::npos) << "the message lists the frames there are: " << error;

    // Clearing the text keeps an earlier message from satisfying the next check.
    error.clear();
    EXPECT_FALSE(Resources::load<Sprite>("broken", &error));
    EXPECT_NE(error.find("broken.px:7"), std::string::npos) << "the parser's file and line: " << error;

    error.clear();
    EXPECT_FALSE(Resources::load<Sprite>("nothing", &error));
    EXPECT_NE(error.find("nothing"), std::string::npos) << error;
}

// The scene builder is called directly because the test needs its failure and its message. The
// searches are case-sensitive, so "Lamp" is not satisfied by the file name and "sprite" not by
// "SpriteRenderer": object and field must really be named.
TEST_F(RenderSprite, ScenesRefuseASpriteTheContentLacks) {
    std::string error;
    EXPECT_FALSE(vk::SceneFile::build(R"({"objects": [{"name": "Lamp", "components": [
        {"type": "SpriteRenderer", "sprite": "tiny/purple"}]}]})", "lamps.scene.json", error));
    EXPECT_NE(error.find("lamps.scene.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Lamp"), std::string::npos) << error;
    EXPECT_NE(error.find("sprite"), std::string::npos) << error;
}

// The picture is 64 x 36, so its centre pivot is (32, 18). The sprite's red half starts at column
// 32 and its blue half at column 34, and the top-left corner shows the white background.
TEST_F(RenderSprite, PicturesLoadAsOneFramePivotedAtTheirCentre) {
    // A screenshot of a red-and-blue sprite is a picture the loader must read back.
    build(R"({"objects": [
        {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 0.5,
         "backgroundColor": "#ffffff"}]},
        {"name": "S", "components": [{"type": "SpriteRenderer", "sprite": "tiny/rb"}]}]})");
    std::string error;
    ASSERT_TRUE(renderer->saveScreenshot((contentFolder() / "sprites" / "shot.png").string(), error)) << error;
    Resources::setRoots({contentFolder()});  // look at the folder afresh: it holds a new file
    vk::AssetRef<Sprite> s = Resources::load<Sprite>("shot", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->pixels->width, 64);
    EXPECT_EQ(s->pixels->height, 36);
    EXPECT_EQ(s->pivotX, 32);
    EXPECT_EQ(s->pivotY, 18);
    EXPECT_EQ(s->pixels->at(32, 16), kRed);
    EXPECT_EQ(s->pixels->at(34, 17), kBlue);
    EXPECT_EQ(s->pixels->at(0, 0), kWhite);
    // The plain name "shot" has just loaded, so it is the frame part that makes this fail.
    EXPECT_FALSE(Resources::load<Sprite>("shot/frame", &error)) << "a picture has no frames";
}

}  // namespace
