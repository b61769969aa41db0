#pragma once
// Script commands that act on the game: `goto OBJECT` moves the player to that object's x.
namespace game {
void defineScriptCommands();
}
