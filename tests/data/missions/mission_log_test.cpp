/*
 * Checks which lines a MissionLog produces from its counts and in what order, and that ResultData
 * hands its figures back unmixed.
 */
#include "data/missions/mission_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/missions/result_data.h"
#include "mission_fixture.h"

namespace zelko::testing {
namespace {

using V = std::vector<int32_t>;

// Reduces each line to its text and count, so that a whole log can be compared at once, order
// included.
std::vector<std::pair<std::string, int32_t>> lines(const MissionLog& log) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& line : log.Output()) out.emplace_back(line.getJoken(), line.getCount());
    return out;
}

TEST_F(MissionTest, EmptyLogHasNoLines) {
    // Parentheses give a length and braces give contents: V(1) is a single zero, while V{1} below
    // holds a one.
    MissionLog log(V(6), V(6), V(6), V(6), V(6), V(6), V(6), V(6), V(1), V(3), 0, 0);
    EXPECT_TRUE(log.Output().empty());
}

TEST_F(MissionTest, LinesComeRoomsByRankThenFoodsDaysGuardsAndBirds) {
    // The index is the rank, food or day row, and a zero gives no line: the jail counts 1, 2, 0, 1
    // make lines for ranks 0, 1 and 3. Ranks 0 and 1 share a text but are not added together.
    MissionLog log(V{1, 2, 0, 1, 0, 0}, V{0, 1, 0, 0, 0, 0}, V(6), V(6), V(6), V(6), V(6), V{0, 0, 3, 0, 0, 0},
                   V{1}, V{0, 0, 1}, 4, 2);
    const std::vector<std::pair<std::string, int32_t>> want = {
        {"牢屋を設置する", 1},        // rank 0
        {"牢屋を設置する", 2},        // rank 1
        {"牢屋をランク3にする", 1},
        {"トイレを設置する", 1},      // after every jail line, though of a lower rank
        {"囚人にカレーを与える", 3},
        {"運営30日目を迎える", 1},     // day row 2, target 30
        {"看守を増やして運営する", 4},
        {"ニワトリをタップする", 2},
    };  // the containment flag gives no line
    EXPECT_EQ(lines(log), want);
}

TEST(ResultDataTest, GettersAnswerTheFiguresInConstructionOrder) {
    ResultData r(1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 11, 12);
    EXPECT_EQ(r.getPayOut(), 1);
    EXPECT_EQ(r.getInCome(), 2);
    EXPECT_EQ(r.getExp(), 3);
    EXPECT_EQ(r.getLost(), 4);
    EXPECT_EQ(r.getShokuhi(), 5);
    EXPECT_EQ(r.getKyuryo(), 6);
    EXPECT_EQ(r.getOtherUse(), 7);
    EXPECT_EQ(r.getBaseProduct(), 8);
    EXPECT_EQ(r.getBonusProduct(), 9);
    EXPECT_EQ(r.getWorkNo(), 2);
    EXPECT_EQ(r.getCoinsValue(), 11);
    EXPECT_EQ(r.getCoinMaisu(), 12);
    // None of the twelve arguments sets this flag.
    EXPECT_FALSE(r.wasBoudou());
}

}  // namespace
}  // namespace zelko::testing
