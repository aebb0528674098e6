/*
 * Binds the shared file operations to one directory and one set of faults, and adds the value
 * encoding on top. Reading a value goes through readFile() and then decodeValue(); writing encodes
 * first and then takes the same atomic path as raw bytes.
 */
#include "platform/storage/file_storage.h"

#include "platform/base/trace.h"
#include "platform/storage/file_io.h"
#include "platform/value/value_codec.h"

namespace rt {

bool FileStorage::exists(const std::string& name) const { return fileExists(dir_, name); }

std::optional<int64_t> FileStorage::modificationTime(const std::string& name) const {
    return fileModificationTime(dir_, name, faults_);
}

bool FileStorage::remove(const std::string& name) { return removeFile(dir_, name, faults_); }

FileStorage::Read FileStorage::read(const std::string& name) const {
    FileRead f = readFile(dir_, name, faults_);
    return {std::move(f.bytes), f.error, f.cause, f.closeFailed};
}

FileStorage::ValueRead FileStorage::readValue(const std::string& name) const {
    // The bound lets an oversized file reach the decoder one byte too long instead of being read
    // whole.
    FileRead f = readFile(dir_, name, faults_, kValueFileReadLimit);
    ValueRead r;
    r.closeFailed = f.closeFailed;
    r.error = f.error;
    r.cause = f.cause;
    if (f.error != StorageErrorKind::None) {
        // For a device failure on "slot" this gives "input/output error reading slot (device
        // error)".
        r.message = std::string(storageErrorName(f.error)) + " reading " + name;
        if (f.cause != StorageCause::None) r.message += std::string(" (") + storageCauseName(f.cause) + ")";
        return r;
    }
    DecodeResult d = decodeValue(f.bytes);
    if (!d.ok()) {
        // Only a truncated value becomes EndOfData; other decode failures become Other. The cause
        // stays None, since the read itself succeeded.
        r.error = d.failure == DecodeFailure::Truncated ? StorageErrorKind::EndOfData : StorageErrorKind::Other;
        r.message = name + ": " + d.message;
        return r;
    }
    r.value = std::move(d.value);
    return r;
}

StorageWrite FileStorage::write(const std::string& name, std::string_view bytes) {
    return writeFileAtomically(dir_, name, bytes, faults_);
}

namespace {

// Shared by both writeValue() overloads. Encoding finishes before a file is touched, so a value
// that cannot be encoded leaves the stored one intact.
template <class V>
StorageWrite encodeAndWrite(FileStorage& files, const std::string& name, const V& v) {
    std::string bytes;
    try {
        bytes = encodeValue(v);
    } catch (const ValueEncodeError& e) {
        trace("storage: cannot encode " + name + ": " + e.what());
        return {StorageErrorKind::Write, StorageCause::Device};
    }
    return files.write(name, bytes);
}

}  // namespace

StorageWrite FileStorage::writeValue(const std::string& name, const Value& v) { return encodeAndWrite(*this, name, v); }

StorageWrite FileStorage::writeValue(const std::string& name, const Object& o) { return encodeAndWrite(*this, name, o); }

}  // namespace rt
