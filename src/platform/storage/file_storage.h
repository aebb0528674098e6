#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/storage_error.h"
#include "platform/storage/storage_faults.h"
#include "platform/value/value.h"

namespace rt {

// Files in the application storage directory. Every write is atomic (temporary file,
// sync, rename); reads tell apart a missing file, a device error, a cut-off value and
// other damage.
class FileStorage {
public:
    explicit FileStorage(std::filesystem::path directory) : dir_(std::move(directory)) {}

    const std::filesystem::path& directory() const { return dir_; }
    StorageFaults& faults() { return faults_; }

    bool exists(const std::string& name) const;
    std::optional<int64_t> modificationTime(const std::string& name) const;
    // True when the file is gone afterwards.
    bool remove(const std::string& name);

    struct Read {
        std::string bytes;
        StorageErrorKind error = StorageErrorKind::None;
        StorageCause cause = StorageCause::None;
        bool closeFailed = false;  // reported apart: what was read is still good
        bool ok() const { return error == StorageErrorKind::None; }
    };
    Read read(const std::string& name) const;

    struct ValueRead {
        std::optional<Value> value;
        StorageErrorKind error = StorageErrorKind::None;  // EndOfData for a cut-off value, Other for damage
        StorageCause cause = StorageCause::None;
        bool closeFailed = false;
        std::string message;
    };
    // Reads one value in the save encoding.
    ValueRead readValue(const std::string& name) const;

    StorageWrite write(const std::string& name, std::string_view bytes);
    // Encodes the value first; a value that cannot be encoded is a write error.
    StorageWrite writeValue(const std::string& name, const Value& v);
    StorageWrite writeValue(const std::string& name, const Object& o);

private:
    std::filesystem::path dir_;
    StorageFaults faults_;
};

}  // namespace rt
