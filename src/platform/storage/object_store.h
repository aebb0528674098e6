#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/storage_error.h"
#include "platform/storage/storage_faults.h"
#include "platform/value/value.h"

namespace rt {

class ObjectStore;

enum class WriteAnswer {
    Written,
    Pending,  // more space must be granted first; nothing was written
    Error,
};

// A named entry of the object store: one data object kept in memory and written on demand.
class ObjectEntry {
public:
    Object data;

    const std::string& name() const { return name_; }
    // Bytes of the encoded data; 0 while the data is empty.
    size_t encodedSize() const;
    // Empties the data and deletes the stored entry.
    void clear();
    // Writes the data atomically.
    WriteAnswer write();
    // Why the last write that answered Error failed.
    StorageCause failureCause() const { return failure_; }

private:
    friend class ObjectStore;
    ObjectEntry(ObjectStore& store, std::string name) : store_(store), name_(std::move(name)) {}
    ObjectStore& store_;
    std::string name_;
    StorageCause failure_ = StorageCause::None;
};

// The per-application key-value object store: entries are files in its own directory, in
// the save encoding. An entry is loaded on its first open and the same entry is returned
// afterwards. A stored entry that does not decode opens empty (and is traced); one that
// cannot be read (a device error, or no regular file under its name) raises, and is not
// kept, so a later open reads again.
class ObjectStore {
public:
    explicit ObjectStore(std::filesystem::path directory) : dir_(std::move(directory)) {}
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    const std::filesystem::path& directory() const { return dir_; }
    StorageFaults& faults() { return faults_; }

    // Throws StorageError when the stored entry cannot be read or the name is not valid.
    ObjectEntry& open(const std::string& name);
    // The entry with empty data, without reading what is stored: its next write replaces the
    // stored entry. For repairing an entry that cannot be read.
    ObjectEntry& openEmpty(const std::string& name);
    bool exists(const std::string& name) const;
    std::optional<int64_t> modificationTime(const std::string& name) const;

private:
    friend class ObjectEntry;
    std::filesystem::path dir_;
    StorageFaults faults_;
    std::map<std::string, std::unique_ptr<ObjectEntry>> entries_;
};

}  // namespace rt
