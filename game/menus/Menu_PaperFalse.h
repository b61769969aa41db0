#pragma once
// The false note lives with the notice boards; the pause menu reads its open flag from here.
#include "game/notes/Menu_PaperFalse.h"
