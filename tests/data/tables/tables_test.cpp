/*
 * Checks how table rows are looked up by index, when the table texts are read, and the riot and
 * colour calculations. Most lookups run on fixture texts, which TablesTest installs in the shared
 * Tables instance before each test and drops afterwards. The lazy-reading test installs a counting
 * source of its own and has to reset the instance itself, while the riot and colour tests call
 * static functions and need no texts.
 */
#include "data/tables/tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "data/tables/fixture_tables.h"

namespace zelko {
namespace {

// Five rows a table (the mission tables get N = 3).
std::map<std::string, std::string, std::less<>> fixtureTexts() {
    std::map<std::string, std::string, std::less<>> texts;
    for (const char* name : {"jailMasta", "toiletMasta", "groundMasta", "employeeMasta", "laundrySpecMasta",
                             "factorySpecMasta", "kaihouMasta"})
        texts[name] = "r1,a\rr2,b\rr3,c\rr4,d\rr5,e";
    texts["foodMasta"] = "food1,1,10,0\rfood2,5,20,-2\rfood3,9,40,-5\rfood4,20,80,-10";
    // Each first cell carries its table's name, so a getter that reads the wrong mission table is
    // noticed. The empty lines would raise the row counts if they were counted.
    for (const char* name : {"simpleMissionDB", "buildMissionDB", "dayMissionDB", "containMissionDB",
                             "moneyMissionDB", "rewardMissionDB"})
        texts[name] = std::string(name) + "1,x\r\r" + name + "2,x\r" + name + "3,x\r";
    texts["ExpMasta"] = "10\r\r20\r\r\r30\r40";
    for (int k = 1; k <= 12; ++k) texts["shujinMasta" + std::to_string(k)] = "kind" + std::to_string(k) + ",1,2,3";
    for (int s = 1; s <= 5; ++s) texts["skillMasta" + std::to_string(s)] = "skill" + std::to_string(s) + ",1";
    // Twelve names, the last with commas: the parser splits that line into cells, and the name
    // must come back as one text.
    texts["shujinNameMasta"] = "n1\rn2\rn3\rn4\rn5\rn6\rn7\rn8\rn9\rn10\rn11\rlast,with,commas";
    texts["skillNameMasta"] = "s1\rs2\rs3\rs4\rs5";
    return texts;
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override { testing::useFixtureTables(fixtureTexts()); }
    // Keeps the fixture texts from reaching the next test through the shared instance.
    void TearDown() override { Tables::resetInstance(); }
    Tables& t() { return Tables::getInstance(); }
};

// Turns a null row into a visible text, so a missing row fails a comparison instead of crashing.
// The text is static because a reference to it is returned.
const std::string& first(const TableRow* row) {
    static const std::string none = "<nothing>";
    return row ? row->cell(0) : none;
}

TEST_F(TablesTest, IndexPolicies) {
    struct Case {
        const char* what;
        // A member pointer lets getters with different index rules share one table of cases.
        const TableRow* (Tables::*getter)(int32_t);
        int32_t index;
        const char* expected;  // cell 0 of the answer
    };
    // With N = 3, a mission index of 8 gives row 3 and -1 gives row 1, but 0 gives the
    // placeholder, whose first cell is "1". Zero and negative indexes therefore need separate
    // cases.
    const Case cases[] = {
        // Rooms, guards and areas: below 1 row 1, above N nothing.
        {"jail 0", &Tables::getJailMasta, 0, "r1"},
        {"jail -4", &Tables::getJailMasta, -4, "r1"},
        {"jail 5", &Tables::getJailMasta, 5, "r5"},
        {"jail 6", &Tables::getJailMasta, 6, "<nothing>"},
        {"toilet 6", &Tables::getToiletMasta, 6, "<nothing>"},
        {"ground 0", &Tables::getGroundMasta, 0, "r1"},
        {"employee 6", &Tables::getEmployeeMasta, 6, "<nothing>"},
        // Foods and works: clamped.
        {"food 0", &Tables::getFoodMasta, 0, "food1"},
        {"food 9", &Tables::getFoodMasta, 9, "food4"},
        {"laundry 7", &Tables::getLaundryMasta, 7, "r5"},
        {"factory -1", &Tables::getFactoryMasta, -1, "r1"},
        // Unlocks: below 0 row 1, 0 the placeholder, above N nothing.
        {"kaihou -1", &Tables::getKaihouMasta, -1, "r1"},
        {"kaihou 0", &Tables::getKaihouMasta, 0, "1"},
        {"kaihou 6", &Tables::getKaihouMasta, 6, "<nothing>"},
        // Missions: below 0 row 1, 0 the placeholder, above N row N.
        {"day -1", &Tables::getDayMissionDB, -1, "dayMissionDB1"},
        {"day 0", &Tables::getDayMissionDB, 0, "1"},
        {"day 2", &Tables::getDayMissionDB, 2, "dayMissionDB2"},
        {"day N+5", &Tables::getDayMissionDB, 8, "dayMissionDB3"},
        {"money N+5", &Tables::getMoneyMissionDB, 8, "moneyMissionDB3"},
        {"reward N+1", &Tables::getRewardMissionDB, 4, "rewardMissionDB3"},
        {"simple N+1", &Tables::getSimpleMissionDB, 4, "simpleMissionDB3"},
        {"build 1", &Tables::getBuildMissionDB, 1, "buildMissionDB1"},
        {"contain N+1", &Tables::getContainMissionDB, 4, "containMissionDB3"},
    };
    for (const Case& c : cases) EXPECT_EQ(first((t().*c.getter)(c.index)), c.expected) << c.what;
}

TEST_F(TablesTest, PlaceholderRowIsOneAndOne) {
    const TableRow* row = t().getKaihouMasta(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->joined(), "1,1");
    EXPECT_EQ(row->intAt(0), 1);
    EXPECT_EQ(row->intAt(1), 1);
}

TEST_F(TablesTest, RowCountsCountNonEmptyLines) {
    // The parsed table has four rows, but the placeholder is not part of the count.
    EXPECT_EQ(t().getSimpleMissionNum(), 3);
    EXPECT_EQ(t().getBuildMissionNum(), 3);
    EXPECT_EQ(t().getMoneyMissionPattern(), 3);
    EXPECT_EQ(t().getRewardMissionPattern(), 3);
    EXPECT_EQ(t().getContainMissionPattern(), 3);
    EXPECT_EQ(t().getDayMissionPattern(), 3);
}

TEST_F(TablesTest, WholeTablesAndSingleColumnRows) {
    const Table& exp = t().getExpMasta();
    // Four values and the placeholder. Index 3 is the third value, 30, since the empty lines take
    // no index.
    ASSERT_EQ(exp.size(), 5u);
    EXPECT_TRUE(exp[3].isText());
    EXPECT_EQ(exp[3].cell(0), "30");
    // Here the index picks a whole table, clamped to 1 to 12 for kinds and 1 to 5 for skills; [1]
    // then steps over the placeholder.
    EXPECT_EQ(t().getShujinStatus(0)[1].cell(0), "kind1");
    EXPECT_EQ(t().getShujinStatus(7)[1].cell(0), "kind7");
    EXPECT_EQ(t().getShujinStatus(13)[1].cell(0), "kind12");
    EXPECT_EQ(t().getSkillMasta(-2)[1].cell(0), "skill1");
    EXPECT_EQ(t().getSkillMasta(6)[1].cell(0), "skill5");
}

TEST_F(TablesTest, NamesAreOneTextAndClamped) {
    EXPECT_EQ(t().getShujinName(0), "n1");
    EXPECT_EQ(t().getShujinName(3), "n3");
    // 20 is clamped to the twelfth name.
    EXPECT_EQ(t().getShujinName(20), "last,with,commas");
    EXPECT_EQ(t().getSkillName(9), "s5");
    EXPECT_EQ(t().getSkillName(-1), "s1");
}

TEST(TablesLazy, EachBlockIsReadOnceAndOnlyWhenAsked) {
    std::map<std::string, int, std::less<>> reads;
    // The source answers any name with the same two rows, so only the number of reads matters
    // here.
    Tables::resetInstance([&](std::string_view name) {
        ++reads[std::string(name)];
        return std::string("a,b\rc,d");
    });
    EXPECT_TRUE(reads.empty());
    Tables& t = Tables::getInstance();
    t.getJailMasta(1);
    t.getJailMasta(2);
    t.getShujinStatus(3);
    t.getShujinStatus(3);
    // Two rows of one table cost a single read, and asking for kind 3 leaves the other kinds
    // unread.
    EXPECT_EQ(reads, (std::map<std::string, int, std::less<>>{{"jailMasta", 1}, {"shujinMasta3", 1}}));
    // The installed source refers to the local map, so it must be replaced before the map goes out
    // of scope.
    Tables::resetInstance();
}

TEST(TablesRiot, BoudouPercent) {
    struct Case {
        int32_t food;
        double work;
        int32_t stress;
        int32_t skill;
        bool overflow;
        int32_t expected;
    };
    // Stress 49 gives ceil(49 / 5) = 10, work 1 and skill -2 make it 9, and overflow adds 30 for
    // 39. The result is held to 1 to 90 before food is added: stress 500 gives 100, cut to 90, and
    // food 5 makes 95. Afterwards only the lower limit applies, so 20 - 50 gives 1. With INT32_MAX
    // as food, the sum 1 + INT32_MAX wraps to a negative number and also ends at 1.
    const Case cases[] = {
        {0, 0, -20, 0, false, 1},
        {5, 0, 500, 0, false, 95},   // no upper clamp after the food term
        {0, 1, 49, -2, true, 39},
        {3, 2.5, 7, 0, false, 7},
        {-10, 1, 300, 0, false, 51},
        // The whole sum of step 3 is cut: 3 + (-2.5) = 0.5 gives 0, then the clamp gives 1.
        {0, 0.5, 15, -3, false, 1},
        {0, 0.5, 25, -3, false, 2},  // 5 - 2.5 = 2.5 -> 2
        {-50, 0, 100, 0, false, 1},
        {0, 0, 1, 0, false, 1},      // ceil(1 / 5) = 1
        {0, 0, 6, 0, false, 2},
        {0, 0, 9999, 0, true, 90},
        // The sums wrap as stored 32-bit integers.
        {INT32_MAX, 0, 0, 0, false, 1},
        {0, 2147483640.0, 0, 0, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tables::getBoudouPercent(c.food, c.work, c.stress, c.skill, c.overflow), c.expected)
            << c.food << " " << c.work << " " << c.stress << " " << c.skill << " " << c.overflow;
}

TEST(TablesColours, WarningValueAndRank) {
    // Levels 0 and 6 lie just outside the coloured range 1 to 5 and both give white.
    const std::pair<int32_t, uint32_t> warn[] = {{0, 0xFFFFFF}, {1, 0x33FFCC}, {2, 0x33FF33}, {3, 0xFFFF00},
                                                 {4, 0xFF9900}, {5, 0xFF0000}, {6, 0xFFFFFF}};
    for (auto [lv, colour] : warn) EXPECT_EQ(Tables::getWarnningColor(lv), colour) << lv;
    EXPECT_EQ(Tables::getColorValue(0), 0x33FFCCu);
    EXPECT_EQ(Tables::getColorValue(12.5), 0x33FFCCu);
    // Must be judged before any rounding: -0.5 cut to an integer would be 0 and get the colour of
    // the values that are not negative.
    EXPECT_EQ(Tables::getColorValue(-0.5), 0xFF0000u);
    // The empty rank gives the same white as "F" and "SSS".
    const std::pair<const char*, uint32_t> ranks[] = {{"F", 0xFFFFFF}, {"E", 0x9933FF}, {"D", 0x3300FF},
                                                      {"C", 0x00CC33}, {"B", 0x00CCFF}, {"A", 0xFF0000},
                                                      {"S", 0xFF9900}, {"SS", 0xFFFF00}, {"SSS", 0xFFFFFF},
                                                      {"", 0xFFFFFF}};
    for (auto [rank, colour] : ranks) EXPECT_EQ(Tables::getRankColor(rank), colour) << rank;
}

}  // namespace
}  // namespace zelko
