/*
 * Puts the run-wide statics back to their header initialisers; a changed initialiser must be
 * changed here as well.
 */
#include "game/run/GlobalVar.h"

#include "engine/assets/FieldCodec.h"

void GlobalVar::resetStatics() {
    level = 13;
    r = 0;
    enterMode = 0;
    languageMode = 0;
    E = true;
    GuiRoom = true;
    possessDoll = false;
    possessInsecticide = false;
    FirstStartGame = true;
    FirstWin = false;
    Deviants.fill(0);
}

namespace {
const bool registered = vk::registerComponent<GlobalVar>("GlobalVar");
}
