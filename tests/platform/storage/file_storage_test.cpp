/*
 * Exercises a folder of named files holding raw bytes or encoded values, with injected faults in
 * place of real device failures. A write goes through a temporary file named after its target plus
 * ".tmp", which is why some tests look for that name or plant something under it. Faults stay set
 * across calls, so tests clear them before expecting the same operation to succeed. Later tests
 * put links, FIFOs and directories in the way and check both the answer and what is left on disk.
 */
#include "platform/storage/file_storage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/storage/file_io.h"
#include "platform/storage/object_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/value/value_codec.h"

namespace rt {
namespace {

class FileStorageTest : public ::testing::Test {
protected:
    testing::TempDir tmp;
    // Built from `tmp`, which must be declared first. The "store" folder does not exist until a
    // test writes or creates it.
    FileStorage files{tmp.path() / "store"};
    const Value saved = Object{{"n", 1}, {"text", "a"}};
};

TEST_F(FileStorageTest, WritesReadsStatsAndRemoves) {
    EXPECT_FALSE(files.exists("a"));
    // The folder itself is missing here, and that still counts as a missing file, not as a device
    // error.
    EXPECT_EQ(files.read("a").error, StorageErrorKind::NotFound);
    EXPECT_FALSE(files.modificationTime("a"));

    ASSERT_TRUE(files.writeValue("a", saved).ok());  // creates the directory
    EXPECT_TRUE(files.exists("a"));
    EXPECT_TRUE(files.modificationTime("a"));
    auto r = files.readValue("a");
    ASSERT_TRUE(r.value);
    EXPECT_TRUE(*r.value == saved);

    // The length is given because the bytes start with NUL, where a plain C string would end.
    ASSERT_TRUE(files.write("a", std::string("\0\0\0\1", 4)).ok());
    EXPECT_EQ(files.read("a").bytes, std::string("\0\0\0\1", 4));

    EXPECT_TRUE(files.remove("a"));
    EXPECT_FALSE(files.exists("a"));
    // The answer tells whether the name is free afterwards, not whether something was deleted.
    EXPECT_TRUE(files.remove("a"));  // already gone
    files.faults().failRemove("a");
    ASSERT_TRUE(files.write("a", "x").ok());
    EXPECT_FALSE(files.remove("a"));
    EXPECT_TRUE(files.exists("a"));
}

TEST_F(FileStorageTest, ReadFailuresHaveTheirOwnKinds) {
    ASSERT_TRUE(files.writeValue("a", saved).ok());
    const std::string bytes = files.read("a").bytes;
    // Each case spoils an intact encoding in one way. The damaged one replaces byte 20 and keeps
    // the length, so it must be told apart from a file that merely ends too early.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        StorageErrorKind kind;
        const char* name = "a";
    } cases[] = {
        {"cut-off file", [&] { files.faults().truncateReads("a", bytes.size() - 3); }, StorageErrorKind::EndOfData},
        {"empty file", [&] { ASSERT_TRUE(files.write("a", "").ok()); }, StorageErrorKind::EndOfData},
        {"damaged file", [&] { ASSERT_TRUE(files.write("a", bytes.substr(0, 20) + "?" + bytes.substr(21)).ok()); },
         StorageErrorKind::Other},
        {"device error", [&] { files.faults().failRead("a", StorageErrorKind::Io); }, StorageErrorKind::Io},
        {"missing file", [&] { files.remove("a"); }, StorageErrorKind::NotFound},
        {"name with a path", [] {}, StorageErrorKind::Other, "../a"},
    };
    for (auto& c : cases) {
        // Restores the good file, since the case before may have overwritten or removed it. This
        // write relies on the faults having been cleared at the end of the previous round.
        ASSERT_TRUE(files.write("a", bytes).ok());
        c.setUp();
        auto r = files.readValue(c.name);
        EXPECT_FALSE(r.value) << c.what;
        EXPECT_EQ(r.error, c.kind) << c.what;
        EXPECT_FALSE(r.message.empty()) << c.what;
        files.faults().clear();
    }
}

TEST_F(FileStorageTest, CloseFailureOnReadKeepsTheValue) {
    ASSERT_TRUE(files.writeValue("a", saved).ok());
    // By the time close fails the bytes are already in hand, so the failure is reported in a flag
    // beside the value.
    files.faults().failClose("a");
    auto r = files.readValue("a");
    EXPECT_TRUE(r.closeFailed);
    ASSERT_TRUE(r.value);
    EXPECT_TRUE(*r.value == saved);
}

// A write that fails at any step leaves the previous file whole: it never truncates in place.
TEST_F(FileStorageTest, FailedWritesKeepThePreviousFile) {
    ASSERT_TRUE(files.writeValue("a", saved).ok());
    // Much longer than the saved value, so a partial overwrite could not pass for the old file.
    const Value bigger = Object{{"n", 2}, {"text", std::string(5000, 'x')}};

    files.faults().failWrite("a");
    EXPECT_EQ(files.writeValue("a", bigger).error, StorageErrorKind::Write);
    files.faults().clear();
    // An error at close also means the new bytes may not be stored, so the temporary file must not
    // take the old one's place.
    files.faults().failClose("a");
    EXPECT_EQ(files.writeValue("a", bigger).error, StorageErrorKind::Close);
    files.faults().clear();

    auto r = files.readValue("a");
    ASSERT_TRUE(r.value) << r.message;
    EXPECT_TRUE(*r.value == saved);
    EXPECT_FALSE(std::filesystem::exists(files.directory() / "a.tmp"));

    EXPECT_TRUE(files.writeValue("a", bigger).ok());
    EXPECT_TRUE(*files.readValue("a").value == bigger);
}

// Reads stop at their bound, and a save file or entry larger than any saved value is damage:
// it is never read whole into memory.
TEST_F(FileStorageTest, OversizedFilesAreReadOnlyUpToTheBound) {
    ASSERT_TRUE(files.write("small", std::string(1000, 'x')).ok());
    // Hitting the bound is no error at this level: 1000 bytes are simply cut to 100.
    EXPECT_EQ(readFile(files.directory(), "small", files.faults(), 100).bytes.size(), 100u);

    // A genuine header, so the fault lies in the length of what follows it.
    const std::string header = encodeValue(saved).substr(0, kValueHeaderSize);
    FileStorage objectFiles(tmp.path() / "objects");
    // Two folders, because the value reader and the object store each have to withstand such a
    // file.
    for (FileStorage* dir : {&files, &objectFiles}) {
        ASSERT_TRUE(dir->write("huge", header).ok());
        std::filesystem::resize_file(dir->directory() / "huge", uintmax_t{1} << 30);  // sparse
    }
    auto r = files.readValue("huge");
    EXPECT_FALSE(r.value);
    EXPECT_EQ(r.error, StorageErrorKind::Other);
    // The object store takes the oversized entry as damage and opens it empty instead of raising.
    EXPECT_TRUE(ObjectStore(objectFiles.directory()).open("huge").data.empty());
}

// Reads with a standard stream, independently of the storage under test, and follows links.
std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whatever stands under a store file's name that is not a regular file is never followed,
// opened for writing or waited on: reads fail at once as damage, writes replace a link or a
// FIFO with a regular file and fail on a directory, and a planted temporary file is removed,
// never written through.
TEST_F(FileStorageTest, OnlyRegularFilesAreReadAndNothingIsWrittenThroughALink) {
    namespace fs = std::filesystem;
    const fs::path dir = files.directory();
    const fs::path outside = tmp.path() / "outside";
    struct Case {
        const char* what;
        // Runs after the folder has been rebuilt and, for the readable case, after "a" has been
        // saved.
        std::function<void()> plant;
        bool readable;        // "a" reads back as the saved value
        bool writes;          // a new write of "a" succeeds
        StorageCause cause;   // of a failed write
    } cases[] = {
        {"a regular file", [] {}, true, true, StorageCause::None},
        {"a directory", [&] { fs::create_directory(dir / "a"); }, false, false, StorageCause::InTheWay},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo((dir / "a").c_str(), 0644), 0); }, false, true, StorageCause::None},
        {"a link to a save outside", [&] { fs::create_symlink(outside, dir / "a"); }, false, true, StorageCause::None},
        {"a link to nowhere", [&] { fs::create_symlink(tmp.path() / "nowhere", dir / "a"); }, false, true, StorageCause::None},
        {"a temporary file left behind", [&] { std::ofstream(dir / "a.tmp") << "half"; }, false, true, StorageCause::None},
        {"a temporary link to a file outside", [&] { fs::create_symlink(outside, dir / "a.tmp"); }, false, true, StorageCause::None},
        {"a temporary directory", [&] { fs::create_directory(dir / "a.tmp"); }, false, false, StorageCause::InTheWay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The outside file is itself a valid save, so a link that was wrongly followed would yield
        // a value and fail the checks below.
        ASSERT_TRUE(FileStorage(tmp.path()).writeValue("outside", saved).ok());
        const std::string outsideBytes = contents(outside);
        if (c.readable) {
            ASSERT_TRUE(files.writeValue("a", saved).ok());
        }
        c.plant();

        // Opening a FIFO for reading in the ordinary way waits for a writer, and none ever comes
        // here.
        auto r = files.readValue("a");  // never blocks
        EXPECT_EQ(r.value.has_value(), c.readable);
        EXPECT_EQ(files.exists("a"), c.readable);
        EXPECT_EQ(files.modificationTime("a").has_value(), c.readable);
        if (!c.readable) {
            // symlink_status looks at the link itself, so a link to nowhere counts as present.
            // Where just "a.tmp" was planted, "a" is absent and the read must answer NotFound.
            const bool planted = fs::exists(fs::symlink_status(dir / "a"));
            EXPECT_EQ(r.error, planted ? StorageErrorKind::Other : StorageErrorKind::NotFound);
        }

        const Value next = Object{{"n", 2}};
        StorageWrite w = files.writeValue("a", next);
        EXPECT_EQ(w.ok(), c.writes);
        EXPECT_EQ(w.cause, c.cause);
        if (c.writes) {
            // Again without following: a link to a regular file would otherwise pass as one.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "a")));
            EXPECT_TRUE(*files.readValue("a").value == next);
        }
        // Holds for failed writes too: neither a link at "a" nor one at "a.tmp" may carry bytes
        // outside.
        EXPECT_EQ(contents(outside), outsideBytes);
    }
}

