// Every deviant that changes how the floor looks must show: the corridor dressed by its id,
// looked at from one end to the other, differs from a normal floor seen the same way. (The
// deviants that only act when the player comes near or uses something are left to their own
// tests.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RunTestSupport.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLighting.h"
#include "game/player/CameraFollow.h"

namespace vktest {
namespace {

/// A change of brightness an attentive player sees in the dark corridor, out of 255.
constexpr double kVisibleStep = 8;
/// The smallest deviants (a torn mouth, a missing number plate) cover a few art pixels, each a
/// couple of screen pixels wide at 1280 x 720.
constexpr int kSmallestDeviant = 60;

/// Where the camera looks, across the corridor's length.
constexpr float kViews[] = {-13.1f, -8.0f, -3.0f, 2.0f, 7.0f, 12.0f, 13.1f};

/// Pictures of the floor from each view, the same number of frames after the load every time.
class CorridorViews : public CorridorFixture {
protected:
    std::vector<vk::PixelImage> look(int r) {
        vk::Random::seed(1);
        onFloor(5, r);
        start("Scene0");
        frames(3);
        vk::GameObject* camera = objectAt("Main Camera");
        camera->getComponent<CameraFollow>()->setEnabled(false);
        // The film grain differs from frame to frame; the comparison is of what the floor holds.
        objectAt("Lighting")->getComponent<vk::SceneLighting>()->grain = 0;
        std::vector<vk::PixelImage> pictures;
        for (float x : kViews) {
            vk::Vec3 at = camera->transform().position();
            camera->transform().setPosition({x, at.y, at.z});
            vk::RenderSystem* render = vk::RenderSystem::find();
            render->drawFrame();
            pictures.push_back(render->capture());
        }
        return pictures;
    }

    /// Pixels whose brightness differs visibly between two pictures of the same size (the
    /// corridor is dark: a shade in the shadows differs by little more than this).
    static int changed(const vk::PixelImage& a, const vk::PixelImage& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            auto luma = [](std::uint32_t p) {
                return 0.2126 * double(p >> 24) + 0.7152 * double((p >> 16) & 255) + 0.0722 * double((p >> 8) & 255);
            };
            if (std::abs(luma(a.rgba[i]) - luma(b.rgba[i])) > kVisibleStep) ++count;
        }
        return count;
    }
};

// Ids whose floor looks like a normal one until the player acts: the guards who turn their heads
// (14, 15), door 3 that swings open (18), the blinking lamp caught lit (29), the relayed ghost
// (36), the men's toilet that leads elsewhere (45); and 17, whose floor is another scene. The
// crying girl (20) shows only as the player nears, but her bench is gone from the start.
const std::vector<int> kLooksNormalAtFirst = {14, 15, 17, 18, 29, 36, 45};

TEST_F(CorridorViews, EveryDeviantThatChangesTheLookOfTheFloorShowsFromSomeView) {
    const std::vector<vk::PixelImage> normal = look(0);
    ASSERT_EQ(normal.size(), std::size(kViews));
    ASSERT_GT(normal.front().width, 0) << "nothing was drawn";
    EXPECT_EQ(changed(look(0)[3], normal[3]), 0) << "two looks at a normal floor differ";
    for (int r = 11; r <= 45; ++r) {
        if (std::find(kLooksNormalAtFirst.begin(), kLooksNormalAtFirst.end(), r) != kLooksNormalAtFirst.end()) continue;
        const std::vector<vk::PixelImage> deviant = look(r);
        int most = 0;
        for (std::size_t v = 0; v < deviant.size(); ++v) most = std::max(most, changed(deviant[v], normal[v]));
        EXPECT_GT(most, kSmallestDeviant) << "deviant " << r << " looks like a normal floor";
    }
}

}  // namespace
}  // namespace vktest
