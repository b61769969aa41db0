#pragma once
// Runs the game binary as a player's tools would, and reads its trace.
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

/// What a run printed (standard output and error, in order) and how it ended.
struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output and standard error, in order
};

/// Runs a shell command line and collects what it prints.
inline RunResult runCommand(const std::string& command) {
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.out.append(buffer, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

/// `environment`: arguments of env(1) for the run, such as "-u HOME" or "NAME=value".
inline RunResult runVornik(const std::string& args, const std::string& stdinText = "",
                           const std::string& environment = "") {
    static int calls = 0;
    std::string input = testing::TempDir() + "vornik_stdin_" + std::to_string(getpid()) + "_" +
                        std::to_string(++calls) + ".txt";
    std::ofstream(input) << stdinText;
    return runCommand((environment.empty() ? "" : "env " + environment + " ") + std::string(VORNIK_BINARY) + " " +
                      args + " < " + input + " 2>&1");
}

inline std::vector<nlohmann::json> traceEvents(const std::string& out) {
    std::vector<nlohmann::json> events;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        auto j = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
        if (!j.is_discarded() && j.is_object()) events.push_back(j);
        start = end + 1;
    }
    return events;
}
