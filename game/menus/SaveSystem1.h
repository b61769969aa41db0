#pragma once
// The file back-end the game uses: the record's JSON text in a file of the user's data folder,
// written so that a crash never leaves half a record, by one copy of the game at a time.
// "--no-save" keeps it in memory only.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/menus/SaveData.h"

class SaveSystem1 : public vk::Behaviour {
public:
    static inline const std::string SaveFolder = "My Games/Vornik";
    static inline const std::string SaveFileName = "save.txt";
    /// Held by the copy of the game that saves in the folder; a second copy reads but never writes.
    static inline const std::string LockFileName = "save.lock";

    /// Stores the record's text; in memory-only mode, or while another copy saves, does nothing.
    static void Save(const std::string& key, SaveData& data);
    /// The stored text, or none. A file that cannot be read is moved aside and reported.
    static std::optional<std::string> Load(const std::string& key);

    /// Moves a stored record that could not be read aside, so the next save does not erase it,
    /// and says on standard error why and what the game does instead.
    static void keepAside(const std::string& why, const std::string& outcome);

    /// Where records live: a folder, or none for memory only. Default: the user's data folder.
    static void useFolder(std::optional<std::filesystem::path> folder);
    static std::optional<std::filesystem::path> file();
    /// True when this copy of the game may write the folder: it holds the folder's lock, or the
    /// folder cannot be locked at all. Says once when another copy holds it.
    static bool mayWrite();
};
