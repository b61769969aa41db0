#pragma once
// Files that a crash cannot leave half written, and stored files that failed to read kept aside.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

/// The temporary file that a write of `target` goes through: in the same folder, so that the
/// rename that ends the write never crosses file systems.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

/// First half of a safe write: `text` into the temporary file, flushed and synced to the disk.
/// Creates the target's folder if needed. `target` itself is not touched.
FileProblem writeTemporary(const std::filesystem::path& target, std::string_view text);

/// Second half: renames the temporary file over `target`, then syncs the folder so that the new
/// name lasts. The rename is atomic: `target` holds either its old text or the new one.
FileProblem replaceWithTemporary(const std::filesystem::path& target);

/// Both halves: after a crash at any moment `target` holds its old text or the new one, whole.
FileProblem writeFileAtomically(const std::filesystem::path& target, std::string_view text);

/// Renames `file` to "NAME.corrupt-YYYYMMDD-HHMMSS" beside it (adding "-2", "-3"… if taken).
/// Sets `aside` to the new path; gives the problem if the file stayed where it was.
FileProblem moveAside(const std::filesystem::path& file, std::filesystem::path& aside);

}  // namespace vk
