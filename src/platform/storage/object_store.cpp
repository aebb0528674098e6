/*
 * Keeps one in-memory entry per name and moves its data to and from a file in the save encoding.
 * open() fills an entry from disk once; later changes stay in memory until the entry's write().
 * Entries hold a reference to their store for its directory and faults, so they must not be used
 * after it is destroyed.
 */
#include "platform/storage/object_store.h"

#include "platform/base/trace.h"
#include "platform/storage/file_io.h"
#include "platform/value/value_codec.h"

namespace rt {
namespace {

void requireEntryName(const std::string& name) {
    if (!isStorageName(name)) throw StorageError(StorageErrorKind::Other, "object store: bad entry name \"" + name + "\"");
}

}  // namespace

// Encodes the whole object on each call, so the cost grows with the data.
size_t ObjectEntry::encodedSize() const { return data.empty() ? 0 : encodeValue(data).size(); }

void ObjectEntry::clear() {
    data.clear();
    // The entry stays in the store's map, so references to it remain valid. A failed delete is
    // only traced, and the old file may then remain.
    if (!removeFile(store_.dir_, name_, store_.faults_)) trace("object store: cannot delete entry " + name_);
}

WriteAnswer ObjectEntry::write() {
    // Answered before encoding, and failureCause() keeps its earlier value.
    if (store_.faults_.pending(name_)) return WriteAnswer::Pending;
    std::string bytes;
    try {
        bytes = encodeValue(data);
    } catch (const ValueEncodeError& e) {
        trace("object store: cannot encode entry " + name_ + ": " + e.what());
        failure_ = StorageCause::Device;
        return WriteAnswer::Error;
    }
    auto result = writeFileAtomically(store_.dir_, name_, bytes, store_.faults_);
    if (result.ok()) return WriteAnswer::Written;
    failure_ = result.cause;
    return WriteAnswer::Error;
}

ObjectStore::~ObjectStore() = default;

ObjectEntry& ObjectStore::open(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) return *it->second;
    requireEntryName(name);
    FileRead f = readFile(dir_, name, faults_, kValueFileReadLimit);
    // NotFound passes through and yields a new empty entry. The throws come before the map is
    // touched, so a failed open leaves nothing behind.
    if (f.error != StorageErrorKind::None && f.error != StorageErrorKind::NotFound)
        throw StorageError(f.error, std::string("object store: ") + storageErrorName(f.error) + " reading entry " + name +
                                        " (" + storageCauseName(f.cause) + ")");
    if (f.closeFailed) throw StorageError(StorageErrorKind::Close, "object store: close error reading entry " + name);
    // Plain new, because the constructor is private and std::make_unique could not call it.
    std::unique_ptr<ObjectEntry> entry(new ObjectEntry(*this, name));
    if (f.error == StorageErrorKind::None) {
        DecodeResult d = decodeValue(f.bytes);
        if (d.ok() && d.value->isObject()) entry->data = std::move(d.value->asObject());
        else trace("object store: entry " + name + " is damaged and opens empty (" + (d.ok() ? "not an object" : d.message) + ")");
    }
    // The map owns entries through pointers, so this reference survives later insertions.
    return *entries_.emplace(name, std::move(entry)).first->second;
}

ObjectEntry& ObjectStore::openEmpty(const std::string& name) {
    requireEntryName(name);
    // An entry that is already open is reused, so references handed out earlier see its data
    // emptied too.
    auto& slot = entries_[name];
    if (!slot) slot.reset(new ObjectEntry(*this, name));
    slot->data.clear();
    return *slot;
}

bool ObjectStore::exists(const std::string& name) const { return fileExists(dir_, name); }

std::optional<int64_t> ObjectStore::modificationTime(const std::string& name) const {
    return fileModificationTime(dir_, name, faults_);
}

}  // namespace rt
