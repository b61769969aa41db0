// The corridor loads as a player would meet it on floor 13.
#include "support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"

namespace {

class Corridor : public vktest::GameFixture {};

TEST_F(Corridor, Floor13ShowsItsPlateAndPutsThePlayerAtTheStart) {
    start("Scene0");
    frames(2);
    EXPECT_EQ(scene(), "Scene0");
    ASSERT_NE(vk::GameObject::find("FloorLabels/Floor13"), nullptr);
    EXPECT_EQ(vk::GameObject::find("FloorLabels/Floor12"), nullptr);
    EXPECT_EQ(vk::GameObject::find("Exitdoor"), nullptr);  // only floor 1 has the exit
    ASSERT_TRUE(PlayerController::instance);
    EXPECT_FLOAT_EQ(PlayerController::instance->transform().position().x,
                    vk::GameObject::find("BirthPoint")->transform().position().x);
}

}  // namespace
