/*
 * Maps error kinds, causes and errno values to the terms and texts used in storage messages, and
 * decides which names may be used for files.
 */
#include "platform/storage/storage_error.h"

#include <cerrno>

namespace rt {

const char* storageErrorName(StorageErrorKind k) {
    switch (k) {
        case StorageErrorKind::None: return "none";
        case StorageErrorKind::EndOfData: return "end of data";
        case StorageErrorKind::Io: return "input/output error";
        case StorageErrorKind::Other: return "read error";
        case StorageErrorKind::NotFound: return "not found";
        case StorageErrorKind::Write: return "write error";
        case StorageErrorKind::Close: return "close error";
    }
    return "unknown";
}

// Groups errno values by what the player can be told. Values not listed, such as EIO, fall to
// Device.
StorageCause storageCauseOf(int e) {
    switch (e) {
        case 0: return StorageCause::None;
        case ENOSPC:
        case EDQUOT: return StorageCause::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS: return StorageCause::ReadOnly;
        case EISDIR:
        case ENOTDIR:
        case ELOOP:
        case EEXIST:
        case ENOTEMPTY: return StorageCause::InTheWay;
        default: return StorageCause::Device;
    }
}

const char* storageCauseName(StorageCause c) {
    switch (c) {
        case StorageCause::None: return "no cause";
        case StorageCause::NoSpace: return "no space left";
        case StorageCause::ReadOnly: return "not writable";
        case StorageCause::InTheWay: return "not a regular file";
        case StorageCause::Device: return "device error";
    }
    return "unknown";
}

bool isStorageName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; without it the string would end after the
    // backslash.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    // "a.tmp" is refused because writing "a" uses that file. The size test keeps the subtraction
    // from wrapping on short names.
    return !(name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0);
}

}  // namespace rt
