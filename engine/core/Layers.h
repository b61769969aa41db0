#pragma once
// The project's named layers (for physics masks and cameras) and its known tags.
#include <string>
#include <string_view>
#include <vector>

namespace vk {

class Layers {
public:
    static constexpr int kMax = 32;
    /// Layer names by index; index 0 is "Default".
    static void define(std::vector<std::string> names);
    static int index(std::string_view name);  ///< -1 for an unknown name
    static const std::string& name(int index);
    /// A mask with the bits of the named layers; unknown names are ignored.
    static unsigned mask(std::initializer_list<std::string_view> names);

    static void defineTags(std::vector<std::string> tags);
    static bool isTag(std::string_view tag);

private:
    static std::vector<std::string>& names();
    static std::vector<std::string>& tags();
};

}  // namespace vk
