#pragma once
// Script commands that act on the game: `goto OBJECT` moves the player to that object's x;
// `volume PIP` sets the volume setting to that many lit pips (0 to 7), as the settings page would.
namespace game {
void defineScriptCommands();
}
