#pragma once
// The preferences store: texts by key, held in memory and written out on save().
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/persist/SafeFile.h"

namespace vk {

/// Texts by key. Changes live in memory until save(); the back-end decides where they go.
class Preferences {
public:
    Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    virtual ~Preferences() = default;

    /// The text stored under `key`; empty text if it was never written.
    std::string getString(std::string_view key) const;
    /// Stores `value` under `key`, replacing what was there.
    void setString(std::string_view key, std::string_view value);
    /// True when something is stored under `key`.
    bool hasKey(std::string_view key) const;
    /// Removes `key` and its text; nothing happens if it is absent.
    void deleteKey(std::string_view key);

    /// Writes every key to the back-end's storage; gives a line for standard error if it failed.
    virtual FileProblem save() = 0;

protected:
    /// Every key and its text, in key order.
    using Entries = std::map<std::string, std::string, std::less<>>;
    const Entries& entries() const { return entries_; }
    void replaceEntries(Entries entries) { entries_ = std::move(entries); }

private:
    Entries entries_;
};

/// Keeps the preferences for the life of the process only (`--no-save`, tests).
class MemoryPreferences final : public Preferences {
public:
    /// Nothing to write: always succeeds.
    FileProblem save() override { return std::nullopt; }
};

/// Keeps the preferences in one file, a JSON object of texts, written atomically on save().
class FilePreferences final : public Preferences {
public:
    /// The file name used when none is given.
    static constexpr std::string_view kDefaultFileName = "preferences.json";

    /// Reads `folder`/`fileName` if it exists. A file that cannot be read is moved aside and the
    /// store starts empty; openProblem() then says so. The folder is created on the first save.
    explicit FilePreferences(std::filesystem::path folder, std::string_view fileName = kDefaultFileName);

    /// Set when the stored file could not be read: a line for standard error naming where it went.
    const FileProblem& openProblem() const { return openProblem_; }
    /// The file the preferences live in.
    const std::filesystem::path& file() const { return file_; }

    /// Replaces the file with the current keys, atomically.
    FileProblem save() override;

private:
    void load();

    std::filesystem::path file_;
    FileProblem openProblem_;
};

/// The user's data folder for `app`: `$XDG_DATA_HOME/app`, else `$HOME/.local/share/app`; empty
/// if neither variable is set (a relative `$XDG_DATA_HOME` counts as unset).
std::filesystem::path userDataFolder(std::string_view app = "vornik");

}  // namespace vk
