/*
 * Holds the process-wide layer and tag lists, each replaced as a whole by its define call. A
 * layer's place in the list is its index and also its bit in a mask.
 */
#include "engine/core/Layers.h"

#include <algorithm>

namespace vk {

std::vector<std::string>& Layers::names() {
    static std::vector<std::string> n{"Default"};
    return n;
}

std::vector<std::string>& Layers::tags() {
    static std::vector<std::string> t{"Untagged"};
    return t;
}

void Layers::define(std::vector<std::string> list) {
    // Index 0 must be "Default": a list of "A", "B" becomes "Default", "A", "B", so "A" gets index
    // 1.
    if (list.empty() || list.front() != "Default") list.insert(list.begin(), "Default");
    // A mask has one bit per layer, so names past the 32nd are dropped.
    if (list.size() > kMax) list.resize(kMax);
    names() = std::move(list);
}

int Layers::index(std::string_view name) {
    const auto& n = names();
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

const std::string& Layers::name(int index) {
    static const std::string none;
    const auto& n = names();
    return index >= 0 && index < static_cast<int>(n.size()) ? n[static_cast<std::size_t>(index)] : none;
}

unsigned Layers::mask(std::initializer_list<std::string_view> list) {
    // Layers 0 and 3 give 1 | 8 = 9.
    unsigned m = 0;
    for (std::string_view n : list)
        if (int i = index(n); i >= 0) m |= 1u << i;
    return m;
}

void Layers::defineTags(std::vector<std::string> list) {
    if (std::find(list.begin(), list.end(), "Untagged") == list.end()) list.insert(list.begin(), "Untagged");
    tags() = std::move(list);
}

bool Layers::isTag(std::string_view tag) {
    const auto& t = tags();
    return std::find(t.begin(), t.end(), tag) != t.end();
}

}  // namespace vk
