#pragma once
// The preferences back-end: the record's JSON text in the preferences store under a key.
#include <string>

#include "game/menus/SaveData.h"

namespace vk {
class Preferences;
}

class SaveSystem {
public:
    static void Save(const std::string& key, SaveData& data);
    static std::string Load(const std::string& key);
    /// The preferences store both operations use (an in-memory one until set).
    static void usePreferences(vk::Preferences* store);
};
