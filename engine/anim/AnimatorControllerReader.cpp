// Reading and validating animator controller files. Every fault refuses the whole file with one
// message "file: place: field: what was wrong"; nothing is guessed or defaulted silently.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/persist/BoundedJson.h"

namespace vk {
namespace {

using json = nlohmann::json;

// Puts the JSON type name before the excerpt, so a message tells the number 5 from the text "5".
std::string describe(const json& j) {
    return std::string(j.type_name()) + " " + jsonExcerpt(j, 60);
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

/// Holds the first fault and the place being read ("state \"walk\"", "transition 2", ...).
class Faults {
public:
    // The place starts empty, so faults found before the first setPlace read "file: field:
    // message".
    explicit Faults(std::string file) : file_(std::move(file)) {}

    // An empty error_ means no fault so far. A recorded message contains at least ": ", so it
    // can't be mistaken for that.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void setPlace(std::string place) { place_ = std::move(place); }

    /// Records "file: place: field: message" unless a fault was already recorded; returns false.
    bool fail(std::string_view field, const std::string& message) {
        // The first fault wins. Later calls leave the message alone and still return false, so a
        // caller can write "return f.fail(...)" without checking what was recorded before.
        if (!error_.empty()) return false;
        error_ = file_;
        // Empty parts are left out together with their separator: with place "state "walk"" and
        // field "fps" the text is "file: state "walk": fps: missing", and with neither it is
        // "file: message".
        if (!place_.empty()) error_ += ": " + place_;
        if (!field.empty()) error_ += ": " + std::string(field);
        error_ += ": " + message;
        return false;
    }
    bool expected(std::string_view field, const std::string& what, const json& got) {
        return fail(field, "expected " + what + ", got " + describe(got));
    }

    /// Refuses keys of `object` outside `allowed`, so that a misspelt key is not ignored.
    bool onlyKeys(const json& object, std::string_view prefix, std::initializer_list<std::string_view> allowed) {
        // Callers must have checked that the value is an object, because key() is valid only on
        // object iterators. The prefix, such as "frames[2].", only lengthens the reported name and
        // plays no part in the comparison.
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (std::string_view a : allowed) known = known || it.key() == a;
            if (!known) return fail(std::string(prefix) + it.key(), "unknown key");
        }
        return true;
    }

private:
    std::string file_, place_, error_;
};

/// A required text member, reported as `field` (the key itself unless given); empty texts are refused.
bool readName(Faults& f, const json& object, std::string_view key, std::string& out, std::string field = "") {
    // List entries pass a longer name such as "events[0].call", so that the message points at the
    // entry while the lookup still uses the short key.
    if (field.empty()) field = key;
    auto it = object.find(key);
    if (it == object.end()) return f.fail(field, "missing");
    if (!it->is_string() || it->get<std::string>().empty()) return f.expected(field, "a non-empty text", *it);
    out = it->get<std::string>();
    return true;
}

// Leaves `out` empty when the key is absent, which lets callers tell "not given" from an explicit
// false. readState and readTransition both depend on that difference.
bool readOptionalBool(Faults& f, const json& object, std::string_view key, std::optional<bool>& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return f.expected(key, "true or false", *it);
    out = it->get<bool>();
    return true;
}

// Fills the caller's controller piece by piece while Faults keeps the message. The read methods
// return false at the first fault and their callers pass it straight up, so after a failure the
// controller is half filled and must be dropped.
class ControllerReader {
public:
    ControllerReader(const std::string& fileName, AnimatorController& out) : f_(fileName), c_(out) {
        c_.file = fileName;
    }

    bool read(const json& doc) {
        if (!doc.is_object()) return f_.expected("", "a JSON object", doc);
        if (!f_.onlyKeys(doc, "", {"parameters", "states", "defaultState", "transitions"})) return false;
        // The order matters: the default state is looked up among the states already read, and
        // transitions turn state and parameter names into indices, so both lists must be complete
        // by then. The && chain stops at the first part that fails.
        return readParameters(doc) && readStates(doc) && readDefaultState(doc) && readTransitions(doc);
    }
    const std::string& error() const { return f_.error(); }

private:
    // Returns null both for an absent key and for a value that is not a list. Only the second
    // records a fault, so callers must test f_.ok() before they treat null as "nothing given".
    const json* optionalList(const json& doc, std::string_view key) {
        auto it = doc.find(key);
        if (it == doc.end()) return nullptr;
        if (!it->is_array()) {
            f_.expected(key, "a list", *it);
            return nullptr;
        }
        return &*it;
    }

