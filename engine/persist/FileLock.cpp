/*
 * The constructor opens the lock file and makes one non-blocking flock attempt, leaving the
 * outcome in state_ and problem_; the destructor closes the descriptor.
 */
#include "engine/persist/FileLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vk {

FileLock::FileLock(const std::filesystem::path& lockFile) {
    std::error_code error;
    // The error is not looked at: a folder that could not be made shows up as the open below
    // failing.
    if (lockFile.has_parent_path()) std::filesystem::create_directories(lockFile.parent_path(), error);
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = "cannot create " + lockFile.string() + ": " + std::strerror(errno);
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Copied first, since building the message below may change errno.
        const int lockError = errno;
        state_ = lockError == EWOULDBLOCK ? State::Taken : State::Unavailable;
        problem_ = state_ == State::Taken ? lockFile.string() + " is held by another process"
                                          : "cannot lock " + lockFile.string() + ": " + std::strerror(lockError);
        return;
    }
    state_ = State::Held;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace vk
