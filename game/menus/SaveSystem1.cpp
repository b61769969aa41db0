#include "game/menus/SaveSystem1.h"

#include <cstdio>

#include "engine/persist/Preferences.h"
#include "engine/persist/SafeFile.h"

namespace {
struct Location {
    bool configured = false;
    std::optional<std::filesystem::path> folder;
};
Location& location() {
    static Location l;
    return l;
}
void report(const std::string& problem) { std::fprintf(stderr, "vornik: %s\n", problem.c_str()); }
}  // namespace

void SaveSystem1::useFolder(std::optional<std::filesystem::path> folder) {
    location() = {true, std::move(folder)};
}

std::optional<std::filesystem::path> SaveSystem1::file() {
    Location& l = location();
    if (!l.configured) l = {true, vk::userDataFolder(SaveFolder)};
    if (!l.folder || l.folder->empty()) return std::nullopt;
    return *l.folder / SaveFileName;
}

// One record a file: the key names what is stored, and the game stores only "playerData".
void SaveSystem1::Save(const std::string&, SaveData& data) {
    std::optional<std::filesystem::path> target = file();
    if (!target) return;
    if (vk::FileProblem problem = vk::writeFileAtomically(*target, vk::toJson(data))) report(*problem);
}

std::optional<std::string> SaveSystem1::Load(const std::string&) {
    std::optional<std::filesystem::path> source = file();
    if (!source) return std::nullopt;
    vk::FileText read = vk::readWholeFile(*source);
    if (read.state == vk::FileText::State::Read) return read.text;
    // Moved out of the way, or no later save could replace it either.
    if (read.state == vk::FileText::State::Failed) keepAside(read.problem, "starting from the initial values");
    return std::nullopt;
}

void SaveSystem1::keepAside(const std::string& why, const std::string& outcome) {
    std::optional<std::filesystem::path> source = file();
    if (!source) return;
    std::filesystem::path aside;
    if (vk::FileProblem problem = vk::moveAside(*source, aside))
        report(why + "; " + *problem);
    else
        report(source->string() + ": " + why + "; kept as " + aside.filename().string() + ", " + outcome);
}
