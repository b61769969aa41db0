#pragma once
// Where the tests find content: VORNIK_CONTENT lists the source content folder first, then
// the folder of content generated at build time.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vktest {

/// The first folder of VORNIK_CONTENT (the source content), or empty when it is not set.
inline std::filesystem::path sourceContentFolder() {
    const char* list = std::getenv("VORNIK_CONTENT");
    if (!list) return {};
    std::string first = list;
    return first.substr(0, first.find(':'));
}

}  // namespace vktest
