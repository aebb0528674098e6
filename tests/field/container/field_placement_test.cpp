/*
 * Checks where the field puts things on the walk grid: the areas of facilities and sections, the
 * cells of prisoners and guards at the jails, and the cells where new people appear. Tests fill
 * `slots`, `presets` and the room records before `build`, which reads them while it sets the field
 * up, and then ask the field directly. JailTest also announces a day start, because the jail list
 * is taken then. Where a test needs an exact random cell, it replaces the runtime's random source
 * after the build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field_fixture.h"
#include "field/unique/bath.h"
#include "field/unique/shokudo.h"
#include "platform/runtime/runtime.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {
namespace {

// `name` is both the expected area name and the label that tells which area failed.
void expectArea(const mokutekichiData& area, CellPoint cell, int32_t width, int32_t height, const char* name) {
    EXPECT_EQ(area.getArea(), cell) << name;
    EXPECT_EQ(area.getWidth(), width) << name;
    EXPECT_EQ(area.getHeight(), height) << name;
    EXPECT_EQ(area.getName(), name);
}

// Sections are 28 by 23 cells, three to a row, so section 7 starts at (0, 2 * 23) and section 9 at
// (2 * 28, 2 * 23). Asking again must give the same object, not a fresh copy.
TEST_F(FieldTest, TheGroundAndThePlantCoverTheirSections) {
    build();
    const mokutekichiData& ground = field->GlobalGroundPos();
    expectArea(ground, {0, 46}, 28, 23, "ground");
    const mokutekichiData& plant = field->GlobalElectroPos();
    expectArea(plant, {56, 46}, 28, 23, "electro");
    EXPECT_EQ(&field->GlobalGroundPos(), &ground);
    EXPECT_EQ(&field->GlobalElectroPos(), &plant);
}

// The corner is the section's origin plus the local cell: section 3 starts at (56, 0), so (9, 1)
// becomes (65, 1); section 5 starts at (28, 23), so (3, 2) becomes (31, 25). The holder itself
// sits at the centre of the footprint.
TEST_F(FieldTest, AFacilityAreaIsItsFootprintInTheWalkGrid) {
    presets[3] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) { f.handles.lunchMC = s.place(std::make_shared<Shokudo>(), 9, 1); };
    presets[5] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) { f.handles.bathMC = s.place(std::make_shared<Bath>(), 3, 2); };
    build();
    const mokutekichiData& lunch = field->GlobalLunchPos();
    expectArea(lunch, {65, 1}, 18, 22, "lunch");
    expectArea(field->GlobalBathPos(), {31, 25}, 15, 7, "bath");
    EXPECT_EQ(&field->GlobalLunchPos(), &lunch);
}

// No preset runs here, so the handles of these facilities stay empty and there is no footprint to
// measure.
TEST_F(FieldTest, AnAreaAskedBeforeItsFacilityIsAnError) {
    build();
    EXPECT_THROW(field->GlobalFactoryPos(), rt::GameError);
    EXPECT_THROW(field->GlobalLaundryPos(), rt::GameError);
    EXPECT_THROW(field->GlobalSewingPos(), rt::GameError);
}

// Three jails in section 1 and a toilet in section 2, which is no jail.
class JailTest : public FieldTest {
protected:
    // The room records count slots from 0, while `slot(n, k)` counts from 1, so record {1, 0} is
    // `slot(1, 1)`. The day start comes last because it lists the jails that the build has made.
    void SetUp() override {
        FieldTest::SetUp();
        slots[1] = {{2, 3}, {8, 3}, {14, 3}};
        slots[2] = {{2, 3}};
        seedRooms({{1, 0, "Room", 1}, {1, 1, "Room", 1}, {1, 2, "Room", 1}, {2, 0, "Toilet", 1}});
        build();
        field->notify_day_Start();
    }
    // The people layer owns the prisoner. The reference outlives later additions, since the list
    // holds pointers and growing it does not move the prisoner.
    FakePrisoner& prisoner(int32_t group) {
        auto p = std::make_unique<FakePrisoner>(log, "p" + std::to_string(group));
        p->group = group;
        people->prisoners.push_back(std::move(p));
        return *people->prisoners.back();
    }
    FakePolice& guard(int32_t group) {
        auto g = std::make_unique<FakePolice>(log, "g" + std::to_string(group));
        g->controlGroup = group;
        people->police.push_back(std::move(g));
        return *people->police.back();
    }
    // Starts a new script; whatever was left of an earlier one is dropped with the old source.
    void script(std::vector<double> draws) {
        runtime.setRandom(std::make_unique<ScriptedRandom>(std::move(draws)));
    }
};

TEST_F(JailTest, GroupsTakeTheJailsInOrderAndTheLastIsShared) {
    EXPECT_EQ(field->getJails(), (std::vector<ObjectContainer*>{&slot(1, 1), &slot(1, 2), &slot(1, 3)}));
    // Indexed by group, with entry 0 as filler. Groups 4 and 5 exceed the three jails and fall
    // back to jail 3.
    const int32_t jailOfGroup[] = {0, 1, 2, 3, 3, 3};
    for (int32_t group = 1; group <= 5; ++group) {
        FakePrisoner& p = prisoner(group);
        ASSERT_TRUE(field->setPrisonerInPrison(p)) << group;
        const ObjectContainer& jail = slot(1, static_cast<size_t>(jailOfGroup[group]));
        // The draw is not scripted here, so the test accepts the whole floor: offsets 1 to 3 of
        // the 5 by 5 room in both directions.
        EXPECT_GE(p.cell.x, jail.getGlobalX() + 1) << group;
        EXPECT_LE(p.cell.x, jail.getGlobalX() + 3) << group;
        EXPECT_GE(p.cell.y, jail.getGlobalY() + 1) << group;
        EXPECT_LE(p.cell.y, jail.getGlobalY() + 3) << group;
    }
    // Group 0 has no jail: the prisoner stays where he was, and a guard gets no direction.
    FakePrisoner& loose = prisoner(0);
    loose.cell = {40, 40};
    EXPECT_FALSE(field->setPrisonerInPrison(loose));
    EXPECT_EQ(loose.cell, (CellPoint{40, 40}));
    EXPECT_EQ(field->setFrotPrison(guard(0)), std::nullopt);
}

// The jail at (2, 3): its floor is x 3 to 5, y 4 to 6, its post (4, 8).
TEST_F(JailTest, PrisonersStandOnTheNineFloorCellsAndGuardsBelowTheDoor) {
    // Draws of 0.0 pick the lowest floor cell and 0.999 the highest, so the two scripts pin
    // opposite corners of the 3 by 3 floor.
    script({0.0, 0.0});
    FakePrisoner& p = prisoner(1);
    field->setPrisonerInPrison(p);
    EXPECT_EQ(p.cell, (CellPoint{3, 4}));
    script({0.999, 0.999});
    field->setPrisonerInPrison(p);
    EXPECT_EQ(p.cell, (CellPoint{5, 6}));

    FakePolice& g = guard(1);
    EXPECT_EQ(field->setFrotPrison(g), (CellPoint{0, -1}));
    EXPECT_EQ(g.cell, (CellPoint{4, 8}));
    // Group 7 is past the last jail, so its guard shares the one at (14, 3), whose post is (14 +
    // 2, 3 + 5).
    FakePolice& last = guard(7);
    EXPECT_EQ(field->setFrotPrison(last), (CellPoint{0, -1}));
    EXPECT_EQ(last.cell, (CellPoint{16, 8}));
}

// Rooms built during the day count from the next day start; other rooms never.
TEST_F(JailTest, TheJailListIsTakenAtTheDayStart) {
    // The list holds slot holders, so the first slot stays in it after its room is exchanged,
    // until the next day start reads the classes again.
    slot(1, 1).exChangeObject("Toilet", 1);
    EXPECT_EQ(field->getJails().size(), 3u);
    field->notify_day_Start();
    EXPECT_EQ(field->getJails(), (std::vector<ObjectContainer*>{&slot(1, 2), &slot(1, 3)}));
    slot(1, 2).exChangeObject("Blank", 1);
    slot(1, 3).exChangeObject("Blank", 1);
    field->notify_day_Start();
    EXPECT_TRUE(field->getJails().empty());
    EXPECT_FALSE(field->setPrisonerInPrison(prisoner(1)));
    EXPECT_EQ(field->setFrotPrison(guard(1)), std::nullopt);
}

TEST_F(JailTest, ARoomIsOccupiedWhenAnyoneStandsInItsBox) {
    const ObjectContainer& room = slot(1, 1);
    const int32_t gx = room.getGlobalX(), gy = room.getGlobalY();
    struct Case {
        CellPoint at;
        bool inside;
    };
    // The box is five cells wide and high including its walls: offsets 0 and 4 are inside, -1 and
    // 5 are outside.
    const Case cases[] = {{{gx, gy}, true},     {{gx + 4, gy + 4}, true}, {{gx + 5, gy}, false},
                          {{gx, gy + 5}, false}, {{gx - 1, gy}, false},    {{gx + 2, gy - 1}, false}};
    EXPECT_FALSE(field->checkPersonInRoom(room));
    FakePrisoner& p = prisoner(1);
    for (const auto& c : cases) {
        p.cell = c.at;
        EXPECT_EQ(field->checkPersonInRoom(room), c.inside) << c.at.x << ", " << c.at.y;
    }
    // The prisoner moves away first, so the guard alone has to make the room occupied.
    p.cell = {60, 60};
    guard(1).cell = {gx + 4, gy};
    EXPECT_TRUE(field->checkPersonInRoom(room));
}

// Turned jails in section 4 (origin 0, 23).
TEST_F(FieldTest, GuardsOfTurnedJailsStandOutsideTheTurnedDoor) {
    slots[4] = {{2, 3, 90}, {8, 3, -90}, {14, 3, 180}};
    seedRooms({{4, 0, "Room", 1}, {4, 1, "Room", 1}, {4, 2, "Room", 1}});
    build();
    field->notify_day_Start();
    struct Case {
        int32_t group;
        CellPoint post, direction;
    };
    // Turning goes about the room's centre cell (2, 2), so the corner stays put and the unturned
    // post (2, 5), three cells below the centre, moves round it. At 90 degrees it lies three cells
    // to the left, at (-1, 2).
    for (const Case& c : {Case{1, {-1, 2}, {-1, 0}}, Case{2, {5, 2}, {1, 0}}, Case{3, {2, -1}, {0, -1}}}) {
        const ObjectContainer& jail = slot(4, static_cast<size_t>(c.group));
        auto g = std::make_unique<FakePolice>(log, "g");
        g->controlGroup = c.group;
        EXPECT_EQ(field->setFrotPrison(*g), c.direction) << c.group;
        EXPECT_EQ(g->cell, (CellPoint{jail.getGlobalX() + c.post.x, jail.getGlobalY() + c.post.y})) << c.group;
        // The post is walkable floor outside the room.
        EXPECT_EQ(sheet().getCellStatus(g->cell.y, g->cell.x), 0) << c.group;
    }
}

// New people: scripted draws that land on wall, seat, counters, room floor and table are
// drawn again; the first open cell takes the character.
TEST_F(FieldTest, NewPeopleAppearOnlyOnOpenFloor) {
    build();
    const CellPoint blocked[] = {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}};
    const int32_t codes[] = {1, 2, 3, 4, 5, 9};
    // The sheet takes the row first and the column second, the reverse of CellPoint.
    for (size_t i = 0; i < 6; ++i) sheet().setCellStatus(blocked[i].y, blocked[i].x, codes[i]);
    std::vector<double> draws;
    for (const CellPoint c : blocked) {
        // A try draws the column from 1 to 83 and then the row from 1 to 68. The script must keep
        // that order, or the blocked cells would not be hit.
        draws.push_back(ScriptedRandom::forInt(c.x, 1, 83));
        draws.push_back(ScriptedRandom::forInt(c.y, 1, 68));
    }
    draws.push_back(ScriptedRandom::forInt(30, 1, 83));
    draws.push_back(ScriptedRandom::forInt(20, 1, 68));
    runtime.setRandom(std::make_unique<ScriptedRandom>(draws));
    field->addPrisoner(4);
    ASSERT_EQ(people->prisoners.size(), 1u);
    EXPECT_EQ(people->prisoners[0]->cell, (CellPoint{30, 20}));
    EXPECT_EQ(people->prisoners[0]->kind, 4);

    // The lowest draws give cell (1, 1), never row or column 0.
    runtime.setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.0}));
    // The single scripted value serves both draws of the try.
    field->addPolice(2);
    ASSERT_EQ(people->police.size(), 1u);
    EXPECT_EQ(people->police[0]->cell, (CellPoint{1, 1}));
}

TEST_F(FieldTest, NewPeopleNeverLandOffTheFloor) {
    slots[1] = {{2, 3}, {8, 3}};
    seedRooms({{1, 0, "Room", 1}, {1, 1, "Toilet", 1}});
    build();
    // These draws are unscripted; many tries make it likely that some first land on walls or room
    // floor and have to be repeated.
    for (int i = 0; i < 300; ++i) field->addPrisoner(1);
    for (const auto& p : people->prisoners) {
        EXPECT_GE(p->cell.x, 1);
        EXPECT_GE(p->cell.y, 1);
        EXPECT_EQ(sheet().getCellStatus(p->cell.y, p->cell.x), 0) << p->cell.x << ", " << p->cell.y;
    }
}

// Draws that keep missing end on the open cell nearest the last one; no open cell is an error.
TEST_F(FieldTest, DrawsThatKeepMissingTakeTheNearestOpenCell) {
    build();
    // Closes the range that draws can reach and leaves row 0 and column 0 alone, so open cells
    // remain there that must not be chosen.
    for (int32_t y = 1; y < 69; ++y)
        for (int32_t x = 1; x < 84; ++x) sheet().setCellStatus(y, x, 1);
    sheet().setCellStatus(30, 40, 0);
    sheet().setCellStatus(60, 80, 0);
    sheet().setCellStatus(0, 5, 0);
    int taken = 0;
    // A constant 0.5 gives the same closed cell near the middle of the grid each time, which is
    // closer to (40, 30) than to (80, 60). The 2000 draws counted below are 1000 tries of two.
    runtime.setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.5}, &taken));
    field->addPolice(1);
    ASSERT_EQ(people->police.size(), 1u);
    EXPECT_EQ(people->police[0]->cell, (CellPoint{40, 30}));
    EXPECT_EQ(taken, 2000);

    // Row 0 still has open cells, yet they do not count and the search fails.
    sheet().setCellStatus(30, 40, 1);
    sheet().setCellStatus(60, 80, 1);
    EXPECT_THROW(field->addPrisoner(1), rt::GameError);
}

}  // namespace
}  // namespace zelko::testing
