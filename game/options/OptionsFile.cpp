/*
 * Stores options, control bindings and run statistics as one JSON object and reads it back. Saving
 * gathers the current values of the three owners through toJson; loading passes the text through
 * fromText, which hands each part to its owner and collects the problems. When there are problems,
 * load tries to move the file aside, reports them and writes a new file from what is now in
 * memory.
 */
#include "game/options/OptionsFile.h"

#include <cstdio>

#include "engine/persist/BoundedJson.h"
#include "engine/persist/SafeFile.h"
#include "game/menus/SaveSystem1.h"
#include "game/options/ControlBindings.h"
#include "game/options/GameOptions.h"
#include "game/options/RunStatistics.h"

namespace {
// Sets both the order of the keys in the written file and which options are stored: one left out
// here is neither written nor read.
constexpr GameOptions::Option kOptions[] = {GameOptions::Option::Captions, GameOptions::Option::ReduceFlashing,
                                            GameOptions::Option::LargeText, GameOptions::Option::RunTimer};
void report(const std::string& line) { std::fprintf(stderr, "vornik: %s\n", line.c_str()); }

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : "; ") + l;
    return out;
}
}  // namespace

std::optional<std::filesystem::path> OptionsFile::file() {
    std::optional<std::filesystem::path> save = SaveSystem1::file();
    // Without a save path there is no options path either, and both load and save then do nothing.
    if (!save) return std::nullopt;
    return save->parent_path() / FileName;
}

nlohmann::ordered_json OptionsFile::toJson() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (GameOptions::Option o : kOptions) out[std::string(GameOptions::name(o))] = GameOptions::stored(o);
    nlohmann::ordered_json bindings = nlohmann::ordered_json::object();
    for (const auto& [id, path] : ControlBindings::storedOverrides()) bindings[id] = path;
    out["bindings"] = bindings;
    out["stats"] = RunStatistics::toJson();
    return out;
}

// Text that does not parse, or is not an object, returns at once with nothing changed. After that
// each key stands alone: {"captions": 1} adds "captions: expected true or false", keeps the
// captions value in memory and goes on to the next option.
std::vector<std::string> OptionsFile::fromText(const std::string& text) {
    std::string why;
    std::optional<nlohmann::json> parsed = vk::parseBoundedJson(text, vk::kRecordJsonLimits, why);
    if (!parsed) return {why};
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) return {"not a JSON object"};
    std::vector<std::string> problems;
    for (GameOptions::Option o : kOptions) {
        std::string key(GameOptions::name(o));
        auto it = root.find(key);
        if (it == root.end() || !it->is_boolean())
            problems.push_back(key + ": expected true or false");
        else
            GameOptions::setStored(o, it->get<bool>());
    }
    std::map<std::string, std::string> stored;
    if (auto it = root.find("bindings"); it == root.end() || !it->is_object()) {
        problems.push_back("bindings: expected an object of control paths");
    } else {
        for (auto& [id, path] : it->items()) {
            if (path.is_string())
                stored[id] = path.get<std::string>();
            else
                problems.push_back("bindings: \"" + id + "\": expected a control path");
        }
    }
    // Runs even when "bindings" was absent or malformed, then with an empty map. Entries that are
    // not strings have been dropped by now.
    for (std::string& p : ControlBindings::setOverrides(stored)) problems.push_back(std::move(p));
    if (auto it = root.find("stats"); it == root.end())
        problems.push_back("stats: missing");
    else
        for (std::string& p : RunStatistics::fromJson(*it)) problems.push_back(std::move(p));
    return problems;
}

void OptionsFile::load() {
    std::optional<std::filesystem::path> source = file();
    if (!source) return;
    vk::FileText read = vk::readWholeFile(*source);
    std::vector<std::string> problems;
    // No file yet is not a problem: one is written from the values in memory.
    if (read.state == vk::FileText::State::Missing) return save();
    if (read.state == vk::FileText::State::Failed)
        problems.push_back(read.problem);
    else
        problems = fromText(read.text);
    if (problems.empty()) return;
    std::filesystem::path aside;
    // Must come before save(), which writes to this same path and would replace the damaged file
    // before it could be kept.
    if (vk::FileProblem moved = vk::moveAside(*source, aside))
        report(source->string() + ": " + joined(problems) + "; " + *moved);
    else
        report(source->string() + ": " + joined(problems) + "; kept as " + aside.filename().string() +
               ", the rest of it was read");
    save();
}

void OptionsFile::save() {
    std::optional<std::filesystem::path> target = file();
    if (!target || !SaveSystem1::mayWrite()) return;
    // A failed write is only reported on stderr; callers get no result.
    if (vk::FileProblem problem = vk::writeFileAtomically(*target, toJson().dump())) report(*problem);
}
