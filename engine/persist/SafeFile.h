#pragma once
// Files that a crash cannot leave half written, and stored files that failed to read kept aside.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

/// What went wrong in a file operation, as one line for standard error; empty when all went well.
using FileProblem = std::optional<std::string>;

/// The result of reading a whole file.
struct FileText {
    /// Missing: there is no file (not a problem). Read: `text` holds it. Failed: see `problem`.
    enum class State { Missing, Read, Failed };
    State state = State::Missing;  ///< how the read went
    std::string text;              ///< the file's bytes when Read
    std::string problem;           ///< why the read failed when Failed
};

/// The most a file read by readWholeFile may hold unless the caller says otherwise.
inline constexpr std::size_t kDefaultMaxFileBytes = 16u << 20;

/// Reads the whole of `file` if it is a regular file (or a link to one) of at most `maxBytes`.
/// Anything else (a folder, a pipe, a device, a file too long) fails without reading it and
/// without waiting for it.
FileText readWholeFile(const std::filesystem::path& file, std::size_t maxBytes = kDefaultMaxFileBytes);

/// The temporary file that one write of a target goes through.
struct TemporaryFile {
    std::filesystem::path path;  ///< where the text was written; empty when it could not be
    FileProblem problem;         ///< why not
};

/// First half of a safe write: `text` into a new temporary file beside `target`, flushed and
/// synced to the disk. Its name, "NAME.tmp-XXXXXX", is unique to this write, so that two writers
/// never write into one temporary file; it lies in the target's folder, so that the rename that
/// ends the write never crosses file systems. Creates the folder if needed; `target` itself is
/// not touched.
TemporaryFile writeTemporary(const std::filesystem::path& target, std::string_view text);

/// Second half: renames `temporary` over `target`, then syncs the folder so that the new name
/// lasts. The rename is atomic: `target` holds either its old text or the new one.
FileProblem replaceWithTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target);

/// The temporary files of writes of `target` that are still there (left by a crash).
std::vector<std::filesystem::path> temporariesOf(const std::filesystem::path& target);

/// Both halves: after a crash at any moment `target` holds its old text or the new one, whole.
FileProblem writeFileAtomically(const std::filesystem::path& target, std::string_view text);

/// Renames `file` to "NAME.corrupt-YYYYMMDD-HHMMSS" beside it (adding "-2", "-3"… if taken).
/// Sets `aside` to the new path; gives the problem if the file stayed where it was.
FileProblem moveAside(const std::filesystem::path& file, std::filesystem::path& aside);

/// Keeps a stored file that could not be read aside (moveAside), so that the next write does not
/// erase it. The line for standard error: "FILE: WHY; kept as NAME.corrupt-…, OUTCOME", or why
/// it could not be moved.
std::string keepAside(const std::filesystem::path& file, const std::string& why, const std::string& outcome);

/// Called with the file after each write or move aside that succeeded (a browser copies its
/// in-memory files to lasting storage then). None by default.
void setFileChangeListener(std::function<void(const std::filesystem::path&)> listener);

}  // namespace vk
