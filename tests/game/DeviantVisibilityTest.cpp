// Every deviant that changes how the floor looks must show: the corridor dressed by its id,
// looked at from one end to the other, differs from a normal floor seen the same way. (The
// deviants that only act when the player comes near or uses something are left to their own
// tests.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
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

/// A change a player notices in passing, not only one that shows when looked for: a step of
/// brightness twice the visible one, over as many screen pixels as a hand-sized prop covers.
constexpr double kClearStep = 2 * kVisibleStep;
constexpr int kClearlyVisible = 150;

/// Pictures of the floor from each view, the same number of frames after the load every time.
class CorridorViews : public CorridorFixture {
protected:
    /// With `passedAt`, the player first walks that far down the corridor and stands at
    /// `standAt`, so what happens behind a player who passed shows; `hidden` is an object
    /// taken out of the picture.
    std::vector<vk::PixelImage> look(int r, float passedAt = 0, float standAt = 0, const char* hidden = nullptr) {
        vk::Random::seed(1);
        onFloor(5, r);
        start("Scene0");
        frames(3);
        if (hidden) objectAt(hidden)->setActive(false);
        if (passedAt != 0) {
            placePlayer(passedAt);
            frames(3);
            placePlayer(standAt);
            frames(30);
        }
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
    static int changed(const vk::PixelImage& a, const vk::PixelImage& b, double step = kVisibleStep) {
        int count = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            auto luma = [](std::uint32_t p) {
                return 0.2126 * double(p >> 24) + 0.7152 * double((p >> 16) & 255) + 0.0722 * double((p >> 8) & 255);
            };
            if (std::abs(luma(a.rgba[i]) - luma(b.rgba[i])) > step) ++count;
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

// The deviants a player walking the corridor misses most easily hold a margin: the torn mouth of
// the guard reading in the booth (16), the doll on the floor in the dark stretch by the plant
// (21), the earth of the plant gone, over and above the plant's absence (25), and the common
// guard who turned to watch the player go by (15, seen from a few steps past his booth).
struct Marginal {
    int r;
    float passedAt = 0, standAt = 0;
    int against = 0;                 ///< the floor compared with
    const char* hidden = nullptr;  ///< an object taken out of that floor's picture
};
void PrintTo(const Marginal& m, std::ostream* os) { *os << "id " << m.r; }

class EasilyMissed : public CorridorViews, public ::testing::WithParamInterface<Marginal> {};

TEST_P(EasilyMissed, ShowsClearly) {
    const Marginal& m = GetParam();
    const std::vector<vk::PixelImage> normal = look(m.against, m.passedAt, m.standAt, m.hidden);
    const std::vector<vk::PixelImage> deviant = look(m.r, m.passedAt, m.standAt);
    int most = 0;
    for (std::size_t v = 0; v < deviant.size(); ++v) most = std::max(most, changed(deviant[v], normal[v], kClearStep));
    EXPECT_GT(most, kClearlyVisible) << "deviant " << m.r << " is easily missed";
}
INSTANTIATE_TEST_SUITE_P(Deviants, EasilyMissed,
                         ::testing::Values(Marginal{16}, Marginal{21},
                                           Marginal{25, 0, 0, 25, "Deviants/a25/Deviant25/Soil"},
                                           Marginal{15, 2.0f, 4.5f}),
                         [](const auto& test) { return "Id" + std::to_string(test.param.r); });

}  // namespace
}  // namespace vktest
