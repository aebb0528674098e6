/*
 * Reads, replaces, examines and removes single files in a storage directory. Names that
 * isStorageName() rejects are refused before the disk is touched, and StorageFaults can make
 * chosen steps fail. A write runs in a fixed order: temporary file, fsync, close, rename,
 * directory sync. A failed write, sync or close gives up before the rename, so the old file stays
 * as it was.
 */
#include "platform/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/trace.h"

namespace rt {

namespace {

// A write may take fewer bytes than asked: if 4 of 10 go out, the loop continues at byte 4 with 6
// left. An interrupted call is repeated. On false, errno still tells the caller why.
bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Makes a finished rename durable. Failure is not passed on, because the new file is already in
// place under its name.
void syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0) trace("storage: syncing " + dir.string() + " failed: " + std::strerror(errno));
    ::close(fd);
}

// The file under the path, without following a link; none when it is absent or not regular.
bool regularFile(const std::filesystem::path& path, struct stat& st) {
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Creates the temporary file of a write, exclusively and without following a link. Whatever
// stands under the name is unlinked first (a link goes, its target stays untouched), and the
// create is tried once more.
int createTemporary(const std::filesystem::path& tmp) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(tmp.c_str(), kFlags, 0644);
    // When the unlink itself fails, the errno left for the caller is the unlink's, not EEXIST.
    if (fd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0) fd = ::open(tmp.c_str(), kFlags, 0644);
    return fd;
}

}  // namespace

FileRead readFile(const std::filesystem::path& dir, const std::string& name, const StorageFaults& faults,
                  size_t maxBytes) {
    FileRead r;
    auto fail = [&r](StorageErrorKind kind, StorageCause cause) {
        r.error = kind;
        r.cause = cause;
        return r;
    };
    // A refused lstat or open: a missing file is NotFound, a device failure Io.
    auto failFromErrno = [&fail] {
        if (errno == ENOENT) return fail(StorageErrorKind::NotFound, StorageCause::None);
        return fail(errno == EIO ? StorageErrorKind::Io : StorageErrorKind::Other, storageCauseOf(errno));
    };
    if (!isStorageName(name)) return fail(StorageErrorKind::Other, StorageCause::InTheWay);
    if (auto kind = faults.readFault(name)) return fail(*kind, StorageCause::Device);
    const auto path = dir / name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return failFromErrno();
    if (!S_ISREG(st.st_mode)) return fail(StorageErrorKind::Other, StorageCause::InTheWay);
    // Non-blocking and not through a link, in case the file was swapped after the check.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return failFromErrno();
    // Checks the opened file itself, since the path may have named something else when lstat
    // looked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(StorageErrorKind::Other, StorageCause::InTheWay);
    }
    char buf[65536];
    while (r.bytes.size() < maxBytes) {
        // With maxBytes 70000 and full reads, this asks for 65536 bytes, then 4464, and the loop
        // ends without looking for more. Reaching the bound is not reported as an error.
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, maxBytes - r.bytes.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = StorageErrorKind::Io;
            r.cause = storageCauseOf(errno);
            // Leaves the loop rather than the function, so the descriptor is still closed below.
            break;
        }
        if (n == 0) break;
        r.bytes.append(buf, static_cast<size_t>(n));
    }
    if (::close(fd) != 0 || faults.closeFails(name)) r.closeFailed = true;
    // The cut still reports success, as a file that really was short would.
    if (auto keep = faults.truncation(name); keep && *keep < r.bytes.size()) r.bytes.resize(*keep);
    // A read that failed midway hands out no partial data.
    if (r.error != StorageErrorKind::None) r.bytes.clear();
    return r;
}

StorageWrite writeFileAtomically(const std::filesystem::path& dir, const std::string& name,
                                 std::string_view bytes, const StorageFaults& faults) {
    if (!isStorageName(name)) return {StorageErrorKind::Write, StorageCause::InTheWay};
    std::error_code ec;
    // A failure here is not checked, because creating the temporary file then fails and supplies
    // the cause.
    std::filesystem::create_directories(dir, ec);
    const auto path = dir / name;
    const auto tmp = dir / (name + ".tmp");
    int fd = createTemporary(tmp);
    if (fd < 0) {
        // Saved at once, since the calls made for the trace may change errno.
        const int e = errno;
        trace("storage: cannot create " + tmp.string() + ": " + std::strerror(e));
        return {StorageErrorKind::Write, storageCauseOf(e)};
    }
    auto abandon = [&](StorageErrorKind kind, StorageCause cause) {
        ::unlink(tmp.c_str());
        return StorageWrite{kind, cause};
    };
    if (auto cause = faults.writeFault(name)) {
        // Mimics a write that died midway: of 101 bytes, 50 reach the temporary file before it is
        // dropped.
        writeAll(fd, bytes.data(), bytes.size() / 2);
        ::close(fd);
        return abandon(StorageErrorKind::Write, *cause);
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) {
        const int e = errno;
        trace("storage: writing " + tmp.string() + " failed: " + std::strerror(e));
        ::close(fd);
        return abandon(StorageErrorKind::Write, storageCauseOf(e));
    }
    int e = 0;
    // The descriptor is closed even after a failed sync, and the first error is the one kept.
    if (::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && !e) e = errno;
    if (e || faults.closeFails(name)) {
        trace("storage: syncing " + tmp.string() + " failed");
        return abandon(StorageErrorKind::Close, e ? storageCauseOf(e) : StorageCause::Device);
    }
    // Must come after the sync: renaming earlier could leave the name on incomplete data after a
    // crash.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        e = errno;
        trace("storage: replacing " + path.string() + " failed: " + std::strerror(e));
        return abandon(StorageErrorKind::Write, storageCauseOf(e));
    }
    syncDirectory(dir);
    return {};
}

std::optional<int64_t> fileModificationTime(const std::filesystem::path& dir, const std::string& name,
                                            const StorageFaults& faults) {
    if (!isStorageName(name) || faults.statFails(name)) return std::nullopt;
    struct stat st {};
    if (!regularFile(dir / name, st)) return std::nullopt;
    // Whole milliseconds: 5 s and 250000000 ns give 5250.
    return int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

bool fileExists(const std::filesystem::path& dir, const std::string& name) {
    struct stat st {};
    return isStorageName(name) && regularFile(dir / name, st);
}

bool removeFile(const std::filesystem::path& dir, const std::string& name, const StorageFaults& faults) {
    if (!isStorageName(name) || faults.removeFails(name)) return false;
    // ENOENT counts as success, because the file is gone either way.
    return ::unlink((dir / name).c_str()) == 0 || errno == ENOENT;
}

}  // namespace rt
