#pragma once
// The privacy policy the consent screen shows.
#include <string_view>

struct ConstantData {
    static const std::string_view AgreeString;
};
