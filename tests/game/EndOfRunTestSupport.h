#pragma once
// Shared by the tests of the end of a run, the records and the save: the debug lines counted,
// the clips the shared source started, and a save folder of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/audio/SoundsController.h"
#include "game/menus/SaveSystem1.h"

namespace vktest {

/// How many debug lines equal to `line` were written in this process.
inline int logged(std::string_view line) {
    const auto& lines = vk::Log::lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

/// The clips sounding on the sound controller's shared source, oldest first.
inline std::vector<std::string> sharedSourceClips() {
    std::vector<std::string> clips;
    vk::AudioSystem* audio = vk::AudioSystem::find();
    const vk::AudioSource* shared = SoundsController::audioSrc.get();
    if (!audio || !shared) return clips;
    for (const vk::AudioSystem::Voice& v : audio->voices())
        if (v.source == shared) clips.push_back(v.clip.name());
    return clips;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

/// A fresh folder for this test's save record, used by the file back-end while it lives.
class SaveFolder {
public:
    SaveFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("vornik-save-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        SaveSystem1::useFolder(path_);
    }
    ~SaveFolder() {
        SaveSystem1::useFolder(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path record() const { return path_ / SaveSystem1::SaveFileName; }
    /// The files a record that could not be read was moved to.
    std::vector<std::filesystem::path> keptAside() const {
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) aside.push_back(entry.path());
        return aside;
    }

private:
    std::filesystem::path path_;
};

}  // namespace vktest