    // ---- parameters

    bool readParameters(const json& doc) {
        const json* list = optionalList(doc, "parameters");
        if (!f_.ok()) return false;
        if (!list) return true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The index stands in as the place until the name has been read; readParameter then
            // replaces it.
            f_.setPlace("parameter " + std::to_string(i));
            if (!readParameter((*list)[i])) return false;
        }
        // Without this reset, a later fault at document level would be reported under the last
        // parameter.
        f_.setPlace("");
        return true;
    }

    bool readParameter(const json& p) {
        if (!p.is_object()) return f_.expected("", "an object {\"name\", \"type\"}", p);
        AnimatorParameter param;
        if (!readName(f_, p, "name", param.name)) return false;
        // The name is read ahead of the key check so that an unknown key is reported under the
        // parameter's name and not its index.
        f_.setPlace("parameter " + inQuotes(param.name));
        if (!f_.onlyKeys(p, "", {"name", "type", "default"})) return false;
        // The new parameter is appended only at the end, so this search meets earlier ones and
        // never the parameter itself.
        if (c_.findParameter(param.name) >= 0) return f_.fail("name", "a second parameter of this name");
        std::string type;
        if (!readName(f_, p, "type", type)) return false;
        if (type == "bool") param.type = ParameterType::Bool;
        else if (type == "trigger") param.type = ParameterType::Trigger;
        else if (type == "float") param.type = ParameterType::Float;
        else if (type == "int") param.type = ParameterType::Int;
        else return f_.expected("type", "\"bool\", \"trigger\", \"float\" or \"int\"", p["type"]);
        if (!readDefault(p, param)) return false;
        c_.parameters.push_back(std::move(param));
        return true;
    }

    // Needs param.type to be set already, since the type decides which JSON values are accepted.
    // Without a "default" key the value stays 0, which means false for a bool.
    bool readDefault(const json& p, AnimatorParameter& param) {
        auto it = p.find("default");
        if (it == p.end()) return true;
        switch (param.type) {
            // Any default on a trigger is refused, even false.
            case ParameterType::Trigger: return f_.fail("default", "a trigger has no default: it starts clear");
            case ParameterType::Bool:
                if (!it->is_boolean()) return f_.expected("default", "true or false", *it);
                param.defaultValue = it->get<bool>() ? 1 : 0;
                return true;
            case ParameterType::Float:
                if (!it->is_number()) return f_.expected("default", "a number", *it);
                param.defaultValue = it->get<double>();
                return true;
            case ParameterType::Int:
                // This tests how the number is written in the JSON: 2 is accepted, while 2.0 is
                // parsed as a floating-point number and refused.
                if (!it->is_number_integer()) return f_.expected("default", "an integer", *it);
                param.defaultValue = static_cast<double>(it->get<long long>());
                return true;
        }
        return true;
    }

    // ---- states

    bool readStates(const json& doc) {
        auto it = doc.find("states");
        if (it == doc.end()) return f_.fail("states", "missing");
        // At least one state is required, as defaultState has to name one.
        if (!it->is_array() || it->empty()) return f_.expected("states", "a list of at least one state", *it);
        for (std::size_t i = 0; i < it->size(); ++i) {
            f_.setPlace("state " + std::to_string(i));
            if (!readState((*it)[i])) return false;
        }
        f_.setPlace("");
        return true;
    }

    bool readState(const json& s) {
        if (!s.is_object()) return f_.expected("", "an object {\"name\", \"loop\", ...}", s);
        AnimatorState state;
        if (!readName(f_, s, "name", state.name)) return false;
        f_.setPlace("state " + inQuotes(state.name));
        if (!f_.onlyKeys(s, "", {"name", "loop", "frames", "sheet", "pattern", "fps", "events"})) return false;
        // readTransition takes "any" in "from" as every state, so a state with this name could not
        // be used as a source.
        if (state.name == "any") return f_.fail("name", "\"any\" is reserved for transitions from any state");
        if (c_.findState(state.name) >= 0) return f_.fail("name", "a second state of this name");
        std::optional<bool> loop;
        if (!readOptionalBool(f_, s, "loop", loop)) return false;
        // "loop" has no default: leaving it out is a fault, which is why it is read into an
        // optional first.
        if (!loop) return f_.fail("loop", "missing (true or false)");
        state.loop = *loop;
        // The clip comes first because readEvents checks frame indices against the number of
        // frames read here.
        if (!readClip(s, state) || !readEvents(s, state)) return false;
        c_.states.push_back(std::move(state));
        return true;
    }

