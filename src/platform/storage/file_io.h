#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/storage_error.h"
#include "platform/storage/storage_faults.h"
#include "platform/value/value_codec.h"

namespace rt {

// The file operations both storages share. `name` is the file's name inside `dir`; the
// faults are looked up by that name. A store file counts only when it is a regular file: a
// link, directory, FIFO or device in its place is never followed, opened for writing or
// waited on. The directory itself may be a link; it is followed.

struct FileRead {
    std::string bytes;
    StorageErrorKind error = StorageErrorKind::None;  // None, NotFound, Io or Other
    StorageCause cause = StorageCause::None;
    bool closeFailed = false;  // the bytes are still good
};
// Reads at most `maxBytes` bytes, so a huge file never fills memory. Anything but a regular
// file reads as Other (cause InTheWay); the open never blocks.
FileRead readFile(const std::filesystem::path& dir, const std::string& name, const StorageFaults& faults,
                  size_t maxBytes = SIZE_MAX);

// The read bound for a file holding one saved value: one byte more than the largest encoding,
// so an oversized file reads as damaged rather than whole.
inline constexpr size_t kValueFileReadLimit = kValueHeaderSize + kMaxValuePayload + 1;

// Writes `name + ".tmp"`, syncs it, renames it over `name` and syncs the directory, so the
// file holds either its old or its new bytes whatever happens. The temporary file is created
// exclusively: whatever stood under its name (a file left by a killed write, a planted link)
// is removed first, never written through. A link standing at `name` is replaced, not
// followed.
StorageWrite writeFileAtomically(const std::filesystem::path& dir, const std::string& name,
                                     std::string_view bytes, const StorageFaults& faults);

// Milliseconds since the Unix epoch; none when the file is missing, is not a regular file or
// cannot be examined.
std::optional<int64_t> fileModificationTime(const std::filesystem::path& dir, const std::string& name,
                                            const StorageFaults& faults);

// Whether a regular file stands under the name.
bool fileExists(const std::filesystem::path& dir, const std::string& name);

// True when the file is gone afterwards (it was removed or was not there).
bool removeFile(const std::filesystem::path& dir, const std::string& name, const StorageFaults& faults);

}  // namespace rt
