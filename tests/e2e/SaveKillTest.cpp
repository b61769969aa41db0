// A game killed with SIGKILL at random moments while it saves over and over: each next start
// reads a whole record. (scripts/save-kill-loop runs the same for as long as asked.)
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/Vornik.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// A session that opens the settings page, then saves on every frame, stepping the volume.
std::string savingScript(int saves) {
    std::string script = "0.1 click MainMenu.Setting\n";
    for (int i = 0; i < saves; ++i)
        script += std::to_string(1.0 + i / 60.0) + " click Canvas/Settings/" + (i % 2 ? "Vdown" : "Vup") + "\n";
    return script;
}

/// Starts the game in `dir` with its output in files there; gives its process id.
pid_t startSaving(const fs::path& dir, const fs::path& script, int run) {
    const std::string out = (dir / ("run" + std::to_string(run) + ".out")).string();
    const std::string err = (dir / ("run" + std::to_string(run) + ".err")).string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string saveDir = (dir / "save").string(), scriptPath = script.string();
    const char* argv[] = {VORNIK_BINARY, "--headless", "--trace", "--scene", "MainMenu", "--save-dir",
                          saveDir.c_str(), "--script", scriptPath.c_str(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, VORNIK_BINARY, &files, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SaveKill, EveryStartAfterAKillWhileSavingReadsAWholeRecord) {
    const fs::path dir = fs::temp_directory_path() / ("vornik-save-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "saving.script";
    std::ofstream(script) << savingScript(2000);

    std::mt19937 random(11);
    std::uniform_int_distribution<int> delay(30, 200);  // milliseconds: within the saves
    constexpr int kKills = 12;
    int killedWhileRunning = 0;
    const std::string saveDir = (dir / "save").string();
    ASSERT_EQ(runVornik("--headless --scene MainMenu --frames 1 --save-dir " + saveDir).exitCode, 0);
    for (int run = 0; run < kKills; ++run) {
        const pid_t pid = startSaving(dir, script, run);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        killedWhileRunning += WIFSIGNALED(status) ? 1 : 0;

        // The killed run's own start found the last run's record whole (standard error is not
        // buffered, so it survives the kill), and so does the next start.
        const std::string err = contents(dir / ("run" + std::to_string(run) + ".err"));
        EXPECT_EQ(err.find("kept as"), std::string::npos) << "run " << run << ": " << err;
        const RunResult next = runVornik("--headless --trace --scene MainMenu --frames 1 --save-dir " + saveDir);
        EXPECT_NE(next.out.find(R"("text":"load")"), std::string::npos) << "after run " << run << ": " << next.out;
        EXPECT_EQ(next.out.find("kept as"), std::string::npos) << "after run " << run << ": " << next.out;
        const auto stored = nlohmann::ordered_json::parse(contents(dir / "save" / "save.txt"), nullptr, false);
        ASSERT_TRUE(stored.is_object() && stored.size() == 15u) << "after run " << run;
    }
    EXPECT_GT(killedWhileRunning, kKills / 2) << "the kills came after the runs had ended";
    // Each saving start cleared the temporary files the kill before it left: one at most is left.
    int temporaries = 0;
    for (const auto& entry : fs::directory_iterator(dir / "save"))
        temporaries += entry.path().filename().string().find(".tmp-") != std::string::npos;
    EXPECT_LE(temporaries, 1);
    fs::remove_all(dir);
}

}  // namespace
