/*
 * Clears all injected faults and looks up read faults and truncations, where an entry for the
 * exact name wins over one for "*".
 */
#include "platform/storage/storage_faults.h"

namespace rt {

void StorageFaults::clear() {
    reads_.clear();
    truncations_.clear();
    writes_.clear();
    closes_.clear();
    stats_.clear();
    removes_.clear();
    pendings_.clear();
}

std::optional<StorageErrorKind> StorageFaults::readFault(const std::string& name) const { return lookup(reads_, name); }

std::optional<size_t> StorageFaults::truncation(const std::string& name) const { return lookup(truncations_, name); }

}  // namespace rt
