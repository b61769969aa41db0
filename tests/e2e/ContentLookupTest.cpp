// An installed game finds its own content from where its executable really is: started by name
// from PATH in any folder, from a prefix that was moved, and never from a "content" folder that
// happens to be in the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "support/Vornik.h"

namespace {
namespace fs = std::filesystem;

/// A content folder whose one scene, empty, is called `scene`, with the game's fonts.
void writeContent(const fs::path& folder, const std::string& scene) {
    fs::create_directories(folder / "scenes");
    fs::copy(fs::path(VORNIK_SOURCE_DIR) / "content" / "fonts", folder / "fonts");
    std::ofstream(folder / "project.json") << R"({"scenes": [")" << scene << R"("]})";
    std::ofstream(folder / "scenes" / (scene + ".scene.json")) << R"({"objects": []})";
}

/// The scenes a run's trace shows, in order.
std::vector<std::string> scenesOf(const RunResult& r) {
    std::vector<std::string> names;
    for (const auto& e : traceEvents(r.out))
        if (e["event"] == "scene") names.push_back(e["name"]);
    return names;
}

class ContentLookup : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vornik-install-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "prefix" / "bin");
        fs::copy_file(VORNIK_BINARY, root_ / "prefix" / "bin" / "vornik");
        writeContent(root_ / "prefix" / "share" / "vornik" / "content", "Installed");
        writeContent(root_ / "elsewhere" / "content", "Stranger");  // a player's own folder
    }
    void TearDown() override { fs::remove_all(root_); }

    /// Runs `command` (the game by name or by path) in the folder "elsewhere", with no
    /// content setting and the prefix's bin folder first on PATH.
    RunResult runFromElsewhere(const std::string& command) const {
        const std::string env = "cd '" + (root_ / "elsewhere").string() + "' && env -u VORNIK_CONTENT PATH='" +
                                (root_ / "prefix" / "bin").string() + ":/usr/bin:/bin' ";
        const std::string args = " --headless --no-save --frames 1 --trace 2>&1";
        return runCommand(env + command + args);
    }

    fs::path root_;
};

TEST_F(ContentLookup, StartedByNameFromAnotherFolderTheInstallUsesItsOwnContent) {
    RunResult r = runFromElsewhere("vornik");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(scenesOf(r), std::vector<std::string>{"Installed"}) << r.out;
}

TEST_F(ContentLookup, AMovedPrefixStillFindsItsContent) {
    fs::rename(root_ / "prefix", root_ / "moved");
    RunResult r = runFromElsewhere("'" + (root_ / "moved" / "bin" / "vornik").string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(scenesOf(r), std::vector<std::string>{"Installed"}) << r.out;
}

TEST(ContentRoots, TheSettingComesFirstThenTheFoldersThatExistFromTheExecutable) {
    const fs::path root = fs::temp_directory_path() / ("vornik-roots-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* dir : {"tree/build/content", "tree/build/content-generated", "prefix/share/vornik/content"})
        fs::create_directories(root / dir);
    fs::create_directories(root / "prefix/bin");  // holds no content; ../share/vornik/content does
    // The configured prefix's folder may follow, where this machine has an install.
    auto first = [](std::vector<fs::path> roots, std::size_t n) {
        roots.resize(std::min(n, roots.size()));
        return roots;
    };
    EXPECT_EQ(first(vk::Resources::contentRoots(nullptr, root / "tree/build"), 2),
              (std::vector<fs::path>{root / "tree/build/content", root / "tree/build/content-generated"}));
    EXPECT_EQ(first(vk::Resources::contentRoots("/mine::/theirs", root / "prefix/bin"), 3),
              (std::vector<fs::path>{"/mine", "/theirs", root / "prefix/share/vornik/content"}));
    fs::remove_all(root);
}

}  // namespace