    bool readClip(const json& s, AnimatorState& state) {
        bool listed = s.contains("frames");
        // One shorthand key is enough to choose that form, so a state with only "sheet" is told
        // that "pattern" is missing instead of "frames".
        bool shorthand = s.contains("sheet") || s.contains("pattern") || s.contains("fps");
        if (listed && shorthand)
            return f_.fail("frames", "give either \"frames\" or \"sheet\", \"pattern\" and \"fps\", not both");
        if (!listed && !shorthand) return f_.fail("frames", "missing (or \"sheet\", \"pattern\" and \"fps\")");
        bool ok = listed ? readFrameList(s["frames"], state) : readShorthand(s, state);
        if (!ok) return false;
        // Start times are running sums of the durations before them. Durations 0.1, 0.2 and 0.3
        // give starts of about 0, 0.1 and 0.3 and a length of about 0.6. Both forms yield at least
        // one frame of positive duration, so the length is above 0.
        double start = 0;
        for (AnimationFrame& frame : state.frames) {
            frame.start = start;
            start += frame.duration;
        }
        state.length = start;
        return true;
    }

    bool readFrameList(const json& list, AnimatorState& state) {
        if (!list.is_array() || list.empty()) return f_.expected("frames", "a list of at least one frame", list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string prefix = "frames[" + std::to_string(i) + "]";
            const json& entry = list[i];
            if (!entry.is_object()) return f_.expected(prefix, "an object {\"sprite\", \"duration\"}", entry);
            if (!f_.onlyKeys(entry, prefix + ".", {"sprite", "duration"})) return false;
            AnimationFrame frame;
            // The key must be present even to keep the current sprite. That is written as null,
            // which leaves frame.sprite empty, so a forgotten sprite is not taken for that choice.
            auto sprite = entry.find("sprite");
            if (sprite == entry.end())
                return f_.fail(prefix + ".sprite", "missing (a sprite name, or null to keep the sprite)");
            if (sprite->is_string()) {
                if (!loadSprite(prefix + ".sprite", sprite->get<std::string>(), frame)) return false;
            } else if (!sprite->is_null()) {
                return f_.expected(prefix + ".sprite", "a sprite name \"sheet/frame\" or null", *sprite);
            }
            auto duration = entry.find("duration");
            if (duration == entry.end()) return f_.fail(prefix + ".duration", "missing");
            if (!positive(*duration)) return f_.expected(prefix + ".duration", "seconds above 0", *duration);
            frame.duration = duration->get<double>();
            state.frames.push_back(std::move(frame));
        }
        return true;
    }

    // Builds equally long frames from a sheet and a name pattern. Sheet "hero", pattern
    // "walk{0..5}" and fps 10 load "hero/walk0" to "hero/walk5" at 0.1 seconds each, a clip of
    // about 0.6 seconds.
    bool readShorthand(const json& s, AnimatorState& state) {
        std::string sheet, pattern;
        if (!readName(f_, s, "sheet", sheet) || !readName(f_, s, "pattern", pattern)) return false;
        auto fps = s.find("fps");
        if (fps == s.end()) return f_.fail("fps", "missing");
        // Zero has to be refused here, since the frame duration is 1 divided by this value.
        if (!positive(*fps)) return f_.expected("fps", "frames a second above 0", *fps);
        std::vector<std::string> names;
        if (!expandPattern(pattern, names)) return false;
        double duration = 1.0 / fps->get<double>();
        for (const std::string& name : names) {
            AnimationFrame frame;
            frame.duration = duration;
            if (!loadSprite("pattern", sheet + "/" + name, frame)) return false;
            state.frames.push_back(std::move(frame));
        }
        return true;
    }

