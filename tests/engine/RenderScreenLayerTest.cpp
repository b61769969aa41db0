// Screen layers: drawn over the world, in order, inside the letterboxed viewport.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/ScreenLayer.h"
#include "tests/engine/RenderTestSupport.h"

namespace {

/// Fills its whole screen with one colour and remembers the size it was given.
class Fill final : public vk::ScreenLayer {
public:
    Fill(Uint8 r, Uint8 g, Uint8 b, int order) : r_(r), g_(g), b_(b), order_(order) {}
    void drawScreen(SDL_Renderer* renderer, int width, int height) override {
        seenW = width, seenH = height;
        SDL_SetRenderDrawColor(renderer, r_, g_, b_, 255);
        SDL_Rect all{0, 0, width, height};
        SDL_RenderFillRect(renderer, &all);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_Rect corner{0, 0, 1, 1};  // the viewport's own top-left pixel
        SDL_RenderFillRect(renderer, &corner);
    }
    int screenOrder() const override { return order_; }
    int seenW = 0, seenH = 0;

private:
    Uint8 r_, g_, b_;
    int order_;
};

class RenderScreenLayer : public vktest::RenderFixture {
protected:
    RenderScreenLayer() : RenderFixture(64, 48) {}
};

TEST_F(RenderScreenLayer, LayersDrawInOrderInsideTheLetterbox) {
    vk::Screen::setResolution(16, 9, false);  // 64 x 36 in the middle of 64 x 48
    Fill top(0, 0, 255, 5), bottom(255, 0, 0, -5);
    renderer->addScreenLayer(&top);
    renderer->addScreenLayer(&bottom);
    draw();
    EXPECT_EQ(top.seenW, 64);
    EXPECT_EQ(top.seenH, 36);
    EXPECT_EQ(at(10, 5), 0x000000ffu) << "the bar above stays black";
    EXPECT_EQ(at(0, 6), 0xffffffffu) << "layers draw in viewport coordinates";
    EXPECT_EQ(at(10, 20), 0x0000ffffu) << "the higher order draws last";
    EXPECT_EQ(at(10, 42), 0x000000ffu) << "the bar below stays black";

    renderer->removeScreenLayer(&top);
    draw();
    EXPECT_EQ(at(10, 20), 0xff0000ffu);
}

}  // namespace
