/*
 * Keeps the record's JSON text under a key in whichever preferences store is current, so saving,
 * loading and swapping stores go through one function.
 */
#include "game/menus/SaveSystem.h"

#include <cstdio>

#include "engine/persist/Preferences.h"

namespace {
// Without arguments this only returns the current store; with `set` true, a null `replace` goes
// back to the in-memory one.
vk::Preferences& store(vk::Preferences* replace = nullptr, bool set = false) {
    static vk::MemoryPreferences memory;
    static vk::Preferences* current = &memory;
    if (set) current = replace ? replace : &memory;
    return *current;
}
}  // namespace

void SaveSystem::usePreferences(vk::Preferences* s) { store(s, true); }

void SaveSystem::Save(const std::string& key, SaveData& data) {
    store().setString(key, vk::toJson(data));
    if (vk::FileProblem problem = store().save()) std::fprintf(stderr, "vornik: %s\n", problem->c_str());
}

std::string SaveSystem::Load(const std::string& key) { return store().getString(key); }
