/*
 * Checks how PeopleManager keeps the walk map, registers people by name and passes the scene's
 * commands on. ManagerFixture supplies nine sections, a running day and fakes that write their
 * calls to a shared log, which many cases empty, fill by one action and compare as a whole. A cell
 * write takes effect in the map with the next frame, so map cases step a frame before they look.
 * Guards stand ahead of prisoners in the people list, and that order shows in the logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager_fixture.h"
#include "people/pathfinding/a_star.h"
#include "platform/display/shape.h"

namespace zelko::testing {
namespace {

// One layout of pick-up cells with the cell that getUketoriPt should give for it, as x and y.
struct TrayCells {
    const char* name;
    std::vector<CellPoint> pickUp;  // cells written with code 3
    CellPoint expected;
};

class TrayCounterSearch : public ::testing::TestWithParam<TrayCells> {};

TEST_P(TrayCounterSearch, TakesTheLeftmostCellOfTheLowestRowThatHoldsTheCode) {
    ManagerFixture f;
    // setCellStatus takes the row first, hence y before x.
    for (CellPoint c : GetParam().pickUp) f.nine.sheet->setCellStatus(c.y, c.x, AStar::GET_FOOD);
    // A cell with the other tray code is present in each layout: it must not be taken for a
    // pick-up cell, and it has its own getter.
    f.nine.sheet->setCellStatus(40, 70, AStar::TRUSH_FOOD);
    f.frame();
    EXPECT_EQ(f.manager.getUketoriPt(), GetParam().expected);
    EXPECT_EQ(f.manager.getHenkyakuPt(), (CellPoint{70, 40}));
}

// Without a pick-up cell the answer is (0, 0). Of (5, 30) and (50, 31) the second wins, because
// the larger y counts before the smaller x.
INSTANTIATE_TEST_SUITE_P(Cells, TrayCounterSearch,
                         ::testing::Values(TrayCells{"none", {}, {0, 0}}, TrayCells{"one", {{12, 30}}, {12, 30}},
                                           TrayCells{"lowerRowWins", {{5, 30}, {50, 31}}, {50, 31}},
                                           TrayCells{"leftmostInRow", {{50, 31}, {7, 31}}, {7, 31}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PeopleManagerMap, ACellChangeRebuildsTheMapWholeOnTheNextFrame) {
    ManagerFixture f;
    EXPECT_EQ(f.manager.getMapNode(), nullptr);
    f.add<SteppedPrisoner>("prison1");
    f.nine.sheet->setCellStatus(3, 4, AStar::X);
    // The write alone builds nothing; the map appears with the frame below.
    EXPECT_EQ(f.manager.getMapNode(), nullptr);
    f.frame();
    auto first = f.manager.getMapNode();
    ASSERT_NE(first, nullptr);
    // The map is indexed by row and then column: three sections of 23 rows by three of 28 columns.
    ASSERT_EQ(first->size(), 69u);
    ASSERT_EQ((*first)[0].size(), 84u);
    EXPECT_EQ((*first)[3][4].state, AStar::X);
    EXPECT_EQ(f.log.count("prison1.updateMAP"), 1);

    // Two writes share one rebuild and the second frame adds none, so the count of updateMAP rises
    // only from 1 to 2.
    f.nine.sheet->setCellStatus(3, 4, AStar::O);
    f.nine.sheet->setCellStatus(3, 5, AStar::X);
    f.frame(2);
    auto second = f.manager.getMapNode();
    EXPECT_NE(second, first);
    EXPECT_EQ((*second)[3][4].state, AStar::O);
    EXPECT_EQ((*second)[3][5].state, AStar::X);
    // A finder still holding the old map keeps its picture.
    EXPECT_EQ((*first)[3][4].state, AStar::X);
    EXPECT_EQ(f.log.count("prison1.updateMAP"), 2);
}

TEST(PeopleManagerMap, CellsUnderADisplayPosition) {
    ManagerFixture f;
    rt::Shape at;
    // Cells are 30 wide and own their far edge: 30 is still cell 0, 30.5 is cell 1 and so is 60.
    // From 0 downward the answer stays at -1, for -45 and -90 alike.
    const std::vector<std::pair<double, int32_t>> cases = {{0, -1}, {-45, -1}, {-90, -1}, {30, 0}, {30.5, 1}, {45, 1}, {60, 1}};
    for (auto [p, cell] : cases) {
        at.x = p;
        at.y = p;
        EXPECT_EQ(f.manager.getMyPosition(at), (CellPoint{cell, cell})) << p;
    }
}

TEST(PeopleManagerRegistry, RegistersOncePerNameAndForgetsOnDeregistration) {
    ManagerFixture f;
    auto& first = f.add<SteppedPrisoner>("prison1");
    EXPECT_EQ(first.mediator, &f.manager);
    EXPECT_EQ(f.manager.findByName("prison1"), &first);
    EXPECT_EQ(f.log.calls, (std::vector<std::string>{"prison1.setMyMediator", "prison1.setMapNode"}));

    // This one has a name already taken, so registering it changes nothing: it gets no mediator
    // and the name still finds the first.
    SteppedPrisoner twin(f.log, "prison1");
    f.manager.registerHuman(twin);
    EXPECT_EQ(twin.mediator, nullptr);
    EXPECT_EQ(f.manager.findByName("prison1"), &first);

    f.manager.deleteRegister(first);
    EXPECT_EQ(first.mediator, nullptr);
    EXPECT_EQ(f.manager.findByName("prison1"), nullptr);
    // A map change reaches registered people only, so the one just taken off the register logs no
    // update.
    f.nine.sheet->setCellStatus(1, 1, AStar::X);
    f.frame();
    EXPECT_EQ(f.log.count("prison1.updateMAP"), 0);

    // The name is free again, so the twin that was turned away before is now accepted.
    f.manager.registerHuman(twin);
    EXPECT_EQ(twin.mediator, &f.manager);
}

TEST(PeopleManagerRegistry, AtNightEveryPersonGoesNewestPrisonerFirstAndTheChickenStays) {
    ManagerFixture f;
    f.add<SteppedPolice>("police1");
    f.add<SteppedPolice>("police2");
    f.addPrisoners(2);
    auto cock = f.addCock("cock1");
    f.log.clear();

    // The list reads police2, police1, prison1, prison2 and is emptied from the back, which gives
    // the order expected below.
    f.manager.dayEnd();
    EXPECT_TRUE(f.people.empty());
    std::vector<std::string> removed;
    // Other calls are logged during the removal too, so only the removals are kept, cut down to
    // the name before the dot.
    for (const auto& c : f.log.calls)
        if (c.ends_with("._remove")) removed.push_back(c.substr(0, c.find('.')));
    EXPECT_EQ(removed, (std::vector<std::string>{"prison2", "prison1", "police1", "police2"}));
    ASSERT_EQ(f.layer->numChildren(), 1);
    EXPECT_EQ(f.layer->getChildAt(0), cock.get());
    for (const char* name : {"prison1", "prison2", "police1", "police2"}) EXPECT_EQ(f.manager.findByName(name), nullptr);

    f.log.clear();
    // A map change now reaches the chicken alone, which shows that the people removed were taken
    // off the register as well.
    f.nine.sheet->setCellStatus(1, 1, AStar::X);
    f.frame();
    EXPECT_EQ(f.log.calls, (std::vector<std::string>{"cock1.updateMAP"}));
}

TEST(PeopleManagerCommands, PassesTheScenesCommandsToEveryPersonAndTheChicken) {
    ManagerFixture f;
    f.addPrisoners(1);
    f.add<SteppedPolice>("police1");
    auto cock = f.addCock("cock1");
    f.log.clear();

    f.manager.toBoudou();
    f.manager.toBoudouEnd();
    EXPECT_FALSE(f.manager.isQuickMode());
    f.manager.quickModeUpdate(true);
    EXPECT_TRUE(f.manager.isQuickMode());
    f.manager.toFreeze();
    // The guard comes first although it was added second. Prisoners also turn angry when the riot
    // starts and fine when it ends, while the chicken logs nothing but the freeze.
    EXPECT_EQ(f.log.calls,
              (std::vector<std::string>{"police1.toBoudou", "prison1.toBoudou", "prison1.toAngry", "police1.toBoudouEnd",
                                        "prison1.toBoudouEnd", "prison1.toFine", "police1.quick", "prison1.quick",
                                        "police1.toFreeze", "prison1.toFreeze", "cock1.toFreeze"}));

    f.manager.toInvisible();
    EXPECT_FALSE(f.people[0]->visible || f.people[1]->visible || cock->visible);
    // Starting makes visible again whatever toInvisible has hidden.
    f.manager._start();
    EXPECT_TRUE(f.people[0]->visible && f.people[1]->visible && cock->visible);
}

TEST(PeopleManagerCommands, TraysGoThroughTheField) {
    ManagerFixture f;
    EXPECT_EQ(f.manager.call_Food(), nullptr);
    // The manager hands an eaten tray to put_ate_Food; removeFood is not called here.
    f.manager.trush_Food();
    EXPECT_EQ(f.log.calls, (std::vector<std::string>{"field.call_Food", "field.put_ate_Food"}));
    EXPECT_EQ(f.manager.globalToField(0, 0), f.nine.section(1));
    // The last column and row, 83 and 68, still belong to section 9; one cell outside the field
    // there is no section.
    EXPECT_EQ(f.manager.globalToField(83, 68), f.nine.section(9));
    EXPECT_EQ(f.manager.globalToField(-1, 0), nullptr);
}

}  // namespace
}  // namespace zelko::testing
