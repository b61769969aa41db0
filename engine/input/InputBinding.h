#pragma once
// A binding as the action map describes it: a control path (or a composite and its parts) for
// an action, with the control-scheme groups it belongs to.
#include <string>
#include <string_view>

namespace vk {

struct InputBinding {
    std::string name;          ///< a composite's name, or a part's role ("up", "left"…)
    std::string id;
    std::string path;          ///< a control path, or the composite's kind ("2DVector")
    std::string interactions;
    std::string processors;
    std::string groups;        ///< control-scheme groups, ';'-separated
    std::string action;        ///< the action's name
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// True when this binding is in `group` (one of its ';'-separated groups, ignoring case).
    bool inGroup(std::string_view group) const;
    /// True when every non-empty text field of `mask` matches this binding; a mask's groups
    /// match when any one of them is among this binding's.
    bool matches(const InputBinding& mask) const;
};

}  // namespace vk
