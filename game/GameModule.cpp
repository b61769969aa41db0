#include "game/GameModule.h"

#include "engine/core/Engine.h"
#include "engine/platform/Options.h"

namespace game {

bool setup(vk::Engine&, const vk::Options&, std::string&) { return true; }

}  // namespace game
