#include <gtest/gtest.h>

#include "guard_fixture.h"
#include "app/assets/bit_map_masta.h"
#include "platform/display/bitmap.h"

namespace zelko::testing {
namespace {

TEST(Guard, AtTheDayStartTheNewestGuardsTakeTheFirstGroupsAndLineThemUp) {
    GuardFixture f;
    // Thirteen prisoners make groups of 5, 5 and 3, one group more than there are guards.
    auto all = f.scheduled(13);
    auto& older = f.realGuard("police1");
    // The fixture puts each new guard at the front of the people list, so the one made last is the
    // newest.
    auto& newest = f.realGuard("police2");
    f.field.post = CellPoint{12, 14};
    f.log.clear();
    // Groups go out in the order of these calls, so the newest guard has to be told first to get
    // group 1.
    newest.notify_dayStart();
    older.notify_dayStart();
    EXPECT_EQ(newest.myControllGroupNo(), 1);
    EXPECT_EQ(older.myControllGroupNo(), 2);
    EXPECT_EQ(newest.getMyPosition(), (CellPoint{12, 14}));
    EXPECT_EQ(f.names(older.line()), (std::vector<std::string>{"prison6", "prison7", "prison8", "prison9", "prison10"}));
    EXPECT_EQ(older.order(), Police::FOLLOW);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.log.count("prison" + std::to_string(6 + i) + ".updateMyByPolice 100 " + std::to_string(i)), 1);
    // Group 3 has no guard.
    EXPECT_EQ(f.manager.getMyPolice(*all[12]), nullptr);
    EXPECT_FALSE(f.log.has("prison11.updateMyByPolice 100 0"));
}

TEST(Guard, WithoutAGroupOrAJailAGuardStandsAllDay) {
    struct Case {
        int prisoners;
        bool jail;
        bool placedAtRandom;
    };
    // The first case has a jail but no group to lead; the second has a group but no jail, and
    // there the guard is put at a random place.
    for (const Case c : {Case{0, true, false}, Case{3, false, true}}) {
        GuardFixture f;
        f.scheduled(c.prisoners);
        f.field.hasJail = c.jail;
        auto& g = f.realGuard("police1", {20, 12});
        // Taken after the guard was made and warped, so that only placements caused by the day
        // start are counted.
        const size_t placed = f.peopleLayer.placed.size();
        g.notify_dayStart();
        EXPECT_TRUE(g.line().empty());
        EXPECT_EQ(g.order(), 0);
        EXPECT_EQ(f.peopleLayer.placed.size(), placed + (c.placedAtRandom ? 1 : 0));
        // Eight o'clock is when group 1 would go to eat, so a guard with a line would have a route
        // by now.
        f.clockTo(8, 0);
        EXPECT_FALSE(g.finder()->haveList());
        EXPECT_TRUE(f.stands(g, 50));
    }
}

TEST(Guard, TheCharacterEachPrisonerFollows) {
    GuardFixture f;
    auto& g = f.startedGuard(3);
    struct Case {
        int frontIndex;
        const char* name;
    };
    // Index -1 is the guard itself, 0 to 2 are its three prisoners, and 3 lies past the end of the
    // line.
    for (const Case c : {Case{-1, "police1"}, Case{0, "prison1"}, Case{2, "prison3"}, Case{3, nullptr}}) {
        Human* front = g.getMyFrontCharactor(c.frontIndex);
        if (!c.name) EXPECT_EQ(front, nullptr);
        else ASSERT_NE(front, nullptr) << c.frontIndex;
        if (c.name && front) { EXPECT_EQ(front->getName(), c.name); }
    }
}

TEST(Guard, ItLeadsItsLineLegByLegAndLetsItGoInTheArea) {
    GuardFixture f;
    auto line = f.scheduled(2);
    f.field.post = CellPoint{12, 14};
    auto& g = f.realGuard("police1");
    g.notify_dayStart();
    // The first step before any schedule change lets the prisoners wait in their jail.
    g.move_next_loop();
    EXPECT_EQ(g.order(), Police::FREE);
    f.log.clear();

    // Group 1 eats at 8:00 in section 5.
    f.clockTo(8, 0);
    ASSERT_TRUE(g.finder()->haveList());
    // The route is laid when the clock changes, but walking waits for the guard's first step.
    EXPECT_FALSE(g.finder()->startFlg());
    const CellPoint meet1 = f.nine.section(1)->getMeeting_pos();
    const CellPoint meet4 = f.nine.section(4)->getMeeting_pos();
    const CellPoint meet5 = f.nine.section(5)->getMeeting_pos();
    EXPECT_EQ(f.legEnd(g), meet1);
    EXPECT_EQ(f.log.count("prison1.updateMyByPolice 100 0"), 1);

    // A prisoner still walking holds the next leg back.
    line[1]->moving = true;
    for (int i = 0; i < 10; ++i) g.move_next_loop();
    EXPECT_EQ(g.getMyPosition(), meet1);
    line[1]->moving = false;
    // legEnd returns at once when the guard neither moves nor holds a route, so a single step has
    // to fetch the next leg first.
    g.move_next_loop();
    // Down first: both ways round are as long.
    EXPECT_EQ(f.legEnd(g), meet4);
    g.move_next_loop();
    EXPECT_EQ(f.legEnd(g), meet5);
    // At the last meeting cell this step turns the destination into the current area and lays the
    // route to a spot inside it.
    g.move_next_loop();
    ASSERT_TRUE(g.currentArea());
    EXPECT_EQ(g.currentArea()->getName(), "lunch");
    EXPECT_FALSE(g.destination());
    const CellPoint spot = f.legEnd(g);
    // The lunch area covers x 35 to 40 and y 30 to 34; the spot keeps off its first column and
    // first row.
    EXPECT_GE(spot.x, 36);
    EXPECT_LE(spot.x, 40);
    EXPECT_GE(spot.y, 31);
    EXPECT_LE(spot.y, 34);
    EXPECT_EQ(f.log.count("prison1.updateMyByPolice 200 0"), 1);
    EXPECT_EQ(f.log.count("prison2.updateMyByPolice 200 1"), 1);
    // In the area it stands.
    EXPECT_TRUE(f.stands(g));
}

TEST(Guard, OnTheMeetingCellsColumnItFirstWalksToTheMeetingCellAndTheLineFollowsTheCellBehind) {
    GuardFixture f;
    auto& g = f.startedGuard(1);
    const CellPoint meet = f.nine.section(1)->getMeeting_pos();
    // Section 1 meets at (1, 2), so the guard stands at (1, 6). Its route begins at (1, 5), and
    // the cell behind it, which the line heads for, is (1, 7).
    g.warp(meet.x, meet.y + 4);
    f.clockTo(8, 0);
    ASSERT_TRUE(g.finder()->haveList());
    EXPECT_EQ(g.finder()->routeList().front().y, meet.y + 3);
    EXPECT_EQ(g.getMyMemento(), (CellPoint{meet.x, meet.y + 5}));
    EXPECT_EQ(f.legEnd(g), meet);
}

TEST(Guard, EachScheduleTimeSendsItToItsArea) {
    struct Case {
        int hour, minute;
        int work;
        const char* area;  // none: no destination
    };
    // Group 1: eat 8:00, work 10:30 (the day's work), bath 12:00, free time 15:00 (the ground,
    // not the plant), home 16:30 (the ground).
    const Case cases[] = {{8, 0, 0, "lunch"},   {10, 30, 2, "sewing"}, {10, 30, 0, nullptr},
                          {12, 0, 0, "bath"},   {15, 0, 0, "ground"},  {16, 30, 0, "ground"}};
    // The clock only runs forward, so each time of day gets a fixture of its own that starts at
    // 7:30.
    for (const Case& c : cases) {
        GuardFixture f;
        // The fixture has no sewing area, and the 10:30 case with work 2 needs one. With work 0
        // the same hour gives no destination.
        f.field.areas.emplace("sewing", mokutekichiData({60, 5}, 8, 6, "sewing"));
        f.field.work = c.work;
        auto& g = f.startedGuard(1);
        f.clockTo(c.hour, c.minute);
        if (!c.area) {
            EXPECT_FALSE(g.destination()) << c.hour << ":" << c.minute;
            continue;
        }
        ASSERT_TRUE(g.destination()) << c.hour << ":" << c.minute;
        EXPECT_EQ(g.destination()->getName(), c.area);
    }
}

TEST(Guard, AGuardWhoseLineHasGoneWalksTheFirstLegThenStands) {
    GuardFixture f;
    auto line = f.scheduled(2);
    auto& g = f.realGuard("police1");
    g.notify_dayStart();
    // The prisoners go after the group was taken, so the guard still has its group and schedule
    // but nobody in line.
    f.manager._delete(*line[0]);
    f.manager._delete(*line[1]);
    EXPECT_TRUE(g.line().empty());
    f.clockTo(8, 0);
    const CellPoint meet = f.nine.section(1)->getMeeting_pos();
    EXPECT_EQ(f.legEnd(g), meet);
    EXPECT_TRUE(f.stands(g));
}

TEST(Guard, InARiotItFinishesItsRouteGivesNoOrderAndThenGoesOn) {
    GuardFixture f;
    auto& g = f.startedGuard(1);
    g.move_next_loop();
    g.toBoudou();
    // The day start has already logged the same order, so the log is emptied to leave only what
    // follows.
    f.log.clear();
    f.clockTo(8, 0);
    const CellPoint meet = f.nine.section(1)->getMeeting_pos();
    EXPECT_EQ(f.legEnd(g), meet);
    // The leg laid at 8:00 is walked to its end, but during the riot no further leg begins.
    EXPECT_TRUE(f.stands(g));
    EXPECT_FALSE(f.log.has("prison1.updateMyByPolice 100 0"));
    g.toBoudouEnd();
    // The order held back by the riot goes out on the first step after it, and the same step lays
    // the leg to section 4.
    g.move_next_loop();
    EXPECT_EQ(f.log.count("prison1.updateMyByPolice 100 0"), 1);
    EXPECT_EQ(f.legEnd(g), f.nine.section(4)->getMeeting_pos());
}

TEST(Guard, ItsPictureIsItsKindCentredOnItAndNothingOfItTakesTouches) {
    GuardFixture f;
    auto& g = f.realGuard("police1");
    g.setSkin(4);
    EXPECT_EQ(g.getMySkinNo(), 4);
    auto* holder = g.findAs<rt::Container>("art._container");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->numChildren(), 1);
    auto* body = dynamic_cast<rt::Bitmap*>(holder->getChildAt(0));
    ASSERT_NE(body, nullptr);
    const auto& picture = body->bitmapData();
    ASSERT_NE(picture, nullptr);
    // Compares pointers: the guard shows the very bitmap that BitMapMasta holds, not a copy.
    EXPECT_EQ(picture, BitMapMasta::getInstance().getKanshuImg(4));
    // Moving the picture back by half its size puts its centre on the guard's own origin.
    EXPECT_EQ(body->x, -picture->width() / 2.0);
    EXPECT_EQ(body->y, -picture->height() / 2.0);
    EXPECT_FALSE(g.mouseEnabled);
    EXPECT_FALSE(holder->mouseEnabled);
    for (const char* hand : {"art.rightHand", "art.leftHand"}) {
        ASSERT_NE(g.find(hand), nullptr) << hand;
        EXPECT_FALSE(g.find(hand)->mouseEnabled);
    }
}

}  // namespace
}  // namespace zelko::testing
