#pragma once
// Something drawn in screen pixels over the world (the interface), after the world pass.
struct SDL_Renderer;

namespace vk {

class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    /// Draws into the full window (or offscreen image) of `width` x `height` pixels.
    virtual void drawScreen(SDL_Renderer* renderer, int width, int height) = 0;
    /// Lower orders draw first.
    virtual int screenOrder() const { return 0; }
};

}  // namespace vk
