// One 1280 x 720 frame drawn offscreen in software: 300 sprites of the corridor's art, eight
// lights, the grain and vignette, and a few interface quads on top.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 300;

/// Six translucent on-screen buttons, as the touch interface draws them.
class ButtonQuads final : public vk::ScreenLayer {
public:
    void drawScreen(SDL_Renderer* renderer, int width, int height) override {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 214, 217, 207, 96);
        for (int i = 0; i < 6; ++i) {
            SDL_Rect r{40 + i * 110 + (i >= 3 ? width - 740 : 0), height - 140, 96, 96};
            SDL_RenderFillRect(renderer, &r);
        }
    }
};

void addSprite(const std::string& name, const char* sprite, vk::Vec3 at, const char* layer, int order) {
    vk::GameObject* o = vk::GameObject::create(name);
    o->transform().localPosition = at;
    auto* r = o->addComponent<vk::SpriteRenderer>();
    r->sprite = vk::Resources::load<vk::Sprite>(sprite);
    r->sortingLayer = layer;
    r->sortingOrder = order;
}

void addLight(vk::Vec3 at, vk::LightKind kind) {
    vk::GameObject* o = vk::GameObject::create("Light");
    o->transform().localPosition = at;
    auto* l = o->addComponent<vk::Light2D>();
    l->kind = kind;
    l->radius = kind == vk::LightKind::Cone ? 7.0f : 4.5f;
    l->intensity = 1.3f;
}

/// The corridor seen by the camera: walls, floor and ceiling tiles, then props and figures until
/// there are kSprites sprites, nearly all of them on screen; lit by `lights` lamps (a quarter of
/// them cones) when `lights` is not negative.
void buildCorridor(int lights) {
    vk::GameObject* cam = vk::GameObject::create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 4, -10};
    cam->addComponent<vk::Camera>();
    if (lights >= 0) {
        vk::GameObject::create("Lighting")->addComponent<vk::SceneLighting>();
        for (int i = 0; i < lights; ++i) {
            bool cone = i % 4 == 3;
            float x = -12.5f + 25.0f * float(i) / float(std::max(1, lights - 1));
            addLight({x, cone ? 6.5f : 5.0f, 0}, cone ? vk::LightKind::Cone : vk::LightKind::Point);
        }
    }
    int n = 0;
    for (int i = 0; i < 12; ++i) {
        float x = -12.0f + 2.0f * float(i);
        addSprite("Wall", "wall/plain", {x, 0, 0}, "Background", 0);
        addSprite("Floor", "floor", {x, 0, 0}, "Background", 0);
        addSprite("Ceiling", "ceiling", {x, 8, 0}, "Background", 0);
        addSprite("Baseboard", "baseboard", {x, 0, 0}, "Background", 1);
        n += 4;
    }
    const char* props[] = {"door/closed", "plant", "painting", "bench", "ceiling_lamp/on", "door_number/n2",
                           "exit_sign/on", "player/walk2"};
    for (int i = 0; n < kSprites; ++i, ++n) {
        const char* sprite = props[i % 8];
        float x = -10.5f + float((i * 7) % 22);
        float y = i % 8 == 4 ? 8.0f : (i % 8 == 2 ? 1.3f : 0.0f);
        addSprite("Prop", sprite, {x, y, 0}, i % 8 == 7 ? "Characters" : (i % 8 == 6 ? "Glow" : "Props"), i % 5);
    }
}

/// One frame of the window size in the benchmark's first two arguments, with `lights` lamps.
void renderFrame(benchmark::State& state, int lights) {
    vk::Resources::setRoots({VORNIK_CONTENT_SOURCE});
    vk::Layers::defineTags({"Untagged", "Player", "MainCamera"});
    vk::Engine engine;
    auto& renderer = engine.add<vk::RenderSystem>(int(state.range(0)), int(state.range(1)));
    ButtonQuads buttons;
    renderer.addScreenLayer(&buttons);
    buildCorridor(lights);
    renderer.drawFrame();  // textures and light shapes are made on the first frame
    for (auto _ : state) {
        renderer.drawFrame();
        benchmark::DoNotOptimize(renderer.spritesDrawn());
    }
    state.counters["sprites"] = renderer.spritesDrawn();
    state.counters["lights"] = std::max(0, lights);
    engine.world().clear();
}

void BM_RenderFrameLit(benchmark::State& state) { renderFrame(state, 8); }
void BM_RenderFrameUnlit(benchmark::State& state) { renderFrame(state, -1); }
/// The cost of a light in view: the same frame with more and more lamps.
void BM_RenderFrameLights(benchmark::State& state) { renderFrame(state, int(state.range(2))); }

BENCHMARK(BM_RenderFrameLit)->Args({1280, 720})->Args({1920, 1080})->Args({2560, 1440})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameUnlit)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameLights)->Args({1280, 720, 0})->Args({1280, 720, 16})->Unit(benchmark::kMillisecond);

}  // namespace
