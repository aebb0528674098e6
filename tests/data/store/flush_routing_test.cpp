#include <filesystem>

#include "store_fixture.h"

namespace zelko::testing {
namespace {

using Mfo = MyFileObject;

// Which copy a flush reached, read back from disk.
class FlushRouting : public StoreTest {
protected:
    MyFileObject& store() {
        MyFileObject& s = open();  // fresh install: both copies at counter 1
        EXPECT_EQ(s.loaded_iterator, 1);
        return s;
    }
    double primary() const { return num(diskPrimary(), Mfo::kCounterKey); }
    double secondary() const { return num(diskSecondary(), Mfo::kCounterKey); }
    rt::EventDispatcher& app() { return runtime->app(); }
};

TEST_F(FlushRouting, AFlushInsideDeactivationWritesTheSecondaryAndForegroundThePrimary) {
    MyFileObject& s = store();
    bool flushed = false;
    auto mainHandler = app().listen(rt::kDeactivate, [&](rt::Event&) {
        EXPECT_EQ(s.activationFlg, 1);
        flushed = s.flush();
    });
    runtime->sendDeactivate();
    EXPECT_TRUE(flushed);
    EXPECT_EQ(s.activationFlg, 2);
    EXPECT_EQ(s.LAST_WRITE_NO, 2);
    EXPECT_EQ(secondary(), 2);
    EXPECT_EQ(primary(), 1);

    runtime->sendActivate();
    EXPECT_EQ(s.activationFlg, 0);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(primary(), 3);
    EXPECT_EQ(secondary(), 2);
    EXPECT_EQ(s.IGNORE_FLG, 0);
}

TEST_F(FlushRouting, AnActivateHandlerAtPriorityZeroAlreadySeesTheForeground) {
    MyFileObject& s = store();
    runtime->sendDeactivate();
    auto mainHandler = app().listen(rt::kActivate, [&](rt::Event&) { EXPECT_TRUE(s.flush()); });
    runtime->sendActivate();
    EXPECT_EQ(primary(), 2);
}

TEST_F(FlushRouting, ABackgroundFlushFailsAndPinsTheStoreToTheCopyWrittenLast) {
    MyFileObject& s = store();
    auto mainHandler = app().listen(rt::kDeactivate, [&](rt::Event&) { s.flush(); });
    runtime->sendDeactivate();  // counter 2 in the secondary
    EXPECT_FALSE(s.flush());    // background, not exiting: nothing written
    EXPECT_EQ(s.IGNORE_FLG, 2);
    EXPECT_EQ(s.loaded_iterator, 3);  // raised all the same

    runtime->sendActivate();
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(secondary(), 4);
    EXPECT_EQ(primary(), 1);
}

TEST_F(FlushRouting, ABackgroundFlushBeforeAnyWriteLeavesTheStoreUnpinned) {
    MyFileObject& s = store();
    s.activationFlg = 2;
    s.LAST_WRITE_NO = 0;
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.IGNORE_FLG, 0);
}

// A copy that cannot be written passes the save to the other one, whichever the state chose.
TEST_F(FlushRouting, AFlushWhoseCopyFailsWritesTheOther) {
    struct Case {
        const char* what;
        int activation;
        void (*fault)(StoreProcess&);
        double primary, secondary;  // counters on disk afterwards
    } cases[] = {
        {"primary fails in the foreground", 0, [](StoreProcess& p) { p.files().faults().failWrite("zelko_prim"); }, 1, 2},
        {"secondary fails while deactivating", 1, [](StoreProcess& p) { p.objects().faults().failWrite("zelko_seco"); }, 2, 1},
        {"secondary pending while deactivating", 1, [](StoreProcess& p) { p.objects().faults().answerPending("zelko_seco"); }, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        process.reset();
        std::filesystem::remove_all(tmp.path());
        MyFileObject& s = store();
        s.activationFlg = c.activation;
        c.fault(*process);
        EXPECT_TRUE(s.flush());
        EXPECT_EQ(s.IGNORE_FLG, 0);
        EXPECT_EQ(primary(), c.primary);
        EXPECT_EQ(secondary(), c.secondary);
        EXPECT_EQ(process->saveNotice(), nullptr);
    }
}

// Only a flush that reaches neither copy fails; it pins the store to the copy it was routed to,
// which still hands over to the other copy once that can be written.
TEST_F(FlushRouting, AFlushThatReachesNeitherCopyFailsAndPinsTheStore) {
    MyFileObject& s = store();
    process->files().faults().failWrite("zelko_prim");
    process->objects().faults().failWrite("zelko_seco");
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.IGNORE_FLG, 1);
    EXPECT_EQ(primary(), 1);
    EXPECT_EQ(secondary(), 1);

    process->objects().faults().clear();
    auto mainHandler = app().listen(rt::kDeactivate, [&](rt::Event&) { EXPECT_TRUE(s.flush()); });
    runtime->sendDeactivate();  // pinned to the primary, which still fails
    EXPECT_EQ(primary(), 1);
    EXPECT_EQ(secondary(), 3);
    process->files().faults().clear();
    runtime->sendActivate();
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(primary(), 4);
}

TEST_F(FlushRouting, WhileExitingTheBackgroundWritesTheSecondary) {
    MyFileObject& s = store();
    runtime->sendDeactivate();
    runtime->sendExiting();
    EXPECT_EQ(s.exitFlg, 1);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(secondary(), 2);
}

// The primary is replaced whole: a write that dies halfway leaves the previous primary, so
// the next start loads the newest state that was written: the secondary's when it took the
// save, else the previous primary, never an older secondary.
TEST_F(FlushRouting, AWriteThatDiesHalfwayKeepsThePreviousPrimary) {
    for (bool secondaryFails : {false, true}) {
        SCOPED_TRACE(secondaryFails ? "the secondary fails too" : "the secondary takes the save");
        process.reset();
        std::filesystem::remove_all(tmp.path());
        MyFileObject& s = store();
        for (int i = 0; i < 3; ++i) {
            s.data.set("money", 100 * i);
            ASSERT_TRUE(s.flush());
        }
        s.data.set("money", 999);
        process->files().faults().failWrite("zelko_prim");
        if (secondaryFails) process->objects().faults().failWrite("zelko_seco");
        EXPECT_EQ(s.flush(), !secondaryFails);

        MyFileObject& again = run().getLocal("zelko");
        EXPECT_EQ(num(again.data, "money"), secondaryFails ? 200 : 999);
        EXPECT_EQ(again.loaded_iterator, secondaryFails ? 4 : 5);
        EXPECT_FALSE(process->ERROR_FLG);
    }
}

TEST_F(FlushRouting, RefusedFlushesNeitherWriteNorCount) {
    MyFileObject& s = store();
    process->ALERT_FLG = true;
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.loaded_iterator, 1);
    EXPECT_EQ(s.IGNORE_FLG, 0);
}

TEST_F(FlushRouting, EveryPrimaryWriteStampsTheVersionAndKeepsOwnersKeys) {
    MyFileObject& s = store();
    s.data.set("nested", rt::Object{{"list", rt::Array{1, "two"}}});
    ASSERT_TRUE(s.flush());
    auto p = diskPrimary();
    EXPECT_EQ(text(p, Mfo::kVersionKey), "1.0.6");
    EXPECT_TRUE(*p->get("nested") == *s.data.get("nested"));
    EXPECT_EQ(&MyFileObject::getLocal("zelko"), &s);
}

}  // namespace
}  // namespace zelko::testing