    /// "walk{0..5}" gives walk0 … walk5 ("{5..0}" counts down); a pattern without braces is one frame.
    bool expandPattern(const std::string& pattern, std::vector<std::string>& out) {
        std::size_t open = pattern.find('{');
        if (open == std::string::npos) {
            out.push_back(pattern);
            return true;
        }
        std::size_t close = pattern.find('}', open);
        std::size_t dots = pattern.find("..", open);
        const std::string form = "a frame name with one range such as \"walk{0..5}\"";
        // Refuses a missing part, a ".." that lies behind the closing brace as in "walk{0}..5",
        // and a second opening brace. Once this passes, close is at least dots + 2, so the
        // substring lengths below can't go negative.
        if (close == std::string::npos || dots == std::string::npos || dots > close ||
            pattern.find('{', open + 1) != std::string::npos)
            return f_.expected("pattern", form, pattern);
        int first = 0, last = 0;
        // In "walk{0..5}" open is 4, dots is 6 and close is 9, so the two texts are one character
        // from 5, "0", and one from 8, "5". An empty side, as in "{..5}", is refused by
        // wholeNumber.
        if (!wholeNumber(pattern.substr(open + 1, dots - open - 1), first) ||
            !wholeNumber(pattern.substr(dots + 2, close - dots - 2), last))
            return f_.expected("pattern", form, pattern);
        std::string head = pattern.substr(0, open), tail = pattern.substr(close + 1);
        // The end test comes after the push, so both ends are included: "{3..1}" gives 3, 2, 1 and
        // "{4..4}" gives one name. Numbers are written without padding, so "{01..03}" gives 1, 2,
        // 3.
        int step = first <= last ? 1 : -1;
        for (int i = first;; i += step) {
            out.push_back(head + std::to_string(i) + tail);
            if (i == last) break;
        }
        return true;
    }

    static bool wholeNumber(const std::string& text, int& out) {
        // Six digits at most keep the value to 999999, which fits an int without overflow. Signs
        // and spaces are refused by the digit test below. `out` may hold a partial value after a
        // failure.
        if (text.empty() || text.size() > 6) return false;
        out = 0;
        for (char ch : text) {
            if (ch < '0' || ch > '9') return false;
            out = out * 10 + (ch - '0');
        }
        return true;
    }

    static bool positive(const json& j) {
        // The type test must come first, because get<double>() throws on a value that is not a
        // number.
        return j.is_number() && std::isfinite(j.get<double>()) && j.get<double>() > 0;
    }

    // Loads the sprite while the controller is being read, so a name that can't be loaded refuses
    // the file here and not when the state first plays. The loader's own reason is added to the
    // message.
    bool loadSprite(const std::string& field, const std::string& name, AnimationFrame& frame) {
        std::string why;
        frame.sprite = Resources::load<Sprite>(name, &why);
        if (!frame.sprite) return f_.fail(field, "sprite " + inQuotes(name) + ": " + why);
        return true;
    }

    bool readEvents(const json& s, AnimatorState& state) {
        auto list = s.find("events");
        if (list == s.end()) return true;
        if (!list->is_array()) return f_.expected("events", "a list", *list);
        int frames = static_cast<int>(state.frames.size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string prefix = "events[" + std::to_string(i) + "]";
            const json& e = (*list)[i];
            if (!e.is_object()) return f_.expected(prefix, "an object {\"frame\", \"call\"}", e);
            if (!f_.onlyKeys(e, prefix + ".", {"frame", "call"})) return false;
            AnimationEvent event;
            auto frame = e.find("frame");
            if (frame == e.end()) return f_.fail(prefix + ".frame", "missing");
            // Compared as long long before the narrowing to int below, so a huge index is refused
            // and not cut down to one that happens to fit. With 6 frames the accepted range is 0
            // to 5.
            if (!frame->is_number_integer() || frame->get<long long>() < 0 || frame->get<long long>() >= frames)
                return f_.expected(prefix + ".frame", "a frame index 0.." + std::to_string(frames - 1), *frame);
            event.frame = frame->get<int>();
            if (!readName(f_, e, "call", event.operation, prefix + ".call")) return false;
            state.events.push_back(std::move(event));
        }
        // The sort is stable so that events on the same frame keep their file order: frames 3, 0,
        // 3 become 0, 3, 3 with the two 3s in the order written.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.frame < b.frame; });
        return true;
    }

    // ---- default state and transitions

    bool readDefaultState(const json& doc) {
        std::string name;
        if (!readName(f_, doc, "defaultState", name)) return false;
        // Set to -1 when the name is unknown; the next line then fails the read, so a controller
        // that parse returns has a valid index.
        c_.defaultState = c_.findState(name);
        if (c_.defaultState < 0) return f_.fail("defaultState", "no state " + inQuotes(name));
        return true;
    }

