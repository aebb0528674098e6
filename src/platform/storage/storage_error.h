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
