#include "engine/persist/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace vk {
namespace fs = std::filesystem;
namespace {

std::string failure(const std::string& action, const fs::path& file, int error) {
    return "cannot " + action + " " + file.string() + ": " + std::strerror(error);
}

/// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }

    int get() const { return fd_; }
    /// Closes now, reporting a failure (with buffered writes, close can be where it shows).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool readAll(int fd, std::string& out) {
    char buffer[1 << 14];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

/// Makes a rename inside `folder` durable by syncing the folder itself; 0 or the error number.
int syncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) return errno;
    return 0;
}

std::function<void(const fs::path&)>& fileChangeListener() {
    static std::function<void(const fs::path&)> listener;
    return listener;
}

void noteChange(const fs::path& file) {
    if (fileChangeListener()) fileChangeListener()(file);
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

FileText readWholeFile(const fs::path& file) {
    FileText result;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return result;
        result.state = FileText::State::Failed;
        result.problem = failure("open", file, errno);
        return result;
    }
    if (!readAll(fd.get(), result.text)) {
        result.state = FileText::State::Failed;
        result.problem = failure("read", file, errno);
        return result;
    }
    result.state = FileText::State::Read;
    return result;
}

fs::path temporaryPathFor(const fs::path& target) {
    fs::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

FileProblem writeTemporary(const fs::path& target, std::string_view text) {
    std::error_code error;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    if (error) return "cannot create folder " + target.parent_path().string() + ": " + error.message();
    const fs::path temporary = temporaryPathFor(target);
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return failure("create", temporary, errno);
    if (!writeAll(fd.get(), text) || ::fsync(fd.get()) != 0 || !fd.close()) {
        const int writeError = errno;
        ::unlink(temporary.c_str());
        return failure("write", temporary, writeError);
    }
    return std::nullopt;
}

FileProblem replaceWithTemporary(const fs::path& target) {
    const fs::path temporary = temporaryPathFor(target);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return failure("replace", target, renameError);
    }
    if (const int syncError = syncFolder(target.parent_path())) {
        return failure("sync the folder of", target, syncError);
    }
    noteChange(target);
    return std::nullopt;
}

FileProblem writeFileAtomically(const fs::path& target, std::string_view text) {
    if (FileProblem problem = writeTemporary(target, text)) return problem;
    return replaceWithTemporary(target);
}

void setFileChangeListener(std::function<void(const fs::path&)> listener) {
    fileChangeListener() = std::move(listener);
}

FileProblem moveAside(const fs::path& file, fs::path& aside) {
    const std::string base = file.string() + ".corrupt-" + timestamp();
    aside = base;
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(file.c_str(), aside.c_str()) != 0) return failure("move aside", file, errno);
    noteChange(aside);
    return std::nullopt;
}

}  // namespace vk
