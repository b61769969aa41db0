#pragma once
// The real note lives with the notice boards; the pause menu reads its open flag from here.
#include "game/notes/Menu_Paper.h"
