#pragma once
#include <stdexcept>
#include <string>

namespace rt {

// What went wrong with a storage operation.
enum class StorageErrorKind {
    None,
    EndOfData,  // the stored value ends early (a truncated file)
    Io,         // the device failed while reading
    Other,      // any other read failure: damaged data, refused access, a bad name
    NotFound,
    Write,      // opening, writing or replacing the file failed
    Close,      // syncing or closing the file failed
};

const char* storageErrorName(StorageErrorKind k);

// Why the system refused, for texts that name the real cause to the player.
enum class StorageCause {
    None,
    NoSpace,   // the device or the quota is full
    ReadOnly,  // the folder or the file may not be written
    InTheWay,  // something that is not a regular file stands where a store file belongs
    Device,    // the device failed, or anything else
};

StorageCause storageCauseOf(int errnoValue);
const char* storageCauseName(StorageCause c);

// The outcome of a write: None, Write or Close, and the cause of a failure.
struct StorageWrite {
    StorageErrorKind error = StorageErrorKind::None;
    StorageCause cause = StorageCause::None;
    bool ok() const { return error == StorageErrorKind::None; }
};

// Raised by the object store where its platform original raised (opening an entry).
class StorageError : public std::runtime_error {
public:
    StorageError(StorageErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    StorageErrorKind kind() const { return kind_; }

private:
    StorageErrorKind kind_;
};

// Names of files and entries are plain names: not empty, no path separators, no NUL,
// not "." or "..", and not ending in ".tmp" (the suffix of a write under way).
bool isStorageName(const std::string& name);

}  // namespace rt
