/*
 * Turns JSON text into a filled asset, or into one error message. The text is parsed through a
 * small cache, then a Reader walks the document top down: each map with its actions and then its
 * bindings, and the control schemes last. Every read method returns false once a fault is
 * recorded, and callers pass that straight up, so reading stops at the first fault and the partly
 * built asset is dropped. Bindings are stored in the map first and then tied to their action by
 * index. Composite parts are separate entries that rely on the order of the list.
 */
#include "engine/input/InputActionReader.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/input/ControlPath.h"
#include "engine/input/TextMatch.h"
#include "engine/persist/BoundedJson.h"

namespace vk {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, CompositePart>, 4> kPartNames = {{
    {"up", CompositePart::Up},
    {"down", CompositePart::Down},
    {"left", CompositePart::Left},
    {"right", CompositePart::Right},
}};

std::optional<InputActionType> actionTypeNamed(std::string_view name) {
    // An absent type arrives as empty text and so defaults to Value. A name outside the two known
    // ones gives no value, which readAction reports as a fault.
    if (name.empty() || equalsIgnoreCase(name, "Value")) return InputActionType::Value;
    if (equalsIgnoreCase(name, "Button")) return InputActionType::Button;
    return std::nullopt;
}

// Several names fold into one kind, so "Stick" and "Dpad" both give Vector2. An absent type places
// no expectation on the control, while an unknown name gives no value and is refused by the
// caller.
std::optional<InputControlType> controlTypeNamed(std::string_view name) {
    if (name.empty()) return InputControlType::Any;
    for (auto vector : {"Vector2", "Stick", "Dpad"})
        if (equalsIgnoreCase(name, vector)) return InputControlType::Vector2;
    for (auto button : {"Button", "Key"})
        if (equalsIgnoreCase(name, button)) return InputControlType::Button;
    for (auto axis : {"Axis", "Analog"})
        if (equalsIgnoreCase(name, axis)) return InputControlType::Axis;
    return std::nullopt;
}

bool isVectorComposite(std::string_view path) {
    return equalsIgnoreCase(path, "2DVector") || equalsIgnoreCase(path, "Dpad");
}

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

/// A description as parsed, or why it could not be.
struct Parsed {
    std::optional<json> doc;
    std::string why;
};

/// The description parsed, from a small cache: the game makes a fresh asset from the same
/// description for every floor, and parsing it again cost more than building the asset.
const Parsed& parsedDescription(std::string_view text) {
    constexpr std::size_t kKept = 8;
    static std::unordered_map<std::string, Parsed> kept;
    std::string key(text);
    // The key is the whole text, so an edited description gets its own entry. A failed parse is
    // kept too, with its reason, and is refused again without another parse.
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    // With eight texts held, a ninth drops all eight before it is added. That ends the life of
    // references returned earlier, so a caller must be done with one before asking for the next.
    if (kept.size() >= kKept) kept.clear();
    Parsed parsed;
    parsed.doc = parseBoundedJson(text, kContentJsonLimits, parsed.why);
    return kept.emplace(std::move(key), std::move(parsed)).first->second;
}

/// Walks the description, keeping the first fault with its place.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    InputActionAsset::LoadResult read(std::string_view text) {
        const Parsed& parsed = parsedDescription(text);
        if (!parsed.doc) return failed(parsed.why);
        const json& root = *parsed.doc;
        if (!root.is_object()) return failed("expected a JSON object");
        std::string name;
        if (!readString(root, "name", name, "asset")) return failed();
        auto asset = std::make_unique<InputActionAsset>(name);
        auto maps = root.find("maps");
        // Checked here rather than through readArray, because that would accept an absent "maps"
        // as an empty list.
        if (maps == root.end() || !maps->is_array()) return failed("asset, field 'maps': expected an array");
        for (std::size_t i = 0; i < maps->size(); ++i)
            if (!readMap((*maps)[i], i, *asset)) return failed();
        if (!readSchemes(root, *asset)) return failed();
        return {std::move(asset), {}};
    }

