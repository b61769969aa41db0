/*
 * Carries out a choice of stairs. The two stair classes tell take whether the choice was wrong;
 * take resets the per-visit state, moves the level, sets the new id and loads the scene for it.
 */
#include "game/run/Stairs.h"

#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/options/RunStatistics.h"

namespace stairs {
namespace {

void backToFloor13() {
    GlobalVar::level = 13;
    GlobalVar::r = 0;
    // Index 12 is floor 13; the entries of other floors keep their old draws until those floors
    // are drawn again.
    GlobalVar::Deviants[12] = 0;
    Kitty::count = 0;
}

void goDown() {
    --GlobalVar::level;
    // Tested after the decrement: from floor 1 the level reaches 0 and returns to 13, while from
    // floor 2 it reaches 1, which gets id 0 without a draw.
    if (GlobalVar::level <= 0) {
        backToFloor13();  // the stairs of floor 1 never end a run; only the exit door does
    } else if (GlobalVar::level == 1) {
        GlobalVar::r = 0;
        GlobalVar::Deviants[0] = 0;
    } else {
        // The bound passed is 46 so that 45 can be drawn; nothing here bars an id already drawn on
        // another floor.
        GlobalVar::r = vk::Random::range(0, GlobalVar::kLastDeviant + 1);
        GlobalVar::Deviants[static_cast<std::size_t>(GlobalVar::level - 1)] = GlobalVar::r;
    }
}

}  // namespace

const char* sceneFor(int r) { return r == 17 ? "Scene5" : "Scene0"; }

void take(bool wrongChoice) {
    GlobalVar::GuiRoom = true;
    GlobalVar::possessInsecticide = false;
    Kitty::countEnable = true;
    CryGirl::first = true;
    RunStatistics::floorJudged(!wrongChoice);
    if (wrongChoice)
        backToFloor13();
    else
        goDown();
    // By now r is the new floor's id, so this notes the floor about to load, not the one just
    // left.
    RunStatistics::deviantMet(GlobalVar::r);
    vk::SceneManager::loadScene(sceneFor(GlobalVar::r));
    vk::Log::debug(std::to_string(GlobalVar::r));
}

}  // namespace stairs

namespace {
void moveTo(vk::Transform& t, const char* markerName) {
    if (vk::GameObject* marker = vk::GameObject::find(markerName)) t.setPosition(marker->transform().position());
}
}  // namespace

void upstair::Start() {
    // Id 11 moves only these stairs, id 27 both; a marker that is not found leaves them in place.
    if (GlobalVar::r == 11 || GlobalVar::r == 27) moveTo(transform(), "falseUpstair");
    InteractionZone::Start();
}

void Downstair::Start() {
    if (GlobalVar::r == 27) moveTo(transform(), "falseDownstair");
    InteractionZone::Start();
}

namespace {
const bool registered = [] {
    vk::registerComponent<upstair>("upstair", describeInteractionZone<upstair>);
    vk::registerComponent<Downstair>("Downstair", describeInteractionZone<Downstair>);
    return true;
}();
}  // namespace
