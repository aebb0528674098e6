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
        EXPECT_EQ(e.encodedSize(), 0u);
        EXPECT_FALSE(store.exists("s_seco"));
        e.data["n"] = 7;
        EXPECT_GT(e.encodedSize(), 0u);
        EXPECT_EQ(e.write(), WriteAnswer::Written);
        EXPECT_EQ(&store.open("s_seco"), &e);
        EXPECT_TRUE(store.exists("s_seco"));
        EXPECT_TRUE(store.modificationTime("s_seco"));
    }
    ObjectStore again(dir);
    ObjectEntry& e = again.open("s_seco");
    EXPECT_EQ(e.data.get("n")->asNumber(), 7);
    e.clear();
    EXPECT_TRUE(e.data.empty());
    EXPECT_FALSE(again.exists("s_seco"));
    EXPECT_TRUE(ObjectStore(dir).open("s_seco").data.empty());
}

TEST_F(ObjectStoreTest, WritesAnswerPendingOrError) {
    ObjectStore store(dir);
    ObjectEntry& e = store.open("e");
    e.data["n"] = 1;
    store.faults().answerPending("e");
    EXPECT_EQ(e.write(), WriteAnswer::Pending);
    EXPECT_FALSE(store.exists("e"));
    store.faults().clear();
    ASSERT_EQ(e.write(), WriteAnswer::Written);

    e.data["n"] = 2;
    store.faults().failWrite("e");
    EXPECT_EQ(e.write(), WriteAnswer::Error);
    store.faults().clear();
    EXPECT_EQ(ObjectStore(dir).open("e").data.get("n")->asNumber(), 1);
}

TEST_F(ObjectStoreTest, DamagedEntriesOpenEmptyAndDeviceErrorsRaise) {
    FileStorage raw(dir);
    ASSERT_EQ(raw.write("cut", "ZKVO\x01"), StorageErrorKind::None);
    ASSERT_EQ(raw.writeValue("notObject", Value(3)), StorageErrorKind::None);
    ObjectStore store(dir);
    EXPECT_TRUE(store.open("cut").data.empty());
    EXPECT_TRUE(store.open("notObject").data.empty());

    ASSERT_EQ(raw.writeValue("e", Object{{"n", 1}}), StorageErrorKind::None);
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

}  // namespace
}  // namespace rt
