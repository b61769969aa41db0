/*
 * Reads whole files up to a size limit and replaces files so that a reader finds either the old
 * content or the new. writeFileAtomically writes a temporary beside the target, syncs it, renames
 * it over the target and then syncs the folder. That order matters: renaming before the data is
 * synced could leave an empty or partial file after a power cut. moveAside renames a file to a
 * name with a time stamp, and keepAside words the result. Both kinds of rename are reported to one
 * listener shared by the process.
 */
#include "engine/persist/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {
namespace fs = std::filesystem;
namespace {

// Used both to name temporaries and to find them again: save.json gives save.json.tmp- and six
// generated characters.
constexpr char kTemporaryMark[] = ".tmp-";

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
        // Cleared so that the destructor does not close the same number again, when it may already
        // belong to another open file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// One write may take only part of the text, so the rest is offered again: if 4 of 10 bytes were
// taken, the next round offers 6.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Reads to the end, or until more than `maxBytes` came (a file that grew while being read).
bool readAll(int fd, std::string& out, std::size_t maxBytes) {
    char buffer[1 << 14];
    // At exactly maxBytes it reads once more, which tells a file that ends there from a longer
    // one. The result can pass the limit by up to one buffer and still be true, so the caller must
    // check the size.
    while (out.size() <= maxBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

/// What kind of thing a non-regular file is, for messages.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

/// Makes a rename inside `folder` durable by syncing the folder itself; 0 or the error number.
int syncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The return value is taken before dir closes its descriptor, so that close cannot change the
    // number.
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) return errno;
    return 0;
}

// Made on first use, so a listener can be set even while other static objects are being
// initialised.
std::function<void(const fs::path&)>& fileChangeListener() {
    static std::function<void(const fs::path&)> listener;
    return listener;
}

void noteChange(const fs::path& file) {
    if (fileChangeListener()) fileChangeListener()(file);
}

// Local time down to the second, 15 characters long. Two calls within one second give the same
// text, which moveAside allows for.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

FileText readWholeFile(const fs::path& file, std::size_t maxBytes) {
    FileText result;
    auto failed = [&result](std::string problem) {
        result.state = FileText::State::Failed;
        result.problem = std::move(problem);
        // A read that broke off leaves its first part in text; a failed result carries none of it.
        result.text.clear();
        return result;
    };
    // Non-blocking, so that opening a pipe with no writer does not wait for one.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        // An absent file gives the result untouched and without a problem, unlike other failures
        // to open.
        if (errno == ENOENT) return result;
        return failed(failure("open", file, errno));
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the name is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) return failed(failure("read", file, errno));
    if (!S_ISREG(info.st_mode)) return failed(file.string() + " is " + kindOf(info.st_mode) + ", not a regular file");
    const std::string tooLong = file.string() + " is longer than " + std::to_string(maxBytes) + " bytes";
    // Refuses a long file before reading any of it; the check after readAll catches one that grew
    // since.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return failed(tooLong);
    if (!readAll(fd.get(), result.text, maxBytes)) return failed(failure("read", file, errno));
    if (result.text.size() > maxBytes) return failed(tooLong);
    result.state = FileText::State::Read;
    return result;
}

TemporaryFile writeTemporary(const fs::path& target, std::string_view text) {
    std::error_code error;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    if (error) return {{}, "cannot create folder " + target.parent_path().string() + ": " + error.message()};
    // Stays in the target's folder because rename cannot cross file systems. mkostemp fills in the
    // six X's in place, so name holds the real path afterwards.
    std::string name = target.string() + kTemporaryMark + "XXXXXX";
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) return {{}, failure("create", name, errno)};
    // mkostemp makes the file readable by its owner only; a record is as readable as any file.
    if (::fchmod(fd.get(), 0644) != 0 || !writeAll(fd.get(), text) || ::fsync(fd.get()) != 0 || !fd.close()) {
        // Each step above runs only if the one before it worked, so this is the first failure's
        // number, copied before unlink can change it.
        const int writeError = errno;
        ::unlink(name.c_str());
        return {{}, failure("write", name, writeError)};
    }
    return {name, std::nullopt};
}

// Matches by name alone, so a temporary that is still being written is listed too. If the folder
// cannot be read, the list holds what was found until then.
std::vector<fs::path> temporariesOf(const fs::path& target) {
    std::vector<fs::path> found;
    const std::string prefix = target.filename().string() + kTemporaryMark;
    std::error_code error;
    for (fs::directory_iterator it(target.has_parent_path() ? target.parent_path() : ".", error), end;
         !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(prefix)) found.push_back(it->path());
    return found;
}

// Takes over the temporary: it either becomes the target or is removed when the rename fails.
FileProblem replaceWithTemporary(const fs::path& temporary, const fs::path& target) {
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return failure("replace", target, renameError);
    }
    // The target already has the new content here, so this problem means that the rename may not
    // survive a power cut, not that the old content is still in place.
    if (const int syncError = syncFolder(target.parent_path())) {
        return failure("sync the folder of", target, syncError);
    }
    noteChange(target);
    return std::nullopt;
}

FileProblem writeFileAtomically(const fs::path& target, std::string_view text) {
    const TemporaryFile temporary = writeTemporary(target, text);
    if (temporary.problem) return temporary.problem;
    return replaceWithTemporary(temporary.path, target);
}

// An empty function turns the notices off, since noteChange tests for one before calling.
void setFileChangeListener(std::function<void(const fs::path&)> listener) {
    fileChangeListener() = std::move(listener);
}

FileProblem moveAside(const fs::path& file, fs::path& aside) {
    const std::string base = file.string() + ".corrupt-" + timestamp();
    aside = base;
    std::error_code error;
    // rename would silently replace an existing file, so a free name is sought first: a second
    // file in the same second gets "-2". If exists fails it gives false, and the rename then
    // reports the trouble.
    for (int n = 2; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(file.c_str(), aside.c_str()) != 0) return failure("move aside", file, errno);
    noteChange(aside);
    return std::nullopt;
}

// outcome is used only when the move worked; otherwise the move's own problem takes its place in
// the line.
std::string keepAside(const fs::path& file, const std::string& why, const std::string& outcome) {
    // Problems from reading the file name it already.
    const std::string what = why.starts_with(file.string()) ? why : file.string() + ": " + why;
    fs::path aside;
    if (FileProblem problem = moveAside(file, aside)) return what + "; " + *problem;
    return what + "; kept as " + aside.filename().string() + ", " + outcome;
}

}  // namespace vk
