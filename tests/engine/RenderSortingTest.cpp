// Draw order: sorting layer, then order within it, then the time a sprite was enabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderTestSupport.h"

namespace {

// Checks the order in which the renderer lists sprites, without drawing them. Scenes are put
// together from sprite() fragments, and order() turns the renderer's current draw order into
// object names, first drawn first. Each call asks afresh, so a test can change objects or layers
// and compare again.
class RenderSorting : public vktest::RenderFixture {
protected:
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (vk::SpriteRenderer* s : renderer->drawOrder()) names.push_back(s->gameObject().name);
        return names;
    }
    static std::string sprite(const std::string& name, const std::string& layer, int order) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer", "sprite": "tiny",
                  "sortingLayer": ")" + layer + R"(", "sortingOrder": )" + std::to_string(order) + "}]}";
    }
};

// The numbers work against the layers on purpose: the wall has the highest order, 10, and still
// comes first, while "front" has the lowest, -5, and comes after every character. The two ties
// share layer and order, so the order of enabling decides.
TEST_F(RenderSorting, LayerThenOrderThenEnabling) {
    build(R"({"objects": [)" + sprite("front", "Foreground", -5) + "," + sprite("actorHigh", "Characters", 3) + "," +
          sprite("wall", "Background", 10) + "," + sprite("actorLow", "Characters", -1) + "," +
          sprite("glow", "Glow", 0) + "," + sprite("tieFirst", "Props", 0) + "," + sprite("tieSecond", "Props", 0) +
          "]}");
    EXPECT_EQ(order(), (std::vector<std::string>{"wall", "tieFirst", "tieSecond", "actorLow", "actorHigh", "front",
                                                 "glow"}));

    // Enabling again counts as the latest registration; a disabled or inactive sprite is not drawn.
    vk::GameObject* tieFirst = vk::GameObject::find("tieFirst");
    // Switching off and on moves this sprite behind its twin, although it comes first in the
    // scene.
    tieFirst->setActive(false);
    tieFirst->setActive(true);
    vk::GameObject::find("actorLow")->getComponent<vk::SpriteRenderer>()->setEnabled(false);
    vk::GameObject::find("front")->setActive(false);
    EXPECT_EQ(order(), (std::vector<std::string>{"wall", "tieSecond", "tieFirst", "actorHigh", "glow"}));
}

// The misspelt layer name is deliberate. With order 0 that sprite sorts ahead of "plain", which
// has order 1 in the Default layer.
TEST_F(RenderSorting, UnknownLayerDrawsInDefaultAndTheProjectMaySetItsOwnLayers) {
    build(R"({"objects": [)" + sprite("typo", "Charcters", 0) + "," + sprite("props", "Props", 0) + "," +
          sprite("plain", "Default", 1) + "]}");
    EXPECT_EQ(order(), (std::vector<std::string>{"typo", "plain", "props"}));

    // The list runs from back to front and applies to sprites that already exist; the unknown name
    // still follows Default to its new place.
    renderer->setSortingLayers({{"Props"}, {"Default"}});
    EXPECT_EQ(order(), (std::vector<std::string>{"props", "typo", "plain"}));
}

TEST_F(RenderSorting, DestroyedSpritesLeaveTheList) {
    build(R"({"objects": [)" + sprite("a", "Default", 0) + "," + sprite("b", "Default", 0) + "]}");
    // The list is read after one more frame, so the test requires the sprite to be gone by then,
    // not at the moment of the call.
    vk::destroy(vk::GameObject::find("a"));
    frames(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"b"}));
}

}  // namespace