    bool readTransitions(const json& doc) {
        const json* list = optionalList(doc, "transitions");
        if (!f_.ok()) return false;
        if (!list) return true;
        for (std::size_t i = 0; i < list->size(); ++i) {
            f_.setPlace("transition " + std::to_string(i));
            if (!readTransition((*list)[i], i)) return false;
        }
        f_.setPlace("");
        return true;
    }

    bool readTransition(const json& t, std::size_t index) {
        if (!t.is_object()) return f_.expected("", "an object {\"from\", \"to\", ...}", t);
        std::string from, to;
        if (!readName(f_, t, "from", from) || !readName(f_, t, "to", to)) return false;
        // From here on messages name both ends as well as the index, since several transitions may
        // join the same two states.
        f_.setPlace("transition " + std::to_string(index) + " (" + inQuotes(from) + " -> " + inQuotes(to) + ")");
        if (!f_.onlyKeys(t, "", {"from", "to", "conditions", "exitTime", "hasExitTime", "canTransitionToSelf"}))
            return false;
        bool fromAny = from == "any";
        // -1 marks "any" and is never used as an index, because that case goes to
        // anyStateTransitions below.
        int source = fromAny ? -1 : c_.findState(from);
        if (!fromAny && source < 0) return f_.fail("from", "no state " + inQuotes(from) + " (or \"any\")");
        AnimatorTransition transition;
        // "any" as a target finds nothing, because readState refuses that name, so it is reported
        // as an unknown state.
        transition.to = c_.findState(to);
        if (transition.to < 0) return f_.fail("to", "no state " + inQuotes(to));
        if (!readExitTime(t, transition) || !readConditions(t, transition)) return false;
        // Tests whether an exit time was given, not its value, so an exitTime of 0 is enough by
        // itself. An empty "conditions" list counts the same as none.
        if (transition.conditions.empty() && !transition.exitTime)
            return f_.fail("conditions", "a transition needs conditions or an exit time, or it is taken every frame");
        std::optional<bool> toSelf;
        if (!readOptionalBool(f_, t, "canTransitionToSelf", toSelf)) return false;
        // Refused for a named source even when the value is false. A state may still name itself
        // as the target without this key.
        if (toSelf && !fromAny) return f_.fail("canTransitionToSelf", "applies only to transitions from \"any\"");
        transition.canTransitionToSelf = toSelf.value_or(false);
        if (fromAny) c_.anyStateTransitions.push_back(std::move(transition));
        else c_.states[static_cast<std::size_t>(source)].transitions.push_back(std::move(transition));
        return true;
    }

    // "hasExitTime" is only checked against "exitTime" and not stored. True without a time and
    // false with one are both faults, while a time alone is enough. There is no upper limit, so
    // fractions above 1 are accepted.
    bool readExitTime(const json& t, AnimatorTransition& transition) {
        std::optional<bool> has;
        if (!readOptionalBool(f_, t, "hasExitTime", has)) return false;
        auto exit = t.find("exitTime");
        if (exit == t.end()) {
            if (has.value_or(false)) return f_.fail("exitTime", "missing (hasExitTime is true)");
            return true;
        }
        if (has && !*has) return f_.fail("exitTime", "given while hasExitTime is false");
        if (!exit->is_number() || !std::isfinite(exit->get<double>()) || exit->get<double>() < 0)
            return f_.expected("exitTime", "a fraction of the clip, 0 or more", *exit);
        transition.exitTime = exit->get<double>();
        return true;
    }

    bool readConditions(const json& t, AnimatorTransition& transition) {
        auto list = t.find("conditions");
        if (list == t.end()) return true;
        if (!list->is_array()) return f_.expected("conditions", "a list", *list);
        for (std::size_t i = 0; i < list->size(); ++i) {
            TransitionCondition condition;
            if (!readCondition((*list)[i], "conditions[" + std::to_string(i) + "]", condition)) return false;
            transition.conditions.push_back(condition);
        }
        return true;
    }

