#pragma once
// Files that a crash cannot leave half written, and stored files that failed to read kept aside.
#include <filesystem>
#include <functional>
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

/// Reads the whole of `file`.
FileText readWholeFile(const std::filesystem::path& file);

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

/// Called with the file after each write or move aside that succeeded (a browser copies its
/// in-memory files to lasting storage then). None by default.
void setFileChangeListener(std::function<void(const std::filesystem::path&)> listener);

}  // namespace vk
