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

void syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0) trace("storage: syncing " + dir.string() + " failed: " + std::strerror(errno));
    ::close(fd);
}

}  // namespace

FileRead readFile(const std::filesystem::path& dir, const std::string& name, const StorageFaults& faults,
                  size_t maxBytes) {
    FileRead r;
    if (!isStorageName(name)) {
        r.error = StorageErrorKind::Other;
        return r;
    }
    if (auto kind = faults.readFault(name)) {
        r.error = *kind;
        return r;
    }
    const auto path = dir / name;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.error = errno == ENOENT ? StorageErrorKind::NotFound : StorageErrorKind::Other;
        return r;
    }
    char buf[65536];
    while (r.bytes.size() < maxBytes) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, maxBytes - r.bytes.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = StorageErrorKind::Io;
            break;
        }
        if (n == 0) break;
        r.bytes.append(buf, static_cast<size_t>(n));
    }
    if (::close(fd) != 0 || faults.closeFails(name)) r.closeFailed = true;
    if (auto keep = faults.truncation(name); keep && *keep < r.bytes.size()) r.bytes.resize(*keep);
    if (r.error != StorageErrorKind::None) r.bytes.clear();
    return r;
}

StorageErrorKind writeFileAtomically(const std::filesystem::path& dir, const std::string& name,
                                     std::string_view bytes, const StorageFaults& faults) {
    if (!isStorageName(name)) return StorageErrorKind::Write;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto path = dir / name;
    const auto tmp = dir / (name + ".tmp");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        trace("storage: cannot open " + tmp.string() + ": " + std::strerror(errno));
        return StorageErrorKind::Write;
    }
    auto abandon = [&](StorageErrorKind kind) {
        ::unlink(tmp.c_str());
        return kind;
    };
    if (faults.writeFails(name)) {
        writeAll(fd, bytes.data(), bytes.size() / 2);
        ::close(fd);
        return abandon(StorageErrorKind::Write);
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) {
        trace("storage: writing " + tmp.string() + " failed: " + std::strerror(errno));
        ::close(fd);
        return abandon(StorageErrorKind::Write);
    }
    bool synced = ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    if (!synced || !closed || faults.closeFails(name)) {
        trace("storage: syncing " + tmp.string() + " failed");
        return abandon(StorageErrorKind::Close);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        trace("storage: replacing " + path.string() + " failed: " + std::strerror(errno));
        return abandon(StorageErrorKind::Write);
    }
    syncDirectory(dir);
    return StorageErrorKind::None;
}

std::optional<int64_t> fileModificationTime(const std::filesystem::path& dir, const std::string& name,
                                            const StorageFaults& faults) {
    if (!isStorageName(name) || faults.statFails(name)) return std::nullopt;
    struct stat st {};
    if (::stat((dir / name).c_str(), &st) != 0) return std::nullopt;
    return int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

bool fileExists(const std::filesystem::path& dir, const std::string& name) {
    if (!isStorageName(name)) return false;
    struct stat st {};
    return ::stat((dir / name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool removeFile(const std::filesystem::path& dir, const std::string& name, const StorageFaults& faults) {
    if (!isStorageName(name) || faults.removeFails(name)) return false;
    return ::unlink((dir / name).c_str()) == 0 || errno == ENOENT;
}

}  // namespace rt
