/*
 * Tests how PeopleManager ties guards and prisoners together and what it does when one of them is
 * lost, brought back or removed. Prisoners get a group number at registration, five to a group,
 * and guards get theirs when they ask; each side then finds the other through that number. Other
 * tests cover the kept routes between sections, the destination areas, random placing and the
 * jail. Where exact calls matter, the log is cleared after the people are set up, so that it holds
 * only what the tested action caused.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "escort_fixture.h"
#include "support/fakes/people/route_cells.h"

namespace zelko::testing {
namespace {

TEST(EscortManager, RegisteredPrisonersJoinGroupsAndTakeTheirNumber) {
    EscortFixture f;
    auto all = f.prisoners(12);
    std::vector<int32_t> groups;
    for (auto* p : all) groups.push_back(p->group);
    // Twelve prisoners fill two groups of five and leave two for the third.
    EXPECT_EQ(groups, (std::vector<int32_t>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}));
    EXPECT_EQ(f.manager.groupCount(), 3);
    // A removed prisoner's entry goes; the next newcomer fills its group.
    f.manager._delete(*all[0]);
    // 0 stands for being in no group.
    EXPECT_EQ(f.manager.groupOf(*all[0]), 0);
    // The newcomer is expected in group 3, the last one and not yet full, rather than in group 1,
    // which prison1 left.
    EXPECT_EQ(f.prisoner("prison13").group, 3);
}

TEST(EscortManager, TheNewestGuardLeadsGroupOneAndASpareGuardNobody) {
    EscortFixture f;
    auto all = f.prisoners(13);
    // police2 is made first and so asks first, which is what gives it group 1.
    auto& newest = f.guard("police2");
    auto& older = f.guard("police1");
    EXPECT_EQ(newest.controlGroup, 1);
    EXPECT_EQ(older.controlGroup, 2);
    EXPECT_EQ(f.manager.getMyPolice(*all[0]), &newest);
    EXPECT_EQ(f.manager.getMyPolice(*all[7]), &older);
    // Thirteen prisoners make groups of 5, 5 and 3; with two guards the third group has none yet.
    EXPECT_EQ(f.manager.getMyPolice(*all[12]), nullptr);
    EXPECT_EQ(f.names(f.manager.provideControllPrisoners(older)),
              (std::vector<std::string>{"prison6", "prison7", "prison8", "prison9", "prison10"}));
    auto& third = f.guard("police3");
    auto& spare = f.guard("police4");
    EXPECT_EQ(third.controlGroup, 3);
    EXPECT_EQ(spare.controlGroup, 0);
    EXPECT_TRUE(f.manager.provideControllPrisoners(spare).empty());
    // A new day empties the table.
    f.manager._start();
    EXPECT_EQ(f.manager.getMyPolice(*all[0]), nullptr);
    // The guard that got nothing before is now the first to ask, so it gets group 1.
    EXPECT_EQ(f.manager.provideControllGroup(spare), 1);
}

TEST(EscortManager, TheRouteCacheStartsAtTheFrameEventAfterAMapBuildAndIsKept) {
    EscortFixture f;
    f.nine.runtime.stepFrames(1);
    EXPECT_FALSE(f.manager.routeCache().isBuilding());
    // setCellStatus takes the row first, so this is row 60, column 80, the reverse of CellPoint's
    // order. The change causes the map build that the route cache waits for.
    f.nine.sheet->setCellStatus(60, 80, AStar::X);
    f.nine.runtime.stepFrames(1);
    EXPECT_TRUE(f.manager.routeCache().isBuilding());
    f.nine.runtime.stepFrames(60);
    EXPECT_EQ(f.log.count("field.RouteCacheComplete"), 1);
    FieldTemplete& one = *f.nine.section(1);
    FieldTemplete& two = *f.nine.section(2);
    const std::vector<CellPoint> hop = cells(f.manager.getRouteCache(one, two));
    ASSERT_FALSE(hop.empty());
    EXPECT_EQ(hop.back(), two.getMeeting_pos());
    // A later change rebuilds the walk map, not the routes.
    f.nine.sheet->setCellStatus(hop.front().y, hop.front().x, AStar::X);
    f.nine.runtime.stepFrames(60);
    EXPECT_EQ(cells(f.manager.getRouteCache(one, two)), hop);
    EXPECT_EQ(f.log.count("field.RouteCacheComplete"), 1);
}

TEST(EscortManager, DestinationAreasAreAskedOnceAndKeptAndTheWorkIsTheFields) {
    EscortFixture f;
    f.field.areas.emplace("ground", mokutekichiData({0, 46}, 28, 23, "ground"));
    // Not built yet: none, and asked again next time.
    EXPECT_EQ(f.manager.getLunchRoomPos(), nullptr);
    f.field.areas.emplace("lunch", mokutekichiData({3, 4}, 6, 5, "lunch"));
    const mokutekichiData* lunch = f.manager.getLunchRoomPos();
    ASSERT_NE(lunch, nullptr);
    EXPECT_EQ(lunch->getArea(), (CellPoint{3, 4}));
    EXPECT_EQ(f.manager.getLunchRoomPos(), lunch);
    // The miss and the first success each reached the field; the third call was answered from what
    // the manager kept.
    EXPECT_EQ(f.field.asked["lunch"], 2);
    auto& p = f.prisoner("prison1");
    ASSERT_NE(f.manager.getHomePos(p), nullptr);
    EXPECT_EQ(f.manager.getHomePos(p)->getName(), "ground");
    EXPECT_EQ(f.manager.getGroundPos()->getArea(), (CellPoint{0, 46}));
    EXPECT_EQ(f.manager.getDailyWork(), 0);
    // Unlike the areas, the day's work is not kept, so a change in the field shows at the next
    // call.
    f.field.work = 3;
    EXPECT_EQ(f.manager.getDailyWork(), 3);
}

TEST(EscortManager, ALostPrisonerIsReportedAndRemovedAndItsGuardClosesUp) {
    struct Case {
        bool escape;
        const char* banner;
    };
    for (const Case c : {Case{false, "scene.notifyDoom"}, Case{true, "scene.notifyEscaped"}}) {
        EscortFixture f;
        auto all = f.prisoners(3);
        // Set to a value of its own so that it can be recognised in the vanishedPrisoner entry.
        all[1]->kind = 7;
        auto& g = f.guard("police1");
        f.log.clear();
        if (c.escape) f.manager._Escape(*all[1]);
        else f.manager.doom(*all[1]);
        // The whole order is fixed: the loss is reported first, then the scene is asked about a
        // resurrection, because its answer decides whether the prisoner is removed. The guard
        // reloads its line only once the prisoner is gone.
        EXPECT_EQ(f.log.calls,
                  (std::vector<std::string>{"field.vanishPerson prison2", "scene.vanishedPrisoner 7", c.banner,
                                            "scene.getResurrection", "prison2._remove", "prison2.setMyMediator(none)",
                                            "police1.reloadMyControllers", "police1.notifyMyPrisoners"}));
        EXPECT_EQ(f.names(f.manager.provideControllPrisoners(g)), (std::vector<std::string>{"prison1", "prison3"}));
        // Three prisoners and one guard, less the lost prisoner.
        EXPECT_EQ(f.people.size(), 3u);
    }
}

TEST(EscortManager, APrisonerBroughtBackComesBackNearItsGuardKeepingItsPlace) {
    struct Case {
        CellPoint guardAt;
        CellPoint min, max;
    };
    // The box is cut at the field's first and last inner rows and columns.
    const Case cases[] = {
        {{40, 30}, {30, 20}, {50, 40}},
        {{80, 66}, {70, 56}, {83, 68}},
        {{2, 3}, {1, 1}, {12, 13}},
    };
    for (const Case& c : cases) {
        EscortFixture f;
        f.field.comeBackAs = 5;
        auto all = f.prisoners(3);
        auto& g = f.guard("police1");
        // The box reaches 10 cells each way from the guard. For (80, 66) the upper ends 90 and 76
        // are cut to 83 and 68; for (2, 3) the lower ends -8 and -7 are cut to 1.
        g.cell = c.guardAt;
        f.log.clear();
        f.manager.doom(*all[1]);
        EXPECT_TRUE(f.log.has("prison2.resurrection 5"));
        EXPECT_FALSE(f.log.has("prison2._remove"));
        // The line has not changed, so the guard has nothing to reload.
        EXPECT_FALSE(f.log.has("police1.reloadMyControllers"));
        const CellPoint at = all[1]->cell;
        EXPECT_GE(at.x, c.min.x);
        EXPECT_LE(at.x, c.max.x);
        EXPECT_GE(at.y, c.min.y);
        EXPECT_LE(at.y, c.max.y);
        EXPECT_EQ(f.manager.groupOf(*all[1]), 1);
        EXPECT_EQ(f.names(f.manager.provideControllPrisoners(g)),
                  (std::vector<std::string>{"prison1", "prison2", "prison3"}));
    }
}

TEST(EscortManager, ARemovedGuardLeavesItsGroupWithoutOneAndEveryPrisonerAsksAgain) {
    EscortFixture f;
    // The sixth prisoner is alone in group 2, whose guard police1 stays when police2 is removed.
    auto all = f.prisoners(6);
    auto& g1 = f.guard("police2");
    f.guard("police1");
    f.log.clear();
    f.manager._delete(g1);
    EXPECT_EQ(f.manager.getMyPolice(*all[0]), nullptr);
    EXPECT_NE(f.manager.getMyPolice(*all[5]), nullptr);
    // Exactly one request each, also from the prisoner whose own guard is still there.
    for (auto* p : all) EXPECT_EQ(f.log.count(p->getName() + ".getMyPolice"), 1);
}

TEST(EscortManager, TheNightsRemovalsCloseEachLineUpAndLeaveTheGuardsLast) {
    EscortFixture f;
    f.prisoners(2);
    f.guard("police1");
    f.log.clear();
    f.manager.dayEnd();
    EXPECT_TRUE(f.people.empty());
    // One reload for each prisoner removed, which is possible only while the guard is still in
    // place.
    EXPECT_EQ(f.log.count("police1.reloadMyControllers"), 2);
    EXPECT_EQ(f.log.count("field.vanishPerson police1"), 0);
    EXPECT_LT(f.log.indexOf("prison1._remove"), f.log.indexOf("police1._remove"));
}

TEST(EscortManager, RandomPutTakesAnOpenOrRoomFloorCellEvenWhenDrawsRarelyFindOne) {
    EscortFixture f;
    for (int y = 0; y < field_geometry::FIELD_ROWS; ++y)
        for (int x = 0; x < field_geometry::FIELD_COLUMNS; ++x) f.nine.sheet->setCellStatus(y, x, AStar::X);
    // The only free cell in the grid: row 40, column 70, which is CellPoint (70, 40). Random draws
    // alone would hardly hit it five times in a row.
    f.nine.sheet->setCellStatus(40, 70, AStar::ROOM_FLOOR);
    // Row 0 and column 0 are never drawn.
    f.nine.sheet->setCellStatus(0, 5, AStar::O);
    auto& p = f.prisoner("prison1");
    for (int i = 0; i < 5; ++i) {
        f.manager.randomPut(p);
        EXPECT_EQ(p.cell, (CellPoint{70, 40}));
    }
    // With no cell left to take, randomPut has to return without placing anyone instead of
    // searching on.
    f.nine.sheet->setCellStatus(40, 70, AStar::X);
    const size_t before = f.peopleLayer.placed.size();
    f.manager.randomPut(p);
    EXPECT_EQ(f.peopleLayer.placed.size(), before);
}

TEST(EscortManager, JailsAndPostsComeFromTheField) {
    EscortFixture f;
    auto& p = f.prisoner("prison1");
    auto& g = f.guard("police1");
    EXPECT_TRUE(f.manager.putInPrison(p));
    // The cell is the fixture field's fixed answer, handed on unchanged by the manager.
    EXPECT_EQ(f.manager.putFrontPrison(g), (CellPoint{0, 1}));
    f.field.hasJail = false;
    EXPECT_FALSE(f.manager.putInPrison(p));
    EXPECT_EQ(f.manager.putFrontPrison(g), std::nullopt);
}

}  // namespace
}  // namespace zelko::testing
