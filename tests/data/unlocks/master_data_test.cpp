// Checks the game's own master tables (the packed assets) for what the rest of the game
// relies on: row counts, numeric cells, the unlock rows and the ranks they open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/records/char_factory.h"
#include "data/records/object_factory.h"
#include "data/tables/table_names.h"
#include "data/tables/tables.h"
#include "data/unlocks/master_data_reset.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/assets/asset_library.h"

namespace zelko {
namespace {

// Fixture over the game's real tables, loaded once for the suite and then only read. Row 0 of a
// table is not data: the counts leave it out and the row loops start at 1, so a row's index can
// serve directly as its level, rank or number.
class MasterData : public ::testing::Test {
protected:
    // Runs once before the first test of the suite and drops tables that an earlier suite in the
    // same process may have put in their place, as UnlockTest does with its own unlock rows.
    static void SetUpTestSuite() { resetMasterData(); }
    static const Table& table(std::string_view name) { return Tables::getInstance().table(name); }
    // A table without even row 0 gives -1, so a check for at least 1 fails for it as well as for a
    // table that holds row 0 alone.
    static int32_t rows(std::string_view name) { return static_cast<int32_t>(table(name).size()) - 1; }

    // Every data row has at least `cells` cells and the listed ones are numbers.
    static void expectCells(std::string_view name, size_t cells, const std::vector<size_t>& numeric) {
        const Table& t = table(name);
        for (size_t r = 1; r < t.size(); ++r) {
            EXPECT_GE(t[r].size(), cells) << name << " row " << r;
            // NaN from realAt is what marks a cell as not numeric; the message then quotes the raw
            // text of the cell.
            for (size_t c : numeric)
                EXPECT_FALSE(std::isnan(t[r].realAt(c))) << name << " row " << r << " cell " << c << ": \"" << t[r].cell(c) << '"';
        }
    }
};

// The room keys that the unlock rows must raise to rank 5. Kansyu is left out: it has a table in
// kRoomTables, but UnlockRows accepts no row that names it.
const std::vector<std::string> kRooms = {"Room", "Toilet", "Study", "Menkai", "Sirabe", "Goraku", "Medical"};
const std::vector<std::string> kFacilities = {"Laundry", "Sewing", "Factory", "Ground", "Bath", "Electro", "Lunch"};
const std::map<std::string, std::string> kRoomTables = {
    {"Room", "jailMasta"},     {"Toilet", "toiletMasta"}, {"Study", "studyMasta"},   {"Menkai", "menkaiMasta"},
    {"Sirabe", "sirabeMasta"}, {"Goraku", "gorakuMasta"}, {"Medical", "medicalMasta"}, {"Kansyu", "kanshuMasta"}};
// EachRankNamesTheLevelThatOpensIt also uses this map, because it reads the facility rows straight
// from their tables.
const std::map<std::string, std::string> kFacilityTables = {
    {"Laundry", "laundrySpecMasta"}, {"Sewing", "sewingSpecMasta"}, {"Factory", "factorySpecMasta"},
    {"Ground", "groundMasta"},       {"Bath", "bathMasta"},         {"Electro", "electroMasta"},
    {"Lunch", "lunchMasta"}};

TEST_F(MasterData, EveryBlockIsPacked) {
    for (std::string_view name : kTableNames) {
        EXPECT_TRUE(rt::AssetLibrary::instance().hasText(name)) << name;
        EXPECT_GE(rows(name), 1) << name;
    }
}

TEST_F(MasterData, RowCountsAndNumericCells) {
    // Cell 6 is not required to be a number here, and neither is cell 3 of the facility tables
    // below.
    for (auto& [key, name] : kRoomTables) {
        EXPECT_EQ(rows(name), 5) << name;
        expectCells(name, 8, {0, 1, 2, 3, 4, 5, 7});
    }
    for (auto& [key, name] : kFacilityTables) {
        EXPECT_EQ(rows(name), 5) << name;
        expectCells(name, 5, {0, 1, 2, 4});
    }
    // The threshold table sets how many levels a kind can reach, so each of the 12 kind tables
    // needs at least that many rows. A longer kind table is accepted.
    const int32_t kindLevels = rows("shujinLvNumMasta");
    EXPECT_GE(kindLevels, 1);
    expectCells("shujinLvNumMasta", 1, {0});
    for (int k = 1; k <= 12; ++k) {
        std::string name = "shujinMasta" + std::to_string(k);
        EXPECT_GE(rows(name), kindLevels) << name;
        expectCells(name, 4, {0, 1, 2, 3});
    }
    EXPECT_EQ(rows("shujinNameMasta"), 12);
    EXPECT_EQ(rows("employeeMasta"), 6);
    expectCells("employeeMasta", 3, {1, 2});
    EXPECT_EQ(rows("foodMasta"), 4);
    expectCells("foodMasta", 4, {1, 2, 3});
    for (int s = 1; s <= 5; ++s) {
        std::string name = "skillMasta" + std::to_string(s);
        EXPECT_EQ(rows(name), 10) << name;
        expectCells(name, 2, {0, 1});
    }
    EXPECT_EQ(rows("skillNameMasta"), 5);
    // One unlock row for each level from 1 to 99, which lets getUnlockData take the level as the
    // row number.
    EXPECT_EQ(rows("kaihouMasta"), 99);
    expectCells("kaihouMasta", 4, {1, 2, 3});
    EXPECT_EQ(rows("rankingMasta"), 99);
    expectCells("rankingMasta", 1, {0});
    EXPECT_GE(rows("ExpMasta"), 99);
    expectCells("ExpMasta", 1, {0});
    expectCells("capNormaMasta", 2, {0, 1});
    expectCells("simpleMissionDB", 6, {3});
    // Cell 4 is the mission's target number, which MissionRows reads with intAt; the simple
    // missions above keep their number in cell 3.
    for (const char* name : {"buildMissionDB", "dayMissionDB", "containMissionDB", "moneyMissionDB", "rewardMissionDB"})
        expectCells(name, 7, {4});
    // An empty list leaves only the cell count to check.
    expectCells("tutorialMasta", 2, {});
}

TEST_F(MasterData, CurvesRiseAndStayPositive) {
    auto exp = ObjectFactory::getExpMasta();
    // Equal neighbours pass here, since the needed experience may stay level but not fall. The
    // ranking and the prisoner thresholds below are stricter and must change at each step.
    for (int32_t lv = 1; lv <= 99; ++lv) {
        EXPECT_GT(exp->getMustExp(lv), 0) << lv;
        if (lv > 1) {
            EXPECT_GE(exp->getMustExp(lv), exp->getMustExp(lv - 1)) << lv;
        }
    }
    for (int32_t lv = 2; lv <= 99; ++lv) EXPECT_LT(ObjectFactory::getRanking(lv), ObjectFactory::getRanking(lv - 1)) << lv;
    EXPECT_GE(ObjectFactory::getRanking(99), 1);
    auto thresholds = ObjectFactory::getPrisonerLvMasta();
    // Level 1 must cost nothing, so that a prisoner without experience already has a level.
    EXPECT_EQ(thresholds->getMustExp(1), 0);
    for (int32_t lv = 2; lv <= rows("shujinLvNumMasta"); ++lv)
        EXPECT_GT(thresholds->getMustExp(lv), thresholds->getMustExp(lv - 1)) << lv;
}

TEST_F(MasterData, UnlockRows) {
    const std::set<std::string> keys = {"Room",   "Toilet",  "Study",   "Menkai",  "Sirabe", "Goraku",
                                        "Medical", "Ground", "Bath",    "Lunch",   "Electro", "Factory",
                                        "Laundry", "Sewing", "Prison",  "Jailer",  "Capacity", "Food", "Slot"};
    auto first = ObjectFactory::getUnlockData(1);
    EXPECT_EQ(first->getKey(), "Room");
    EXPECT_EQ(first->getLv(), 1);
    EXPECT_GE(first->getSlot(), 1);
    // Highest rank seen so far for each key. A key not met before reads as 0, so its first row
    // must name rank 1 or higher.
    std::map<std::string, int32_t> last;
    int32_t slots = 0;
    for (int32_t lv = 1; lv <= 99; ++lv) {
        auto row = ObjectFactory::getUnlockData(lv);
        // Stops the test on a missing row, because the lines below dereference it.
        ASSERT_NE(row, nullptr) << lv;
        EXPECT_TRUE(keys.count(row->getKey())) << "level " << lv << ": " << row->getKey();
        EXPECT_GE(row->getSlot(), slots) << "slots fall at level " << lv;
        EXPECT_LE(row->getSlot(), 38) << lv;
        slots = row->getSlot();
        EXPECT_GE(row->getBonus(), 0) << lv;
        // Slot rows raise just the slot count, so their rank is not compared. Other keys must rise
        // strictly: Room 2 after Room 2 fails, while a jump from 2 to 4 passes.
        if (row->getKey() != "Slot") {
            EXPECT_GT(row->getLv(), last[row->getKey()]) << "level " << lv << " does not raise " << row->getKey();
            last[row->getKey()] = row->getLv();
        }
    }
    // By level 99 every rank, kind, food and slot is open.
    EXPECT_EQ(slots, 38);
    for (const std::string& key : kRooms) EXPECT_EQ(last[key], 5) << key;
    for (const std::string& key : kFacilities) EXPECT_EQ(last[key], 5) << key;
    // These ends match the table sizes checked above: 12 kinds, 6 employee rows and 4 foods. A
    // lower end would leave some rows locked for good.
    EXPECT_EQ(last["Prison"], 12);
    EXPECT_EQ(last["Jailer"], 6);
    EXPECT_EQ(last["Food"], 4);
    EXPECT_GE(last["Capacity"], 1);
}

// The level from which a rank is open: 1 for what a new prison has (the unique facilities
// stand at rank 1, the areas, foods and kinds start at 1), else the first level whose fold
// reaches it.
TEST_F(MasterData, EachRankNamesTheLevelThatOpensIt) {
    // Starts from a fresh manager, because limits reached at a higher level in an earlier test
    // would survive setMyJailLv and make ranks look open too soon.
    UnlockStatusManager::resetInstance();
    auto& unlocks = UnlockStatusManager::getInstance();
    std::map<std::string, std::map<int32_t, int32_t>> openedAt;
    // emplace keeps the first level noted for a rank. If the limit of Room goes from 1 to 2 at
    // level 3, rank 1 keeps its earlier level and rank 2 gets 3. A limit of 0 notes nothing.
    auto note = [&](const std::string& key, int32_t limit, int32_t lv) {
        for (int32_t r = 1; r <= limit; ++r) openedAt[key].emplace(r, lv);
    };
    // The levels must rise, since the first note for a rank is the one that stays.
    for (int32_t lv = 1; lv <= 99; ++lv) {
        unlocks.setMyJailLv(lv);
        for (const std::string& key : kRooms) note(key, unlocks.getLimitLv(key), lv);
        // A facility that no row has raised yet may answer 0; the floor of 1 records its first
        // rank as open from level 1.
        for (const std::string& key : kFacilities) note(key, std::max(unlocks.getLimitLv(key), 1), lv);
        note("Food", unlocks.foodLimitLv(), lv);
    }
    // A rank that was not opened reads as 0 from openedAt and so fails against a level of 1 or
    // more.
    for (const std::string& key : kRooms)
        for (int32_t r = 1; r <= 5; ++r)
            EXPECT_EQ(ObjectFactory::getClassMasta(key, r)->getkaihouLv(), openedAt[key][r]) << key << " rank " << r;
    for (const std::string& key : kFacilities)
        for (int32_t r = 1; r <= 5; ++r) {
            // Adding the rank to the start of the table skips row 0, so r lands on the row of rank
            // r.
            const TableRow* row = Tables::getInstance().table(kFacilityTables.at(key)).data() + r;
            EXPECT_EQ(row->intAt(4), openedAt[key][r]) << key << " rank " << r;
        }
    for (int32_t f = 1; f <= 4; ++f)
        EXPECT_EQ(ObjectFactory::getFoodMasta(f)->getUnlockLv(), openedAt["Food"][f]) << "food " << f;
    // Leaves no manager at level 99 behind for the tests that follow.
    UnlockStatusManager::resetInstance();
}

TEST_F(MasterData, TheFirstDayFitsTheStartingMoney) {
    auto jail = ObjectFactory::getClassMasta("Room", 1);
    auto kind1 = CharFactory::getCharMasta(1);
    // Space taken by one prisoner of kind 1 at level 1; the rank 1 room must hold five of them.
    const double use = kind1->getCapacity(1)->getData();
    EXPECT_GE(jail->getCapacity().getData(), 5 * use);
    // One day's costs: five portions of food 1 and the wage of one jailer of rank 1. Together with
    // the price of the room they may use up the 1500 exactly.
    const double payout = 5 * ObjectFactory::getFoodMasta(1)->getCost() + CharFactory::getKanshuNouryokuMasta(1)->getCost();
    EXPECT_LE(jail->getCost().getData() + payout, 1500);
    // The first day's income pays the next day's food and wages.
    EXPECT_GT(5 * kind1->getSeisanryo(1)->getData(), payout);
}

TEST_F(MasterData, MissionRows) {
    Tables& t = Tables::getInstance();
    const std::set<std::string> tags = {"K", "P", "N"};
    for (int32_t i = 1; i <= t.getBuildMissionNum(); ++i) {
        const TableRow* row = t.getBuildMissionDB(i);
        EXPECT_TRUE(tags.count(row->cell(0))) << "build " << i;
        const std::string& type = row->cell(3);
        int32_t target = row->intAt(4);
        // Food 1 is open from the start, so a mission can ask for foods 2 to 4.
        if (type == "Food") {
            EXPECT_TRUE(target >= 2 && target <= 4) << "build " << i;
        } else if (type == "Kanshu") {
            // The text must carry the XXX marker, as for the room missions below; the target
            // itself is not checked for this type.
            EXPECT_NE(row->cell(5).find("XXX"), std::string::npos) << "build " << i;
        } else {
            EXPECT_TRUE(std::count(kRooms.begin(), kRooms.end(), type)) << "build " << i << ": " << type;
            EXPECT_TRUE(target >= 1 && target <= 5) << "build " << i;
            EXPECT_NE(row->cell(5).find("XXX"), std::string::npos) << "build " << i;
        }
    }
    // Starting from 0 makes the first day target positive, and each later one must be larger than
    // the one before.
    int32_t previous = 0;
    for (int32_t i = 1; i <= t.getDayMissionPattern(); ++i) {
        const TableRow* row = t.getDayMissionDB(i);
        EXPECT_EQ(row->cell(3), "DAY") << "day " << i;
        EXPECT_GT(row->intAt(4), previous) << "day " << i;
        previous = row->intAt(4);
    }
    for (int32_t i = 1; i <= t.getContainMissionPattern(); ++i) EXPECT_EQ(t.getContainMissionDB(i)->cell(3), "CONTAIN");
    for (int32_t i = 1; i <= t.getMoneyMissionPattern(); ++i) {
        EXPECT_EQ(t.getMoneyMissionDB(i)->cell(3), "MONEY");
        // Money missions carry the marker in cell 2, where build missions have it in cell 5.
        EXPECT_NE(t.getMoneyMissionDB(i)->cell(2).find("XXX"), std::string::npos);
    }
    for (int32_t i = 1; i <= t.getRewardMissionPattern(); ++i) EXPECT_EQ(t.getRewardMissionDB(i)->cell(3), "REWARD");
    for (int32_t i = 1; i <= t.getSimpleMissionNum(); ++i) {
        const TableRow* row = t.getSimpleMissionDB(i);
        EXPECT_TRUE(tags.count(row->cell(0))) << "request " << i;
        EXPECT_TRUE(row->cell(2) == "EXP" || row->cell(2) == "STRESS") << "request " << i;
        EXPECT_GT(row->realAt(3), 0) << "request " << i;
    }
}

}  // namespace
}  // namespace zelko
