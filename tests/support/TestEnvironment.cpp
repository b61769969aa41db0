// Every test process starts with SDL's dummy drivers and the content folders set, unless the
// caller chose otherwise.
#include <cstdlib>

namespace {
const bool environmentSet = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("VORNIK_CONTENT", VORNIK_TEST_CONTENT, 0);
    return true;
}();
}  // namespace