    bool readCondition(const json& c, const std::string& prefix, TransitionCondition& out) {
        if (!c.is_object()) return f_.expected(prefix, "an object {\"param\", ...}", c);
        // With the keys limited to this set and "param" known to be present, the tests by type can
        // count c.size() to learn whether something extra was given.
        if (!f_.onlyKeys(c, prefix + ".", {"param", "is", "greater", "less", "equals", "notEqual"})) return false;
        std::string name;
        auto param = c.find("param");
        if (param == c.end()) return f_.fail(prefix + ".param", "missing");
        if (!param->is_string()) return f_.expected(prefix + ".param", "a parameter name", *param);
        name = param->get<std::string>();
        out.parameter = c_.findParameter(name);
        if (out.parameter < 0) return f_.fail(prefix + ".param", "no parameter " + inQuotes(name));
        // The parameter's type, not the keys present, decides which test is read, so "is" on a
        // float parameter is a fault.
        const AnimatorParameter& p = c_.parameters[static_cast<std::size_t>(out.parameter)];
        switch (p.type) {
            case ParameterType::Bool: return readBoolTest(c, prefix, out);
            case ParameterType::Trigger:
                // "param" is known to be there, so a size of 1 means it is the only key.
                if (c.size() != 1)
                    return f_.fail(prefix, "a trigger condition holds only \"param\" (the trigger is set)");
                out.kind = ConditionKind::TriggerSet;
                return true;
            case ParameterType::Float: return readComparison(c, prefix, false, out);
            case ParameterType::Int: return readComparison(c, prefix, true, out);
        }
        return true;
    }

    bool readBoolTest(const json& c, const std::string& prefix, TransitionCondition& out) {
        auto is = c.find("is");
        // Two keys, of which one is "param" and one is "is", leave no room for a comparison beside
        // them.
        if (is == c.end() || c.size() != 2)
            return f_.fail(prefix, "a bool condition holds \"param\" and \"is\": true or false");
        if (!is->is_boolean()) return f_.expected(prefix + ".is", "true or false", *is);
        out.kind = is->get<bool>() ? ConditionKind::IsTrue : ConditionKind::IsFalse;
        return true;
    }

    // Reads one comparison into kind and threshold: {"param": "speed", "greater": 0.1} on a float
    // parameter gives Greater and 0.1. Ints also allow equality tests, and their threshold must be
    // written as an integer.
    bool readComparison(const json& c, const std::string& prefix, bool integer, TransitionCondition& out) {
        struct Test {
            const char* key;
            ConditionKind kind;
            bool intOnly;
        };
        static constexpr Test tests[] = {{"greater", ConditionKind::Greater, false},
                                         {"less", ConditionKind::Less, false},
                                         {"equals", ConditionKind::Equals, true},
                                         {"notEqual", ConditionKind::NotEqual, true}};
        const std::string allowed =
            integer ? "\"greater\", \"less\", \"equals\" or \"notEqual\"" : "\"greater\" or \"less\"";
        // "param" plus exactly one other key, so a range such as above 1 and below 5 takes two
        // conditions on the same parameter.
        if (c.size() != 2) return f_.fail(prefix, "a number condition holds \"param\" and one of " + allowed);
        for (const Test& test : tests) {
            auto it = c.find(test.key);
            if (it == c.end()) continue;
            if (test.intOnly && !integer)
                return f_.fail(prefix + "." + test.key, "a float parameter compares with " + allowed);
            bool fits = integer ? it->is_number_integer() : (it->is_number() && std::isfinite(it->get<double>()));
            if (!fits) return f_.expected(prefix + "." + test.key, integer ? "an integer" : "a number", *it);
            out.kind = test.kind;
            out.threshold = it->get<double>();
            return true;
        }
        // Reached when the second key is "is", which passes the key check in readCondition but is
        // no comparison.
        return f_.fail(prefix, "a number condition holds \"param\" and one of " + allowed);
    }

    Faults f_;
    // A reference to the controller owned by the caller, which must outlive the reader.
    AnimatorController& c_;
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view text, const std::string& fileName,
                                                              std::string& error) {
    std::string why;
    const std::optional<json> parsed = parseBoundedJson(text, kContentJsonLimits, why);
    if (!parsed) {
        error = fileName + ": " + why;
        return nullptr;
    }
    const json& doc = *parsed;
    auto controller = std::make_shared<AnimatorController>();
    ControllerReader reader(fileName, *controller);
    // The reader writes straight into the controller; on a fault the shared pointer is released on
    // return and the partial result goes with it. `error` is left untouched on success.
    if (!reader.read(doc)) {
        error = reader.error();
        return nullptr;
    }
    return controller;
}

}  // namespace vk
