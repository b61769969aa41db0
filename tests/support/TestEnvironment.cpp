// Every test process starts with SDL's dummy drivers and the content folders set, unless the
// caller chose otherwise, and on a simplified-Chinese system whatever the machine's locale, so a
// first launch plays in the game's first language (tests of the locale set their own).
#include <cstdlib>

namespace {
const bool environmentSet = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("VORNIK_CONTENT", VORNIK_TEST_CONTENT, 0);
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    return true;
}();
}  // namespace
