// The system's locale by gettext's rule: LC_ALL, then LC_MESSAGES, then LANG, with LANGUAGE's
// first entry before them unless the locale is plain C.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/SystemLocale.h"

namespace {

struct Settings {
    const char *all, *messages, *lang, *language;
    const char* expected;
};

void set(const char* name, const char* value) {
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

TEST(SystemLocale, TheFirstSettingThatIsSetWinsAndLanguageListsComeFirstUnlessTheLocaleIsC) {
    const Settings cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", nullptr, "ja_JP.UTF-8"},
        {"zh_TW.UTF-8", "de_DE", "ja_JP.UTF-8", nullptr, "zh_TW.UTF-8"},
        {"", "zh_HK", "ja_JP.UTF-8", nullptr, "zh_HK"},
        {nullptr, nullptr, "en_GB.UTF-8", "zh_CN:en", "zh_CN"},
        {nullptr, nullptr, "C.UTF-8", "zh_CN:en", "C.UTF-8"},
        {nullptr, nullptr, "de_DE", "", "de_DE"},
    };
    for (const Settings& c : cases) {
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        set("LANGUAGE", c.language);
        EXPECT_EQ(vk::systemLocale(), c.expected) << c.expected;
    }
}

}  // namespace
