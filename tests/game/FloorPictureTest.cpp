// The floors look as they did: pictures of a few lit floors, drawn in software the way a window
// without a GPU draws them, against reference pictures kept in tests/data/renders. Changes made
// for speed must keep the picture; a change that means to alter the look writes new references
// with VORNIK_UPDATE_RENDERS=1 and shows them in review.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "RunTestSupport.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/player/CameraFollow.h"

namespace vktest {
namespace {

/// A channel may differ by this much (rounding in a blend done another way)...
constexpr int kChannelTolerance = 2;
/// ...and this share of the pixels by more (an edge of a shape a texel off).
constexpr double kOddPixelShare = 0.001;

struct FloorView {
    const char* name;
    const char* scene;
    int level, r;   ///< the floor and its deviant id
    float cameraX;  ///< where the camera looks along the corridor
};

const FloorView kViews[] = {
    {"Scene0FromTheLeftEnd", "Scene0", 13, 0, -13.1f},
    {"Scene0InTheMiddle", "Scene0", 13, 0, 0.0f},
    {"Scene0FromTheRightEnd", "Scene0", 5, 0, 13.1f},
    {"Scene1", "Scene1", 5, 0, 0.0f},
    {"Scene3", "Scene3", 5, 0, 0.0f},
};

/// The world at its own pixel size: every art pixel is a square of `zoom` screen pixels.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

Picture artPixels(const vk::PixelImage& screen, int zoom) {
    Picture p{screen.width / zoom, screen.height / zoom, {}};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t rgba = screen.rgba[static_cast<std::size_t>(y * zoom * screen.width + x * zoom)];
            p.argb.push_back(0xff000000u | (rgba >> 8));
        }
    return p;
}

std::string referenceFile(const FloorView& v) { return std::string(VORNIK_TEST_DATA) + "/renders/" + v.name + ".png"; }

bool save(const Picture& p, const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(p.argb.data()), p.width, p.height, 32,
                                                        p.width * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

Picture load(const std::string& file) {
    Picture p;
    SDL_Surface* read = IMG_Load(file.c_str());
    SDL_Surface* s = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s) {
        p.width = s->w, p.height = s->h;
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
            p.argb.insert(p.argb.end(), row, row + s->w);
        }
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(read);
    return p;
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return most;
}

class FloorPicture : public CorridorFixture, public ::testing::WithParamInterface<FloorView> {
protected:
    Picture draw(const FloorView& v) {
        vk::Random::seed(1);
        onFloor(v.level, v.r);
        start(v.scene);
        frames(3);
        vk::GameObject* camera = objectAt("Main Camera");
        camera->getComponent<CameraFollow>()->setEnabled(false);
        vk::Vec3 at = camera->transform().position();
        camera->transform().setPosition({v.cameraX, at.y, at.z});
        // The grain moves with the frame number, and the interface has pictures of its own.
        if (vk::GameObject* lighting = objectAt("Lighting")) lighting->getComponent<vk::SceneLighting>()->grain = 0;
        vk::RenderSystem* render = vk::RenderSystem::find();
        render->removeScreenLayer(&engine.get<vk::InterfaceSystem>()->screenLayer());
        render->drawFrame();
        return artPixels(render->capture(), 2);  // 1280 x 720 shows the world at zoom 2
    }
};

TEST_P(FloorPicture, LooksAsItsReference) {
    const FloorView& v = GetParam();
    Picture now = draw(v);
    ASSERT_EQ(now.width, 640);
    if (std::getenv("VORNIK_UPDATE_RENDERS")) {
        ASSERT_TRUE(save(now, referenceFile(v))) << referenceFile(v) << ": " << IMG_GetError();
        GTEST_SKIP() << "wrote " << referenceFile(v);
    }
    Picture reference = load(referenceFile(v));
    ASSERT_EQ(reference.width, now.width) << referenceFile(v) << " is missing or of another size";
    ASSERT_EQ(reference.height, now.height);
    int odd = 0, worst = 0, lit = 0;
    for (std::size_t i = 0; i < now.argb.size(); ++i) {
        int d = channelDifference(now.argb[i], reference.argb[i]);
        worst = std::max(worst, d);
        odd += d > kChannelTolerance;
        lit += channelDifference(reference.argb[i], 0xff000000u) > 16;
    }
    EXPECT_GT(lit, int(now.argb.size() / 100)) << "the reference is nearly black: it shows nothing to compare";
    EXPECT_LE(odd, int(kOddPixelShare * double(now.argb.size()))) << "worst channel difference " << worst;
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorPicture, ::testing::ValuesIn(kViews),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vktest
