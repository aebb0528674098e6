#include <filesystem>

#include "store_fixture.h"

namespace zelko::testing {
namespace {

using Mfo = MyFileObject;

class Merges : public StoreTest {
protected:
    void seedReserve(int n, const rt::Object& o) {
        ASSERT_TRUE(disk.writeValue("zelko_reserve" + std::to_string(n), rt::Value(o)).ok());
    }
    void setTime(const char* file, std::filesystem::file_time_type t) {
        std::filesystem::last_write_time(tmp.path() / file, t);
    }
};

TEST_F(Merges, LegacyEntryReplacesFreshKeysOnce) {
    rt::Array sparse;
    sparse.set(2, rt::Value("x"));
    seedEntry("zelko", rt::Object{{"money", 500}, {"list", sparse}, {"nothing", rt::Value()}});
    MyFileObject& s = open();
    EXPECT_EQ(num(s.data, "money"), 500);
    EXPECT_TRUE(*s.data.get("list") == rt::Value(sparse));  // holes stay holes
    EXPECT_TRUE(s.data.get("nothing")->isNull());
    EXPECT_EQ(num(s.data, Mfo::kConvertedKey), 1);
    EXPECT_EQ(num(diskPrimary(), "money"), 500);
    EXPECT_EQ(s.loaded_iterator, 1);

    s.data.set("money", 20);
    ASSERT_TRUE(s.flush());
    seedEntry("zelko", rt::Object{{"money", 777}});
    EXPECT_EQ(num(run().getLocal("zelko").data, "money"), 20);
}

TEST_F(Merges, OneReserveIsMergedAndBothAreDeleted) {
    struct Case {
        const char* what;
        int secondAfterFirstSeconds;  // modification time of reserve 2 relative to reserve 1
        bool firstReadable;
        double merged;  // "gift" after the open
    } cases[] = {
        {"equal times: the first", 0, true, 1},
        {"second newer", 5, true, 2},
        {"first newer", -5, true, 1},
        {"first unreadable", -5, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        process.reset();
        std::filesystem::remove_all(tmp.path());
        MyFileObject& fresh = open();
        fresh.data.set("money", 10);
        ASSERT_TRUE(fresh.flush());
        process.reset();

        if (c.firstReadable) seedReserve(1, rt::Object{{"gift", 1}, {"money", 11}});
        else ASSERT_TRUE(disk.write("zelko_reserve1", "ZKVO\x01\x00").ok());
        seedReserve(2, rt::Object{{"gift", 2}});
        auto base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        setTime("zelko_reserve1", base);
        setTime("zelko_reserve2", base + std::chrono::seconds(c.secondAfterFirstSeconds));

        MyFileObject& s = open();
        EXPECT_EQ(num(s.data, "gift"), c.merged);
        EXPECT_EQ(num(s.data, "money"), c.merged == 1 ? 11 : 10);
        EXPECT_EQ(s.loaded_iterator, 3);  // the merge flushed
        EXPECT_EQ(num(diskPrimary(), "gift"), c.merged);
        EXPECT_FALSE(disk.exists("zelko_reserve1"));
        EXPECT_FALSE(disk.exists("zelko_reserve2"));
    }
}

// A reserve that could not be read cleanly (a failed close, a device error): nothing is
// merged, neither reserve is deleted (not even one read before the fault), and the store
// saves on as usual.
TEST_F(Merges, AFaultWhileReadingAReserveKeepsBothForTheNextStart) {
    struct Case {
        const char* what;
        void (*fault)(StoreProcess&);
    } cases[] = {
        {"closing the first reserve fails", [](StoreProcess& p) { p.files().faults().failClose("zelko_reserve1"); }},
        {"closing the second reserve fails", [](StoreProcess& p) { p.files().faults().failClose("zelko_reserve2"); }},
        {"the second reserve's device fails", [](StoreProcess& p) { p.files().faults().failRead("zelko_reserve2", rt::StorageErrorKind::Io); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        process.reset();
        std::filesystem::remove_all(tmp.path());
        ASSERT_TRUE(open().flush());
        process.reset();
        seedReserve(1, rt::Object{{"gift", 1}});
        seedReserve(2, rt::Object{{"gift", 2}});

        c.fault(run());
        MyFileObject& s = open();
        EXPECT_FALSE(process->ALERT_FLG);
        EXPECT_EQ(s.data.get("gift"), nullptr);
        EXPECT_TRUE(s.flush());
        EXPECT_TRUE(disk.exists("zelko_reserve1"));
        EXPECT_TRUE(disk.exists("zelko_reserve2"));

        process->files().faults().clear();
        EXPECT_NE(run().getLocal("zelko").data.get("gift"), nullptr);
        EXPECT_FALSE(disk.exists("zelko_reserve1"));
    }
}

// The reserves go only once a flush has written what was merged from them: a merge whose flush
// reaches no copy keeps them, and the next flush that succeeds removes them.
TEST_F(Merges, ReservesAreDeletedOnlyAfterAFlushThatSucceeded) {
    ASSERT_TRUE(open().flush());
    process.reset();
    seedReserve(1, rt::Object{{"gift", 1}});
    StoreProcess& p = run();
    p.files().faults().failWrite("zelko_prim");
    p.objects().faults().failWrite("zelko_seco");
    MyFileObject& s = open();
    EXPECT_EQ(num(s.data, "gift"), 1);
    EXPECT_TRUE(disk.exists("zelko_reserve1"));
    EXPECT_EQ(num(diskPrimary(), "gift"), -1);

    p.files().faults().clear();
    p.objects().faults().clear();
    ASSERT_TRUE(s.flush());
    EXPECT_FALSE(disk.exists("zelko_reserve1"));
    EXPECT_EQ(num(diskPrimary(), "gift"), 1);
}

// A legacy entry that cannot be read is left for the next start: nothing is copied, the
// converted flag stays unset and the store saves on.
TEST_F(Merges, AnUnreadableLegacyEntryIsTriedAgainAtTheNextStart) {
    seedEntry("zelko", rt::Object{{"money", 500}});
    run().objects().faults().failRead("zelko", rt::StorageErrorKind::Io);
    MyFileObject& s = open();
    EXPECT_FALSE(process->ALERT_FLG);
    EXPECT_EQ(s.data.get("money"), nullptr);
    EXPECT_EQ(num(s.data, Mfo::kConvertedKey), -1);
    EXPECT_TRUE(s.flush());

    MyFileObject& again = run().getLocal("zelko");
    EXPECT_EQ(num(again.data, "money"), 500);
    EXPECT_EQ(num(again.data, Mfo::kConvertedKey), 1);
}

TEST_F(Merges, NoReserveAndAConvertedCopyMeanNoFlushAtOpen) {
    ASSERT_TRUE(open().flush());  // counter 2, ahead of the fresh secondary
    MyFileObject& s = run().getLocal("zelko");
    EXPECT_EQ(s.loaded_iterator, 2);
}

}  // namespace
}  // namespace zelko::testing
