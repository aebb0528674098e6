#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/storage/storage_error.h"

namespace rt {

// Faults that tests inject into a storage, by file or entry name ("*" matches every name).
// A fault stays until cleared.
class StorageFaults {
public:
    static constexpr const char* kAnyName = "*";

    // Reading fails with this kind (EndOfData, Io or Other).
    void failRead(const std::string& name, StorageErrorKind kind) { reads_[name] = kind; }
    // Reads return only the first `keep` bytes of the stored data.
    void truncateReads(const std::string& name, size_t keep) { truncations_[name] = keep; }
    // A write stops halfway through its temporary file and fails, for this cause.
    void failWrite(const std::string& name, StorageCause cause = StorageCause::Device) { writes_[name] = cause; }
    // Syncing and closing after a write, or closing after a read, fails.
    void failClose(const std::string& name) { closes_.insert(name); }
    // The modification time cannot be read.
    void failStat(const std::string& name) { stats_.insert(name); }
    void failRemove(const std::string& name) { removes_.insert(name); }
    // An object-store write answers "pending" and writes nothing.
    void answerPending(const std::string& name) { pendings_.insert(name); }
    void clear();

    std::optional<StorageErrorKind> readFault(const std::string& name) const;
    std::optional<size_t> truncation(const std::string& name) const;
    std::optional<StorageCause> writeFault(const std::string& name) const { return lookup(writes_, name); }
    bool closeFails(const std::string& name) const { return hit(closes_, name); }
    bool statFails(const std::string& name) const { return hit(stats_, name); }
    bool removeFails(const std::string& name) const { return hit(removes_, name); }
    bool pending(const std::string& name) const { return hit(pendings_, name); }

private:
    static bool hit(const std::set<std::string>& s, const std::string& name) {
        return s.count(name) != 0 || s.count(kAnyName) != 0;
    }
    template <class V>
    static std::optional<V> lookup(const std::map<std::string, V>& m, const std::string& name) {
        auto it = m.find(name);
        if (it == m.end()) it = m.find(kAnyName);
        if (it == m.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, StorageErrorKind> reads_;
    std::map<std::string, size_t> truncations_;
    std::map<std::string, StorageCause> writes_;
    std::set<std::string> closes_, stats_, removes_, pendings_;
};

}  // namespace rt
