/*
 * Tests a binding against a group or a mask by comparing text without regard to case.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/TextMatch.h"

namespace vk {
namespace {

/// Calls `each` for every non-empty ';'-separated item of `list` until it returns true.
template <class F>
bool anyItem(std::string_view list, F each) {
    while (!list.empty()) {
        auto end = list.find(';');
        std::string_view item = list.substr(0, end);
        if (!item.empty() && each(item)) return true;
        // The last item has no separator after it. Without this break, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would not end.
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return false;
}

bool fieldMatches(const std::string& field, const std::string& mask) {
    return mask.empty() || equalsIgnoreCase(field, mask);
}

}  // namespace

bool InputBinding::inGroup(std::string_view group) const {
    return anyItem(groups, [&](std::string_view g) { return equalsIgnoreCase(g, group); });
}

bool InputBinding::matches(const InputBinding& mask) const {
    // A mask of "Pad;Touch" accepts a binding in "touch;Keys". A mask made only of separators has
    // no items and so matches no binding.
    if (!mask.groups.empty() && !anyItem(mask.groups, [&](std::string_view g) { return inGroup(g); }))
        return false;
    return fieldMatches(name, mask.name) && fieldMatches(id, mask.id) && fieldMatches(path, mask.path) &&
           fieldMatches(action, mask.action) && fieldMatches(interactions, mask.interactions) &&
           fieldMatches(processors, mask.processors);
}

}  // namespace vk
