/*
 * Writes the record to one file and reads it back, with the folder, its lock and the messages
 * already given held in one shared state. The folder is settled on first use, unless one was set
 * before. Each write passes through the lock check, while reading goes straight to the file and
 * needs the lock only when an unreadable file has to be moved.
 */
#include "game/menus/SaveSystem1.h"

#include <cstdio>
#include <memory>

#include "engine/persist/BoundedJson.h"
#include "engine/persist/FileLock.h"
#include "engine/persist/Preferences.h"
#include "engine/persist/SafeFile.h"

namespace {
struct Location {
    bool configured = false;
    std::optional<std::filesystem::path> folder;
    bool toldNoFolder = false;
    std::unique_ptr<vk::FileLock> lock;  ///< taken at the first read or write
    bool toldLocked = false;
};
Location& location() {
    static Location l;
    return l;
}
void report(const std::string& problem) { std::fprintf(stderr, "vornik: %s\n", problem.c_str()); }
}  // namespace

void SaveSystem1::useFolder(std::optional<std::filesystem::path> folder) {
    // Replacing the whole state also drops the old folder's lock and both told flags, so the next
    // write locks the new folder and can report again.
    location() = {};
    location().configured = true;
    location().folder = std::move(folder);
}

std::optional<std::filesystem::path> SaveSystem1::file() {
    Location& l = location();
    // Marked configured even when none is found, so the lookup runs once; a folder set to none
    // earlier stays none and is not replaced by the default.
    if (!l.configured) {
        l.configured = true;
        l.folder = vk::userDataFolder(SaveFolder);
        if (l.folder->empty() && !l.toldNoFolder) {
            l.toldNoFolder = true;
            report("neither XDG_DATA_HOME nor HOME is set, so there is no data folder: progress and settings "
                   "will not be saved (--save-dir DIR keeps them in DIR)");
        }
    }
    if (!l.folder || l.folder->empty()) return std::nullopt;
    return *l.folder / SaveFileName;
}

bool SaveSystem1::mayWrite() {
    Location& l = location();
    // Must come before the lock: this call fills in `l.folder`, which is dereferenced below.
    if (!file()) return false;
    if (!l.lock) {
        l.lock = std::make_unique<vk::FileLock>(*l.folder / LockFileName);
        // Holding the lock, no other copy is writing: temporary files here were left by a crash.
        std::error_code ignored;
        // Without the lock held, a temporary file may belong to another copy's write in progress,
        // so it stays.
        if (l.lock->state() == vk::FileLock::State::Held)
            for (const auto& stale : vk::temporariesOf(*l.folder / SaveFileName)) std::filesystem::remove(stale, ignored);
    }
    if (l.lock->state() != vk::FileLock::State::Taken) return true;
    if (!l.toldLocked) {
        l.toldLocked = true;
        report("another copy of the game is saving in " + l.folder->string() +
               "; this one runs without saving (" + l.lock->problem() + ")");
    }
    return false;
}

// One record a file: the key names what is stored, and the game stores only "playerData".
void SaveSystem1::Save(const std::string&, SaveData& data) {
    std::optional<std::filesystem::path> target = file();
    if (!target || !mayWrite()) return;
    if (vk::FileProblem problem = vk::writeFileAtomically(*target, vk::toJson(data))) report(*problem);
}

std::optional<std::string> SaveSystem1::Load(const std::string&) {
    std::optional<std::filesystem::path> source = file();
    if (!source) return std::nullopt;
    vk::FileText read = vk::readWholeFile(*source, vk::kRecordJsonLimits.maxBytes);
    // A state that is neither Read nor Failed gives none without a message and moves nothing.
    if (read.state == vk::FileText::State::Read) return read.text;
    // Moved out of the way, or no later save could replace it either.
    if (read.state == vk::FileText::State::Failed) keepAside(read.problem, "starting from the initial values");
    return std::nullopt;
}

void SaveSystem1::keepAside(const std::string& why, const std::string& outcome) {
    std::optional<std::filesystem::path> source = file();
    if (!source) return;
    // Moving the file changes the folder, so it needs the same permission as a save.
    if (mayWrite())
        report(vk::keepAside(*source, why, outcome));
    else
        report(source->string() + ": " + why + "; left as it is for the copy of the game that saves there");
}
