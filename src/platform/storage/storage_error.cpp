#include "platform/storage/storage_error.h"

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

bool isStorageName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    return !(name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0);
}

}  // namespace rt
