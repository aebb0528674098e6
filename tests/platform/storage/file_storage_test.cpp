#include "platform/storage/file_storage.h"

#include <gtest/gtest.h>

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
    FileStorage files{tmp.path() / "store"};
    const Value saved = Object{{"n", 1}, {"text", "a"}};
};

TEST_F(FileStorageTest, WritesReadsStatsAndRemoves) {
    EXPECT_FALSE(files.exists("a"));
    EXPECT_EQ(files.read("a").error, StorageErrorKind::NotFound);
    EXPECT_FALSE(files.modificationTime("a"));

    ASSERT_EQ(files.writeValue("a", saved), StorageErrorKind::None);  // creates the directory
    EXPECT_TRUE(files.exists("a"));
    EXPECT_TRUE(files.modificationTime("a"));
    auto r = files.readValue("a");
    ASSERT_TRUE(r.value);
    EXPECT_TRUE(*r.value == saved);

    ASSERT_EQ(files.write("a", std::string("\0\0\0\1", 4)), StorageErrorKind::None);
    EXPECT_EQ(files.read("a").bytes, std::string("\0\0\0\1", 4));

    EXPECT_TRUE(files.remove("a"));
    EXPECT_FALSE(files.exists("a"));
    EXPECT_TRUE(files.remove("a"));  // already gone
    files.faults().failRemove("a");
    ASSERT_EQ(files.write("a", "x"), StorageErrorKind::None);
    EXPECT_FALSE(files.remove("a"));
    EXPECT_TRUE(files.exists("a"));
}

TEST_F(FileStorageTest, ReadFailuresHaveTheirOwnKinds) {
    ASSERT_EQ(files.writeValue("a", saved), StorageErrorKind::None);
    const std::string bytes = files.read("a").bytes;
    struct Case {
        const char* what;
        std::function<void()> setUp;
        StorageErrorKind kind;
        const char* name = "a";
    } cases[] = {
        {"cut-off file", [&] { files.faults().truncateReads("a", bytes.size() - 3); }, StorageErrorKind::EndOfData},
        {"empty file", [&] { ASSERT_EQ(files.write("a", ""), StorageErrorKind::None); }, StorageErrorKind::EndOfData},
        {"damaged file", [&] { ASSERT_EQ(files.write("a", bytes.substr(0, 20) + "?" + bytes.substr(21)), StorageErrorKind::None); },
         StorageErrorKind::Other},
        {"device error", [&] { files.faults().failRead("a", StorageErrorKind::Io); }, StorageErrorKind::Io},
        {"missing file", [&] { files.remove("a"); }, StorageErrorKind::NotFound},
        {"name with a path", [] {}, StorageErrorKind::Other, "../a"},
    };
    for (auto& c : cases) {
        ASSERT_EQ(files.write("a", bytes), StorageErrorKind::None);
        c.setUp();
        auto r = files.readValue(c.name);
        EXPECT_FALSE(r.value) << c.what;
        EXPECT_EQ(r.error, c.kind) << c.what;
        EXPECT_FALSE(r.message.empty()) << c.what;
        files.faults().clear();
    }
}

TEST_F(FileStorageTest, CloseFailureOnReadKeepsTheValue) {
    ASSERT_EQ(files.writeValue("a", saved), StorageErrorKind::None);
    files.faults().failClose("a");
    auto r = files.readValue("a");
    EXPECT_TRUE(r.closeFailed);
    ASSERT_TRUE(r.value);
    EXPECT_TRUE(*r.value == saved);
}

// A write that fails at any step leaves the previous file whole: it never truncates in place.
TEST_F(FileStorageTest, FailedWritesKeepThePreviousFile) {
    ASSERT_EQ(files.writeValue("a", saved), StorageErrorKind::None);
    const Value bigger = Object{{"n", 2}, {"text", std::string(5000, 'x')}};

    files.faults().failWrite("a");
    EXPECT_EQ(files.writeValue("a", bigger), StorageErrorKind::Write);
    files.faults().clear();
    files.faults().failClose("a");
    EXPECT_EQ(files.writeValue("a", bigger), StorageErrorKind::Close);
    files.faults().clear();

    auto r = files.readValue("a");
    ASSERT_TRUE(r.value) << r.message;
    EXPECT_TRUE(*r.value == saved);
    EXPECT_FALSE(std::filesystem::exists(files.directory() / "a.tmp"));

    EXPECT_EQ(files.writeValue("a", bigger), StorageErrorKind::None);
    EXPECT_TRUE(*files.readValue("a").value == bigger);
}

// Reads stop at their bound, and a save file or entry larger than any saved value is damage:
// it is never read whole into memory.
TEST_F(FileStorageTest, OversizedFilesAreReadOnlyUpToTheBound) {
    ASSERT_EQ(files.write("small", std::string(1000, 'x')), StorageErrorKind::None);
    EXPECT_EQ(readFile(files.directory(), "small", files.faults(), 100).bytes.size(), 100u);

    const std::string header = encodeValue(saved).substr(0, kValueHeaderSize);
    FileStorage objectFiles(tmp.path() / "objects");
    for (FileStorage* dir : {&files, &objectFiles}) {
        ASSERT_EQ(dir->write("huge", header), StorageErrorKind::None);
        std::filesystem::resize_file(dir->directory() / "huge", uintmax_t{1} << 30);  // sparse
    }
    auto r = files.readValue("huge");
    EXPECT_FALSE(r.value);
    EXPECT_EQ(r.error, StorageErrorKind::Other);
    EXPECT_TRUE(ObjectStore(objectFiles.directory()).open("huge").data.empty());
}

TEST_F(FileStorageTest, FaultsMatchByNameOrEveryName) {
    files.faults().failWrite("b");
    EXPECT_EQ(files.write("a", "x"), StorageErrorKind::None);
    EXPECT_EQ(files.write("b", "x"), StorageErrorKind::Write);
    files.faults().failStat(StorageFaults::kAnyName);
    EXPECT_FALSE(files.modificationTime("a"));
    EXPECT_EQ(files.write("a.tmp", "x"), StorageErrorKind::Write);  // reserved for writes under way
}

}  // namespace
}  // namespace rt