private:
    // Called without a message when a read method has already recorded the fault, which is then
    // returned as it stands.
    InputActionAsset::LoadResult failed(std::string message = {}) {
        if (!message.empty()) fail(std::move(message));
        return {nullptr, error_};
    }
    bool fail(std::string message) {
        // The result is always false, so a read method can record a fault and leave in a single
        // return statement.
        if (error_.empty()) error_ = source_ + ": " + message;
        return false;
    }
    // With source "a.json", place "map 'Player'" and field "id", the message becomes "a.json: map
    // 'Player', field 'id': expected a string".
    bool fail(const std::string& place, std::string_view field, const std::string& message) {
        return fail(place + ", field " + inQuotes(field) + ": " + message);
    }

    /// Reads an optional string field into `out`; absent or null leaves it empty.
    bool readString(const json& object, std::string_view field, std::string& out, const std::string& place) {
        auto it = object.find(field);
        if (it == object.end() || it->is_null()) return true;
        if (!it->is_string()) return fail(place, field, "expected a string");
        out = it->get<std::string>();
        return true;
    }
    bool readBool(const json& object, std::string_view field, bool& out, const std::string& place) {
        auto it = object.find(field);
        if (it == object.end() || it->is_null()) return true;
        if (!it->is_boolean()) return fail(place, field, "expected true or false");
        out = it->get<bool>();
        return true;
    }
    /// Neither interactions nor processors are implemented: refuse them rather than ignore them.
    bool refuseModifiers(const json& object, const std::string& place) {
        for (std::string_view field : {"interactions", "processors"}) {
            std::string value;
            if (!readString(object, field, value, place)) return false;
            // An empty string passes just like an absent field, so a binding that loads has both
            // of these texts empty.
            if (!value.empty()) return fail(place, field, inQuotes(value) + " is not supported");
        }
        return true;
    }
    /// An array field: absent is empty; anything else than an array is a fault.
    const json* readArray(const json& object, std::string_view field, const std::string& place) {
        // Lets callers loop over an absent field without a special case, which leaves nullptr to
        // mean a fault already recorded. It is static because its address is handed out.
        static const json kEmpty = json::array();
        auto it = object.find(field);
        if (it == object.end() || it->is_null()) return &kEmpty;
        if (!it->is_array()) {
            fail(place, field, "expected an array");
            return nullptr;
        }
        return &*it;
    }

    bool readMap(const json& m, std::size_t index, InputActionAsset& asset) {
        std::string place = "maps[" + std::to_string(index) + "]";
        if (!m.is_object()) return fail(place + ": expected an object");
        std::string name, id;
        if (!readString(m, "name", name, place) || !readString(m, "id", id, place)) return false;
        // Missing, null and "" all arrive here as empty text, so one test covers the three.
        if (name.empty()) return fail(place, "name", "missing");
        // Messages can point at the map only by index, as in "maps[0]", until its name is known;
        // from here on they use the name.
        place = "map " + inQuotes(name);
        InputActionMap& map = asset.addMap(name, id);
        // Actions must be read before bindings, since readBinding looks up the action it names in
        // this same map.
        const json* actions = readArray(m, "actions", place);
        if (!actions) return false;
        for (std::size_t i = 0; i < actions->size(); ++i)
            if (!readAction((*actions)[i], i, map, place)) return false;
        const json* bindings = readArray(m, "bindings", place);
        if (!bindings) return false;
        // Lives outside the loop because a composite and its parts are separate entries:
        // "2DVector" followed by up, down, left and right takes five passes that share this value.
        Composite composite;
        for (std::size_t i = 0; i < bindings->size(); ++i)
            if (!readBinding((*bindings)[i], i, map, composite, place)) return false;
        return true;
    }

    bool readAction(const json& a, std::size_t index, InputActionMap& map, const std::string& mapPlace) {
        std::string place = mapPlace + ", actions[" + std::to_string(index) + "]";
        if (!a.is_object()) return fail(place + ": expected an object");
        std::string name, id, type, expected;
        bool initialStateCheck = false;
        if (!readString(a, "name", name, place) || !readString(a, "id", id, place) ||
            !readString(a, "type", type, place) || !readString(a, "expectedControlType", expected, place) ||
            !readBool(a, "initialStateCheck", initialStateCheck, place))
            return false;
        if (name.empty()) return fail(place, "name", "missing");
        place = mapPlace + ", action " + inQuotes(name);
        // The lookup ignores case and compares ids as well, so "jump" after "Jump" is refused, and
        // so is a name equal to an earlier action's id.
        if (map.findAction(name)) return fail(place, "name", "another action has this name");
        if (!refuseModifiers(a, place)) return false;
        auto actionType = actionTypeNamed(type);
        if (!actionType) return fail(place, "type", "unknown action type " + inQuotes(type));
        auto controlType = controlTypeNamed(expected);
        if (!controlType) return fail(place, "expectedControlType", "unknown control type " + inQuotes(expected));
        map.addAction(name, id, *actionType, *controlType, initialStateCheck);
        return true;
    }

    /// The composite that the parts being read belong to.
    struct Composite {
        // Null when the composite names no action; its parts are then stored in the map without
        // being bound.
        InputAction* action = nullptr;
    };

    bool readBinding(const json& b, std::size_t index, InputActionMap& map, Composite& composite,
                     const std::string& mapPlace) {
        std::string place = mapPlace + ", bindings[" + std::to_string(index) + "]";
        if (!b.is_object()) return fail(place + ": expected an object");
        InputBinding binding;
        if (!readString(b, "name", binding.name, place) || !readString(b, "id", binding.id, place) ||
            !readString(b, "path", binding.path, place) || !readString(b, "interactions", binding.interactions, place) ||
            !readString(b, "processors", binding.processors, place) || !readString(b, "groups", binding.groups, place) ||
            !readString(b, "action", binding.action, place) ||
            !readBool(b, "isComposite", binding.isComposite, place) ||
            !readBool(b, "isPartOfComposite", binding.isPartOfComposite, place) || !refuseModifiers(b, place))
            return false;
        // Parts branch off before the action lookup, so their own "action" text is stored
        // unchecked and the composite's action is used instead. An entry flagged as both composite
        // and part is read as a part.
        if (binding.isPartOfComposite) return readPart(std::move(binding), map, composite, place);
        // Any entry that is not a part ends the composite before it.
        composite = {};
        InputAction* action = nullptr;
        if (!binding.action.empty()) {
            action = map.findAction(binding.action);
            if (!action) return fail(place, "action", "unknown action " + inQuotes(binding.action));
        }
        if (binding.isComposite) {
            if (!isVectorComposite(binding.path)) return fail(place, "path", "unknown composite " + inQuotes(binding.path));
            // The action is bound by index, so the binding has to be in the map first. It is moved
            // from here, so its path and action must be read above this line.
            int at = map.addBinding(std::move(binding));
            if (action) action->bindComposite(at);
            composite.action = action;
            return true;
        }
        // An empty path is a placeholder binding, as editors leave them; it drives nothing.
        std::optional<ControlRef> control;
        if (!binding.path.empty()) {
            control = resolveControlPath(binding.path);
            if (!control) return fail(place, "path", "unknown control " + inQuotes(binding.path));
        }
        int at = map.addBinding(std::move(binding));
        // A binding that names no action still stays in the map's list, where searches and masks
        // can find it.
        if (action) action->bindControl(at, control);
        return true;
    }

    bool readPart(InputBinding binding, InputActionMap& map, Composite& composite, const std::string& place) {
        // Looks at the last stored binding rather than at `composite`, whose action may be null
        // even for a valid composite. The order composite, up, down is accepted, while a plain
        // binding followed by up is refused.
        if (map.bindings().empty() || (!map.bindings().back().isComposite && !map.bindings().back().isPartOfComposite))
            return fail(place, "isPartOfComposite", "no composite comes before this part");
        std::optional<CompositePart> part;
        for (auto& [partName, p] : kPartNames)
            if (equalsIgnoreCase(binding.name, partName)) part = p;
        if (!part) return fail(place, "name", "unknown composite part " + inQuotes(binding.name) +
                                                  " (expected up, down, left or right)");
        std::optional<ControlRef> control;
        if (!binding.path.empty()) {
            control = resolveControlPath(binding.path);
            if (!control) return fail(place, "path", "unknown control " + inQuotes(binding.path));
        }
        int at = map.addBinding(std::move(binding));
        // Uses the action kept from the composite's own entry, which had bindComposite called on
        // it before any part arrives.
        if (composite.action) composite.action->bindCompositePart(at, *part, control);
        return true;
    }

    bool readSchemes(const json& root, InputActionAsset& asset) {
        const json* schemes = readArray(root, "controlSchemes", "asset");
        if (!schemes) return false;
        for (std::size_t i = 0; i < schemes->size(); ++i) {
            std::string place = "controlSchemes[" + std::to_string(i) + "]";
            const json& s = (*schemes)[i];
            if (!s.is_object()) return fail(place + ": expected an object");
            InputControlScheme scheme;
            if (!readString(s, "name", scheme.name, place) || !readString(s, "bindingGroup", scheme.bindingGroup, place))
                return false;
            if (scheme.name.empty()) return fail(place, "name", "missing");
            place = "control scheme " + inQuotes(scheme.name);
            const json* devices = readArray(s, "devices", place);
            if (!devices) return false;
            for (std::size_t d = 0; d < devices->size(); ++d)
                if (!readRequirement((*devices)[d], place + ", devices[" + std::to_string(d) + "]", scheme))
                    return false;
            // Added only after all its devices have been read, because the scheme is moved into
            // the asset and is empty of use afterwards.
            asset.addControlScheme(std::move(scheme));
        }
        return true;
    }

    bool readRequirement(const json& d, const std::string& place, InputControlScheme& scheme) {
        if (!d.is_object()) return fail(place + ": expected an object");
        InputDeviceRequirement r;
        if (!readString(d, "devicePath", r.devicePath, place) || !readBool(d, "isOptional", r.isOptional, place) ||
            !readBool(d, "isOR", r.isOR, place))
            return false;
        // The path is resolved only to check it; the requirement keeps the text, not the resolved
        // device.
        if (!resolveDevicePath(r.devicePath)) return fail(place, "devicePath", "unknown device " + inQuotes(r.devicePath));
        scheme.devices.push_back(std::move(r));
        return true;
    }

    std::string source_;
    // Never cleared, so a Reader is good for one description; readInputActionAsset makes a new one
    // per call.
    std::string error_;
};

}  // namespace

InputActionAsset::LoadResult readInputActionAsset(std::string_view text, std::string_view source) {
    return Reader(source).read(text);
}

}  // namespace vk