// The storage folder itself may be a link: it is followed.
TEST_F(FileStorageTest, ALinkedFolderIsFollowed) {
    namespace fs = std::filesystem;
    fs::create_directories(tmp.path() / "real");
    fs::create_directory_symlink(tmp.path() / "real", tmp.path() / "linked");
    FileStorage linked(tmp.path() / "linked");
    ASSERT_TRUE(linked.writeValue("a", saved).ok());
    // The file lands in the link's target, unlike a link under a file's own name, which is
    // replaced.
    EXPECT_TRUE(fs::is_regular_file(tmp.path() / "real" / "a"));
    EXPECT_TRUE(*linked.readValue("a").value == saved);
}

TEST_F(FileStorageTest, FailedWritesNameTheirCause) {
    namespace fs = std::filesystem;
    // The cause given to the fault comes back in the write's answer, so a full disk can be tested
    // without filling one.
    files.faults().failWrite("full", StorageCause::NoSpace);
    EXPECT_EQ(files.write("full", "x").cause, StorageCause::NoSpace);

    // A file where the folder should be.
    std::ofstream(tmp.path() / "plain") << "x";
    StorageWrite w = FileStorage(tmp.path() / "plain").write("a", "x");
    EXPECT_EQ(w.error, StorageErrorKind::Write);
    EXPECT_EQ(w.cause, StorageCause::InTheWay);

    if (geteuid() != 0) {  // the superuser writes anywhere
        ASSERT_TRUE(files.write("a", "x").ok());
        // Without write permission on the folder no temporary file can be created, even though "a"
        // itself stays writable.
        fs::permissions(files.directory(), fs::perms::owner_read | fs::perms::owner_exec);
        w = files.write("a", "y");
        // Given back before the check, since removing the folder's contents later needs it.
        fs::permissions(files.directory(), fs::perms::owner_all);
        EXPECT_EQ(w.cause, StorageCause::ReadOnly);
    }
}

TEST_F(FileStorageTest, FaultsMatchByNameOrEveryName) {
    files.faults().failWrite("b");
    EXPECT_TRUE(files.write("a", "x").ok());
    EXPECT_EQ(files.write("b", "x").error, StorageErrorKind::Write);
    // "a" exists at this point, so the missing time comes from the fault that matches any name.
    files.faults().failStat(StorageFaults::kAnyName);
    EXPECT_FALSE(files.modificationTime("a"));
    EXPECT_EQ(files.write("a.tmp", "x").error, StorageErrorKind::Write);  // reserved for writes under way
}

}  // namespace
}  // namespace rt
