/*
 * Checks what a store loads and leaves on disk when its two copies agree, differ, are missing or
 * cannot be read. For each Row the main test wipes the directory, seeds files, starts a process,
 * lets the row set times or faults, opens the store and compares memory, both copies, flags and
 * error log with the row. Faults belong to the process, so they can be planted only after it
 * starts, and they must be in place before the open.
 */
#include <filesystem>
#include <functional>

#include "platform/value/value_codec.h"
#include "store_fixture.h"

namespace zelko::testing {
namespace {

using Mfo = MyFileObject;

// Empty is an entry that exists without keys, while Absent writes nothing at all. Damaged keeps
// the full length with one bit flipped; Truncated keeps the first half of the bytes.
enum class State { Absent, Good, Damaged, Truncated, Empty };

// One seeded copy: its state and counter (-1: no counter key, an old-format copy). Good
// copies carry "from" naming the copy, so the test can tell which one was used.
struct Seed {
    State state = State::Absent;
    int counter = -1;
};
Seed good(int counter) { return {State::Good, counter}; }
Seed old() { return {State::Good, -1}; }
constexpr Seed kAbsent{};
constexpr Seed kDamaged{State::Damaged};
constexpr Seed kTruncated{State::Truncated};
constexpr Seed kEmpty{State::Empty};

struct Row {
    const char* what;
    bool marker;
    Seed primary, secondary;
    std::function<void(const std::filesystem::path&, StoreProcess&)> before;  // times, faults
    // After the open:
    const char* from;  // "from" of the data in use ("" for a fresh store)
    // Comes from the copy as it was found: an old-format copy loads 0 although the open then
    // leaves counter 1 on disk.
    int loaded;
    double primaryOnDisk, secondaryOnDisk;  // counters on disk (-1 none or unreadable)
    const char* primaryFrom;
    const char* secondaryFrom;
    bool refused;  // DENY_FLG set, or the dialog up
    bool dialog;
    bool errorLog;
    bool markerAfter;
};

// The time is set relative to the other copy, so the order does not depend on how quickly the
// seeds were written. Both files must exist, since last_write_time throws on a missing one.
void secondaryNewer(const std::filesystem::path& dir, StoreProcess&) {
    auto base = std::filesystem::last_write_time(dir / "zelko_prim");
    std::filesystem::last_write_time(dir / "objects" / "zelko_seco", base + std::chrono::seconds(10));
}
void primaryNewer(const std::filesystem::path& dir, StoreProcess&) {
    auto base = std::filesystem::last_write_time(dir / "objects" / "zelko_seco");
    std::filesystem::last_write_time(dir / "zelko_prim", base + std::chrono::seconds(10));
}
// The primary really is ten seconds newer, yet the row expects the secondary. The same pair with
// readable times gives the primary, so the failing stat is what decides.
void primaryNewerButItsTimeUnreadable(const std::filesystem::path& dir, StoreProcess& p) {
    primaryNewer(dir, p);
    p.files().faults().failStat("zelko_prim");
}
void sameTimes(const std::filesystem::path& dir, StoreProcess&) {
    auto base = std::filesystem::last_write_time(dir / "zelko_prim");
    std::filesystem::last_write_time(dir / "objects" / "zelko_seco", base);
}
void primaryWriteFails(const std::filesystem::path&, StoreProcess& p) { p.files().faults().failWrite("zelko_prim"); }
void entryRaises(const std::filesystem::path&, StoreProcess& p) { p.objects().faults().failRead("zelko_seco", rt::StorageErrorKind::Io); }

class OpenMatrix : public StoreTest {
protected:
    // A negative counter leaves the key out instead of storing -1, which is what makes the copy an
    // old-format one.
    rt::Object copy(const char* from, int counter) {
        rt::Object o{{"from", from}, {Mfo::kConvertedKey, 1}};
        if (counter >= 0) o.set(Mfo::kCounterKey, counter);
        return o;
    }
    void seed(const Seed& s, bool primary) {
        const char* from = primary ? "prim" : "seco";
        switch (s.state) {
            case State::Absent: return;
            case State::Good:
                if (primary) seedPrimary(copy(from, s.counter));
                else seedSecondary(copy(from, s.counter));
                return;
            // Goes to the secondary whatever the flag says; the table uses Empty on that side
            // alone.
            case State::Empty: seedSecondary({}); return;
            case State::Damaged:
            case State::Truncated: {
                ASSERT_TRUE(primary) << "only the primary file can be damaged here";
                // Counter 5 beats the 4 of the good secondary in the plain damage rows, so a
                // broken primary wrongly accepted would show up as 5 from "prim".
                std::string bytes = rt::encodeValue(rt::Value(copy(from, 5)));
                if (s.state == State::Truncated) bytes.resize(bytes.size() / 2);
                else bytes[bytes.size() - 1] ^= 0x40;
                ASSERT_TRUE(disk.write("zelko_prim", bytes).ok());
                return;
            }
        }
    }
};

TEST_F(OpenMatrix, RecoveryAndFailureTable) {
    // A secondary that lags is rewritten once the gap passes 5: 17 over 11 is 6, so it becomes 17
    // from "prim", while 16 over 11 is 5 and it stays at 11. A tie goes to the secondary. Old
    // copies have no counters to compare, so file times decide between them, again with a tie
    // going to the secondary.
    const Row rows[] = {
        // what               marker primary    secondary  before           from    loaded prim  seco  prim-from seco-from refused dialog errlog marker
        {"equal counters 10/10", true, good(10), good(10), nullptr, "seco", 10, 10, 10, "prim", "seco", false, false, false, true},
        {"17 over 11: gap of 6", true, good(17), good(11), nullptr, "prim", 17, 17, 17, "prim", "prim", false, false, false, true},
        {"16 over 11: gap of 5", true, good(16), good(11), nullptr, "prim", 16, 16, 11, "prim", "seco", false, false, false, true},
        {"11 under 17", true, good(11), good(17), nullptr, "seco", 17, 17, 17, "seco", "seco", false, false, false, true},
        {"no counter counts 0", true, old(), good(6), nullptr, "seco", 6, 6, 6, "seco", "seco", false, false, false, true},
        {"primary missing", true, kAbsent, good(4), nullptr, "seco", 4, 4, 4, "seco", "seco", false, false, false, true},
        {"primary damaged", true, kDamaged, good(4), nullptr, "seco", 4, 4, 4, "seco", "seco", false, false, false, true},
        {"primary cut off", true, kTruncated, good(4), nullptr, "seco", 4, 4, 4, "seco", "seco", false, false, false, true},
        {"secondary empty", true, good(4), kEmpty, nullptr, "prim", 4, 4, 4, "prim", "prim", false, false, false, true},
        {"secondary missing", true, good(4), kAbsent, nullptr, "prim", 4, 4, 4, "prim", "prim", false, false, false, true},
        {"both unreadable", true, kTruncated, kEmpty, nullptr, "", 0, -1, -1, "", "", true, true, true, true},
        {"both missing", true, kAbsent, kAbsent, nullptr, "", 0, -1, -1, "", "", true, true, true, true},
        {"entry raises", true, good(4), good(9), entryRaises, "prim", 4, 4, 4, "prim", "prim", false, false, false, true},
        {"both unreadable, the entry raising", true, kDamaged, good(9), entryRaises, "", 0, -1, 9, "", "seco", true, true, true, true},
        {"fresh install", false, kAbsent, kAbsent, nullptr, "", 1, 1, 1, "", "", false, false, false, true},
        {"old primary", false, old(), kAbsent, nullptr, "prim", 0, 1, 1, "prim", "prim", false, false, false, true},
        {"old copies, secondary newer", false, old(), old(), secondaryNewer, "seco", 0, 1, 1, "seco", "seco", false, false, false, true},
        {"old copies, same time", false, old(), old(), sameTimes, "seco", 0, 1, 1, "seco", "seco", false, false, false, true},
        {"old copies, primary newer", false, old(), old(), primaryNewer, "prim", 0, 1, 1, "prim", "prim", false, false, false, true},
        {"old primary newer, its time unreadable", false, old(), old(), primaryNewerButItsTimeUnreadable, "seco", 0, 1, 1, "seco", "seco", false, false, false, true},
        {"marker lost beside counted copies", false, good(7), good(3), nullptr, "prim", 7, 7, 3, "prim", "seco", false, false, false, true},
        {"marker lost, only a secondary", false, kAbsent, good(2), nullptr, "seco", 2, 2, 2, "seco", "seco", false, false, false, true},
        {"marker lost, primary damaged", false, kDamaged, kAbsent, nullptr, "", 1, 1, 1, "", "", false, false, false, true},
        {"initialisation fails", false, kAbsent, kAbsent, primaryWriteFails, "", 0, -1, 1, "", "", true, true, false, true},
        {"initialisation fails over old data", false, kAbsent, old(), primaryWriteFails, "seco", 0, -1, 1, "", "seco", false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The process goes before the runtime, the order in which the fixture destroys them too,
        // and the old runtime is gone before a new one is built.
        process.reset();
        runtime.reset();
        runtime = std::make_unique<rt::HeadlessRuntime>();
        // Files left by the previous row would otherwise be found as copies of this one.
        std::filesystem::remove_all(tmp.path());
        std::filesystem::create_directories(tmp.path());
        if (row.marker) seedMarker();
        seed(row.primary, true);
        seed(row.secondary, false);
        StoreProcess& p = run();
        if (row.before) row.before(tmp.path(), p);

        MyFileObject& s = open();
        EXPECT_EQ(text(s.data, "from"), row.from);
        EXPECT_EQ(s.loaded_iterator, row.loaded);
        // Fresh data holds counter 1 even when the open was refused, although loaded_iterator is 0
        // then.
        if (!*row.from) {
            EXPECT_EQ(num(s.data, Mfo::kCounterKey), row.refused ? 1 : row.loaded);
        }
        // The flush below must answer for the state the open left, not for a fault still planted:
        // after a failed initialisation it stays refused although the faults are gone.
        p.files().faults().clear();
        p.objects().faults().clear();
        EXPECT_EQ(num(diskPrimary(), Mfo::kCounterKey), row.primaryOnDisk);
        EXPECT_EQ(num(diskSecondary(), Mfo::kCounterKey), row.secondaryOnDisk);
        EXPECT_EQ(text(diskPrimary(), "from"), row.primaryFrom);
        EXPECT_EQ(text(diskSecondary(), "from"), row.secondaryFrom);
        EXPECT_EQ(p.ALERT_FLG, row.dialog);
        EXPECT_EQ(p.ERROR_FLG, row.dialog);
        // Has its own column because a failed initialisation raises the dialog without leaving an
        // error log.
        EXPECT_EQ(disk.exists("zelko_errorlog"), row.errorLog);
        EXPECT_EQ(disk.exists("zelko_master"), row.markerAfter);
        // Comes last because a save could change the copies compared above.
        EXPECT_EQ(s.flush(), !row.refused);
    }
}

// A store that opened well removes the error log a failed start left behind.
TEST_F(OpenMatrix, SuccessfulOpenDeletesTheErrorLog) {
    seedMarker();
    ASSERT_TRUE(disk.write("zelko_errorlog", std::string("\0\0\0\1", 4)).ok());
    seedPrimary(copy("prim", 3));
    open();
    EXPECT_FALSE(disk.exists("zelko_errorlog"));
}

}  // namespace
}  // namespace zelko::testing
