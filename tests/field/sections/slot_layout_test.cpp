/*
 * Checks that the field's layout works once every facility stands and all build slots hold the
 * same thing. The fixture fills the slots, runs onPreset on each section, and the tests then read
 * the joined walk grid. They look for overlaps, flood the grid from a meeting cell, and run the
 * characters' own route finder between the places people go. SlotLayout runs each test with empty
 * plots and with rooms, BuiltRooms only with rooms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "data/state/state_fixture.h"
#include "field/container/jail_post.h"
#include "people/pathfinding/a_star.h"
#include "section_field.h"
#include "support/fakes/people/fake_walker.h"

namespace zelko::testing {
namespace {

// The field with every facility standing and the same thing in every build slot.
class LayoutField : public StateTest {
protected:
    std::unique_ptr<SectionField> f;

    // The order matters: loaded() provides the save that onPreset reads, and a fresh SectionField
    // has slots without records, so they are filled before the sections are preset.
    void build(const std::string& classKey) {
        loaded();
        f = std::make_unique<SectionField>();
        f->fillSlots(classKey, 1);
        for (int n = 1; n <= 9; ++n) f->section(n).onPreset(*save);
    }
    // The field goes first, while the game state it was preset from still stands.
    void TearDown() override {
        f.reset();
        StateTest::TearDown();
    }
    // Every slot holder with its section number.
    std::vector<std::pair<int, ObjectContainer*>> slots() const {
        // The pointers belong to the sections and last only as long as `f`.
        std::vector<std::pair<int, ObjectContainer*>> all;
        for (int n = 1; n <= 9; ++n)
            for (size_t k = 1; k <= f->section(n).getMyObjects().size(); ++k) all.push_back({n, &f->slot(n, k)});
        return all;
    }
};

// Empty plots, then rooms, in every slot.
class SlotLayout : public LayoutField, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LayoutField::SetUp();
        build(GetParam() ? "Room" : "Blank");
    }
};

// For what only a finished room has, a door and a guard's post.
class BuiltRooms : public LayoutField {
protected:
    void SetUp() override {
        LayoutField::SetUp();
        build("Room");
    }
};

// The parameter is false for "Blank" and true for "Room"; the suffix makes a failing test say
// which one it ran with.
INSTANTIATE_TEST_SUITE_P(EmptyAndBuilt, SlotLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Rooms") : std::string("Plots"); });

TEST_P(SlotLayout, SlotsLieInTheirSectionOnOpenFloorAndNeverOverlap) {
    // A second field that is never preset gives the grid of the base maps alone. The field under
    // test would not do, as its rooms already show code 5 where the slots lie. The lambda returns
    // by value, so the rows outlive `bare`.
    const CellRows base = [&] {
        SectionField bare;
        return bare.sheet->getFieldData();
    }();
    // Global cells already in use. Facilities are entered first, then each slot cell must be new
    // to the set, which catches a slot on a facility and a slot on another slot alike.
    std::set<std::pair<int32_t, int32_t>> taken;
    for (const auto& h : {f->handles.lunchMC, f->handles.bathMC, f->handles.factoryMC, f->handles.pet_house,
                          f->handles.sewingMC, f->handles.laundryMC}) {
        for (int32_t y = 0; y < h->getCostY(); ++y)
            for (int32_t x = 0; x < h->getCostX(); ++x) taken.insert({h->getGlobalX() + x, h->getGlobalY() + y});
    }
    for (auto [n, slot] : slots()) {
        SCOPED_TRACE("section " + std::to_string(n) + " " + slot->name);
        // The bounds and loops below are written for 5 by 5 cells, so any other size ends the test
        // here.
        ASSERT_EQ(slot->getCostX(), 5);
        ASSERT_EQ(slot->getCostY(), 5);
        const CellPoint origin = f->section(n).getFieldGlobalPos();
        EXPECT_GE(slot->getLocalX(), 0);
        EXPECT_GE(slot->getLocalY(), 0);
        // With 28 columns and 23 rows, the last allowed corner is column 23, row 18.
        EXPECT_LE(slot->getLocalX() + 5, 28);
        EXPECT_LE(slot->getLocalY() + 5, 23);
        // In section 5, whose origin is (28, 23), local cell (3, 4) is global cell (31, 27).
        EXPECT_EQ(slot->getGlobalX(), origin.x + slot->getLocalX());
        EXPECT_EQ(slot->getGlobalY(), origin.y + slot->getLocalY());
        for (int32_t y = 0; y < 5; ++y) {
            for (int32_t x = 0; x < 5; ++x) {
                const int32_t gx = slot->getGlobalX() + x, gy = slot->getGlobalY() + y;
                EXPECT_EQ(base[gy][gx], 0) << gx << ", " << gy;
                EXPECT_TRUE(taken.insert({gx, gy}).second) << gx << ", " << gy;
            }
        }
    }
    for (int n = 1; n <= 9; ++n) {
        // Characters gather and set out here, so neither a facility nor a slot may cover the cell.
        const CellPoint m = f->section(n).getMeeting_pos();
        EXPECT_FALSE(taken.count({m.x, m.y})) << "meeting cell of section " << n;
    }
}

// Every walkable cell of the field, seats, counters and rooms included, can be reached from
// every meeting cell, so the route cache joins all sections.
TEST_P(SlotLayout, EveryWalkableCellIsReachableFromTheMeetingCells) {
    const CellPoint m1 = f->section(1).getMeeting_pos();
    // One flood is enough. Steps go both ways between walkable cells, so if every meeting cell
    // lies in this set, what one of them reaches all of them reach.
    const auto reach = reachable(*f->sheet, {m1.x, m1.y});
    for (int n = 1; n <= 9; ++n) {
        const CellPoint m = f->section(n).getMeeting_pos();
        EXPECT_TRUE(reach.count({m.x, m.y})) << "meeting cell of section " << n;
    }
    int32_t unreached = 0;
    // 3 sections of 23 rows by 3 sections of 28 columns.
    for (int32_t y = 0; y < 69; ++y) {
        for (int32_t x = 0; x < 84; ++x) {
            const int32_t c = f->code(x, y);
            // Must name the same codes as `reachable`; a code listed only here would be reported
            // as unreached wherever it occurs.
            const bool walkable = c == 0 || c == 2 || c == 3 || c == 4 || c == 5;
            if (walkable && !reach.count({x, y})) {
                ++unreached;
                ADD_FAILURE() << "cell " << x << ", " << y << " code " << c << " cannot be reached";
            }
        }
    }
    EXPECT_EQ(unreached, 0);
}

// A room's floor is reached through its door, and its guard's post outside the door is open
// floor, whichever way the slot is turned.
TEST_F(BuiltRooms, OpenOntoAnOpenPostBesideTheirDoor) {
    const CellPoint m1 = f->section(1).getMeeting_pos();
    const auto reach = reachable(*f->sheet, {m1.x, m1.y});
    for (auto [n, slot] : slots()) {
        SCOPED_TRACE("section " + std::to_string(n) + " " + slot->name);
        const int32_t gx = slot->getGlobalX(), gy = slot->getGlobalY();
        // The middle of the 5 by 5 slot, which is room floor however the slot is turned.
        EXPECT_EQ(f->code(gx + 2, gy + 2), 5);
        EXPECT_TRUE(reach.count({gx + 2, gy + 2}));
        // Quarter turns, rounded twice so that a rotation slightly off still counts: 89.7 becomes
        // 90 and then 1. Negative angles are kept, which is why -90 (q = -1) shares a case with
        // 270 (q = 3).
        const int32_t q = static_cast<int32_t>(std::lround(std::lround(slot->rotation) / 90.0));
        // The post is the cell just outside the middle of the door side. For a slot at (10, 10) it
        // is (12, 15) unturned, (9, 12) after one quarter, (12, 9) after two and (15, 12) after
        // three.
        CellPoint post{gx + 2, gy + 5};
        if (q == 1) post = {gx - 1, gy + 2};
        if (q == 2 || q == -2) post = {gx + 2, gy - 1};
        if (q == 3 || q == -1) post = {gx + 5, gy + 2};
        EXPECT_EQ(f->code(post.x, post.y), 0) << "post " << post.x << ", " << post.y;
    }
}

// The routes the characters plan with their own capped finder: from a section's meeting cell
// to every seat, tray counter and guard post in the section, and from every post to the
// meeting cell of its section.
TEST_P(SlotLayout, CharactersFindEveryRouteBetweenTheMeetingCellsAndTheSeatsCountersAndPosts) {
    const bool built = GetParam();
    // Declared before the finder, which is given its address, so it is destroyed after it.
    FakeWalker walker;
    AStar star(30, &walker);
    star.setMapNode(buildWalkMap(f->sheet->getFieldData()));
    auto meetingOf = [&](CellPoint c) {
        for (int n = 1; n <= 9; ++n)
            if (f->section(n).checkIncluding(c.x, c.y)) return f->section(n).getMeeting_pos();
        // This records a failure but does not stop the test, so the cell itself is returned and
        // the remaining targets are still tried.
        ADD_FAILURE() << c.x << ", " << c.y << " lies in no section";
        return c;
    };
    auto routeFound = [&](CellPoint from, CellPoint to) {
        walker.placeAt(from.x, from.y);
        // Success alone is not enough: the last node of the route must be the target. The `found
        // &&` keeps back() from being read when there is no route, and moveCancel runs either way
        // before the next search.
        const bool found = star.getRoute(to.x, to.y);
        const bool endsThere = found && star.routeList().back().x == to.x && star.routeList().back().y == to.y;
        star.moveCancel();
        return endsThere;
    };
    struct Target {
        const char* kind;
        CellPoint cell;
    };
    std::vector<Target> targets;
    int32_t seats = 0, counters = 0;
    for (int32_t y = 0; y < 69; ++y) {
        for (int32_t x = 0; x < 84; ++x) {
            const int32_t c = f->code(x, y);
            if (c == AStar::SIT) {
                targets.push_back({"seat", {x, y}});
                ++seats;
            }
            if (c == AStar::GET_FOOD || c == AStar::TRUSH_FOOD) {
                targets.push_back({"counter", {x, y}});
                ++counters;
            }
        }
    }
    std::vector<CellPoint> posts;
    // Empty plots have no guard, so the list stays empty in that run.
    for (auto [n, slot] : slots())
        if (built) posts.push_back(jailPost({slot->getGlobalX(), slot->getGlobalY()}, slot->rotation).post);
    // Posts are targets as well as starting points, since the guard's way is checked in both
    // directions.
    for (CellPoint p : posts) targets.push_back({"post", p});
    // Canteen 96, factory 16, laundry 16, sewing shop 36 and the plant's 21 bikes.
    EXPECT_EQ(seats, 185);
    EXPECT_EQ(counters, 2);
    EXPECT_EQ(posts.size(), built ? 38u : 0u);

    for (const Target& t : targets) {
        const CellPoint m = meetingOf(t.cell);
        EXPECT_TRUE(routeFound(m, t.cell)) << t.kind << " " << t.cell.x << ", " << t.cell.y << " from meeting cell "
                                           << m.x << ", " << m.y;
    }
    for (CellPoint p : posts) {
        const CellPoint m = meetingOf(p);
        EXPECT_TRUE(routeFound(p, m)) << "post " << p.x << ", " << p.y << " to meeting cell " << m.x << ", " << m.y;
    }
    EXPECT_EQ(walker.searchFalses, 0);
}

TEST_P(SlotLayout, LeavesEnoughOpenCellsForNewPeople) {
    int32_t open = 0;
    // Row 0 and column 0 are left out of the count. Each comparison adds 1 for an open cell, and
    // seats, counters and room floor do not count.
    for (int32_t y = 1; y < 69; ++y)
        for (int32_t x = 1; x < 84; ++x) open += f->code(x, y) == 0;
    EXPECT_GE(open, 1802);
}

}  // namespace
}  // namespace zelko::testing
