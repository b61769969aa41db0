#include "game/deviants/hostile/Bugs.h"

void Bugs::TakeDamage(int damage) { health -= damage; }
