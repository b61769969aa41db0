#pragma once
// One writer for a set of files: an advisory lock on a lock file, held while the object lives and
// let go by the system when the process ends in any way, so a crash never leaves it stuck.
#include <filesystem>
#include <string>

namespace vk {

class FileLock {
public:
    /// How taking the lock went.
    enum class State {
        Held,       ///< this process holds it
        Taken,      ///< another process holds it
        Unavailable ///< the lock file could not be made or locked (a read-only folder, no locks)
    };

    /// Tries once to take the lock on `lockFile`, creating it and its folder; never waits.
    explicit FileLock(const std::filesystem::path& lockFile);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State state() const { return state_; }
    /// Why the lock is not held, as part of a sentence; empty when held.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace vk
