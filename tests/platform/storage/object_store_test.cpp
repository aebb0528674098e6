/*
 * Checks a store that keeps one live entry per name over a folder of files. Tests change an
 * entry's `data` in memory and call write() to save it, then open a second store on the same
 * folder to see what reached the disk. Damaged content opens as an empty entry, while failures to
 * read raise StorageError; openEmpty() then gives an entry that can be written in place of the
 * unreadable one.
 */
#include "platform/storage/object_store.h"

#include <gtest/gtest.h>

#include "platform/storage/file_storage.h"
#include "platform/storage/temp_dir.h"

namespace rt {
namespace {

class ObjectStoreTest : public ::testing::Test {
protected:
    testing::TempDir tmp;
    std::filesystem::path dir = tmp.path() / "objects";
};

TEST_F(ObjectStoreTest, EntriesPersistAndOpenOncePerStore) {
    {
        ObjectStore store(dir);
        ObjectEntry& e = store.open("s_seco");
        EXPECT_TRUE(e.data.empty());
        // An entry without data counts as 0 bytes, not as the size of an encoded empty object.
        EXPECT_EQ(e.encodedSize(), 0u);
        EXPECT_FALSE(store.exists("s_seco"));
        e.data["n"] = 7;
        EXPECT_GT(e.encodedSize(), 0u);
        EXPECT_EQ(e.write(), WriteAnswer::Written);
        // The same object comes back, so two users of one name share its unsaved changes.
        EXPECT_EQ(&store.open("s_seco"), &e);
        EXPECT_TRUE(store.exists("s_seco"));
        EXPECT_TRUE(store.modificationTime("s_seco"));
    }
    ObjectStore again(dir);
    ObjectEntry& e = again.open("s_seco");
    EXPECT_EQ(e.data.get("n")->asNumber(), 7);
    // clear() also removes the file at once; no write() is needed.
    e.clear();
    EXPECT_TRUE(e.data.empty());
    EXPECT_FALSE(again.exists("s_seco"));
    EXPECT_TRUE(ObjectStore(dir).open("s_seco").data.empty());
}

TEST_F(ObjectStoreTest, WritesAnswerPendingOrError) {
    ObjectStore store(dir);
    ObjectEntry& e = store.open("e");
    e.data["n"] = 1;
    // A pending answer leaves the disk untouched and the data in the entry, so repeating write()
    // later is enough to save it.
    store.faults().answerPending("e");
    EXPECT_EQ(e.write(), WriteAnswer::Pending);
    EXPECT_FALSE(store.exists("e"));
    store.faults().clear();
    ASSERT_EQ(e.write(), WriteAnswer::Written);

    e.data["n"] = 2;
    store.faults().failWrite("e");
    EXPECT_EQ(e.write(), WriteAnswer::Error);
    store.faults().clear();
    // The open entry already holds 2; a fresh store shows that the file still has 1.
    EXPECT_EQ(ObjectStore(dir).open("e").data.get("n")->asNumber(), 1);
}

TEST_F(ObjectStoreTest, DamagedEntriesOpenEmptyAndDeviceErrorsRaise) {
    FileStorage raw(dir);
    ASSERT_TRUE(raw.write("cut", "ZKVO\x01").ok());
    // A sound encoding of a number, yet an entry must be an object, so it is treated like damage.
    ASSERT_TRUE(raw.writeValue("notObject", Value(3)).ok());
    ObjectStore store(dir);
    EXPECT_TRUE(store.open("cut").data.empty());
    EXPECT_TRUE(store.open("notObject").data.empty());

    ASSERT_TRUE(raw.writeValue("e", Object{{"n", 1}}).ok());
    store.faults().failRead("e", StorageErrorKind::Io);
    try {
        store.open("e");
        FAIL();
    } catch (const StorageError& err) {
        EXPECT_EQ(err.kind(), StorageErrorKind::Io);
        EXPECT_NE(std::string(err.what()).find("entry e"), std::string::npos);
    }
    store.faults().clear();
    EXPECT_EQ(store.open("e").data.get("n")->asNumber(), 1);  // a failed open is not kept
    EXPECT_THROW(store.open("a/b"), StorageError);
}

// An entry that cannot be read (here a directory under its name, or a file where the folder
// should be) raises; one opened empty in its place writes over it where that is possible.
TEST_F(ObjectStoreTest, AnUnreadableEntryRaisesAndCanBeWrittenAnew) {
    std::filesystem::create_directories(dir / "d");
    ObjectStore store(dir);
    EXPECT_THROW(store.open("d"), StorageError);
    // openEmpty() gives an entry although open() just raised. Writing it still fails, because a
    // file cannot replace the directory.
    ObjectEntry& d = store.openEmpty("d");
    d.data["n"] = 1;
    EXPECT_EQ(d.write(), WriteAnswer::Error);
    EXPECT_EQ(d.failureCause(), StorageCause::InTheWay);

    ASSERT_TRUE(FileStorage(dir).write("damaged", "ZKVO?").ok());
    // Without this fault the damaged file would simply open empty. It stays set during the write
    // below, which shows that writing does not depend on reading the old content.
    store.faults().failRead("damaged", StorageErrorKind::Io);
    EXPECT_THROW(store.open("damaged"), StorageError);
    ObjectEntry& e = store.openEmpty("damaged");
    e.data["n"] = 2;
    EXPECT_EQ(e.write(), WriteAnswer::Written);
    store.faults().clear();
    EXPECT_EQ(ObjectStore(dir).open("damaged").data.get("n")->asNumber(), 2);

    std::filesystem::remove_all(tmp.path() / "plain");
    FileStorage(tmp.path()).write("plain", "x");
    ObjectStore onAFile(tmp.path() / "plain");
    EXPECT_THROW(onAFile.open("e"), StorageError);
}

}  // namespace
}  // namespace rt
