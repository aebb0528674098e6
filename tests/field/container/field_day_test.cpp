/*
 * Checks what the field container passes on and shows besides its coins: day and riot hooks, lists
 * of built slots, highlights, section visibility, effect clips and notices to the scene. Tests
 * fill slots, presets and seeded rooms first and then call build(), which turns them into a field
 * of nine sections. Calls that leave the field are recorded in a shared log, which tests clear
 * just before the step they measure. Effect clips run on stepped frames, so their end is reached
 * by counting frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "field/unique/bath.h"
#include "field_fixture.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

// Each hook of the day and of a riot, and what it asks of the people manager and layer.
TEST_F(FieldTest, DayHooksReachThePeopleInTheirOrder) {
    build();
    struct Case {
        const char* hook;
        std::function<void(FieldContainer&)> call;
        Calls calls;
    };
    // The lists are compared whole, so an extra call or a changed order fails too. The names cross
    // over: the night notice reaches the mediator's dayEnd, while the field's own dayEnd freezes
    // the people.
    const std::vector<Case> cases{
        {"_start", [](FieldContainer& f) { f._start(); }, {"mediator._start", "people._start"}},
        {"notify_day_Start", [](FieldContainer& f) { f.notify_day_Start(); }, {"people.notify_day_Start"}},
        {"day notice", [](FieldContainer& f) { f.updateDayOrNight(false); }, {}},
        {"night notice", [](FieldContainer& f) { f.updateDayOrNight(true); }, {"mediator.dayEnd"}},
        {"dayEnd", [](FieldContainer& f) { f.dayEnd(); }, {"mediator.toFreeze"}},
        {"onAfterCloseResult", [](FieldContainer& f) { f.onAfterCloseResult(); }, {"mediator.toInvisible"}},
        {"toBoudou", [](FieldContainer& f) { f.toBoudou(); }, {"mediator.toBoudou", "people.toBoudou"}},
        {"toBoudouEnd", [](FieldContainer& f) { f.toBoudouEnd(); }, {"mediator.toBoudouEnd", "people.toBoudouEnd"}},
        {"removeAllPolice", [](FieldContainer& f) { f.removeAllPolice(); }, {"people.removeAllPolice"}},
    };
    for (const auto& c : cases) {
        // One field serves the cases in turn; clearing keeps the calls of the previous hook out of
        // the comparison.
        log.clear();
        c.call(*field);
        EXPECT_EQ(log.calls, c.calls) << c.hook;
    }
}

TEST_F(FieldTest, QuickModeIsRecorded) {
    build();
    field->quickModeUpdate(true);
    EXPECT_TRUE(field->isQuickMode());
    field->quickModeUpdate(false);
    EXPECT_FALSE(field->isQuickMode());
}

TEST_F(FieldTest, AFieldOfEmptyPlotsHasNoBuiltSlots) {
    slots[1] = {{2, 3}, {8, 3}};
    slots[5] = {{2, 3}};
    // A seed gives section, slot counted from 0, class and level. Blank plots at levels 0, 1 and 2
    // show that the class decides, not the level.
    seedRooms({{1, 0, "Blank", 1}, {1, 1, "Blank", 0}, {5, 0, "Blank", 2}});
    build();
    field->searchNotBlankContainers();
    EXPECT_TRUE(field->getNotBlankContainers().empty());
}

// Rooms of every kind, in section order and then slot order; a second search refills the list.
TEST_F(FieldTest, BuiltSlotsAreListedBySectionThenSlot) {
    slots[1] = {{2, 3}, {8, 3}, {14, 3}};
    slots[2] = {{2, 3}};
    slots[5] = {{2, 3}, {8, 3}};
    seedRooms({{1, 0, "Toilet", 1}, {1, 2, "Room", 1}, {2, 0, "Medical", 1}, {5, 0, "Blank", 1}, {5, 1, "Kansyu", 1}});
    build();
    // slot() counts from 1, so the seed {1, 2, "Room", 1} is slot(1, 3). Slot 2 of section 1 has
    // no seed and slot 1 of section 5 is Blank, so both are left out.
    const std::vector<ObjectContainer*> expected{&slot(1, 1), &slot(1, 3), &slot(2, 1), &slot(5, 2)};
    field->searchNotBlankContainers();
    EXPECT_EQ(field->getNotBlankContainers(), expected);
    field->searchNotBlankContainers();
    EXPECT_EQ(field->getNotBlankContainers(), expected);
}

// Every section is asked, also after one has answered; the sizes change nothing.
TEST_F(FieldTest, HighlightsAskEverySection) {
    slots[1] = {{2, 3}};
    slots[5] = {{2, 3}};
    seedRooms({{1, 0, "Blank", 1}, {5, 0, "Blank", 1}});
    build();
    // Both plots must light up: stopping at the first section that answers true would leave
    // section 5 dark.
    EXPECT_TRUE(field->call_glossyMCs(0, 0));
    EXPECT_TRUE(slot(1, 1).glossy()->visible);
    EXPECT_TRUE(slot(5, 1).glossy()->visible);
    field->stop_glossyMCs();
    EXPECT_FALSE(slot(1, 1).glossy()->visible);
    EXPECT_FALSE(slot(5, 1).glossy()->visible);
}

// A locked plot and a room: nothing to highlight, whatever the sizes.
TEST_F(FieldTest, NoFreeUnlockedPlotHighlightsNothing) {
    slots[1] = {{2, 3}, {8, 3}};
    seedRooms({{1, 0, "Room", 1}});
    build();
    auto locked = std::make_shared<SlotData>();
    locked->setClass("Blank");
    // Level 0 is what makes this blank plot locked; at level 1 it would be highlighted as in the
    // test above.
    locked->setLevel(0);
    slot(1, 2).setSlotData(locked);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 5}, std::pair{99, 99}}) EXPECT_FALSE(field->call_glossyMCs(w, h));
}

// Only sections whose box meets the 640 by 960 stage are shown, edges included.
TEST_F(FieldTest, SectionsOffTheStageAreHidden) {
    build();
    struct Case {
        double x, y;
        std::vector<bool> shown;  // sections 1 to 9
    };
    // Sections are 840 by 690 and lie three to a row. With the field at (0, 0), section 4 begins
    // at y = 690, inside the 960, while section 2 begins at x = 840, beyond the 640.
    const std::vector<Case> cases{
        {0, 0, {true, false, false, true, false, false, false, false, false}},
        // Section 1's far corner on the stage's left edge; section 2 starts at 0.
        {-840, 0, {true, true, false, true, true, false, false, false, false}},
        // Section 2's near corner just right of the stage.
        {-199.5, 0, {true, false, false, true, false, false, false, false, false}},
        {-840, -1380, {false, false, false, true, true, false, true, true, false}},
    };
    for (const auto& c : cases) {
        field->x = c.x;
        field->y = c.y;
        field->visibleCheck();
        std::vector<bool> shown;
        // Collects the nine flags into one list, so a failure shows the full pattern for that
        // position.
        for (int n = 1; n <= 9; ++n) shown.push_back(section(n).visible);
        EXPECT_EQ(shown, c.shown) << c.x << ", " << c.y;
    }
}

TEST_F(FieldTest, OneSlotRankUpClipServesEverySlot) {
    slots[1] = {{2, 3}};
    slots[5] = {{8, 3}};
    build();
    field->call_RankupEffect(slot(1, 1));
    rt::Clip* clip = field->rankUpClip();
    ASSERT_NE(clip, nullptr);
    runtime.stepFrames(5);
    // Called while the first run is still playing: the same clip moves to the new slot and does
    // not get a twin.
    field->call_RankupEffect(slot(5, 1));
    EXPECT_EQ(field->rankUpClip(), clip);
    // A slot's position is relative to its section, and section 5 begins at (840, 690) in the
    // field.
    EXPECT_EQ(clip->x, slot(5, 1).x + 840);
    EXPECT_EQ(clip->y, slot(5, 1).y + 690);
    EXPECT_EQ(field->getChildIndex(clip), field->numChildren() - 1);
    log.clear();
    runtime.stepFrames(25);
    EXPECT_FALSE(clip->visible);
    // The scene is asked to check missions once when the clip ends, not once for each call.
    EXPECT_EQ(log.count("scene.checkMission"), 1);
}

// A facility rank-up replaces one still shown; only the last reaches its end.
TEST_F(FieldTest, FacilityRankUpsReplaceEachOther) {
    // The handle must be set as well as the bath placed, because the rank-up finds the facility
    // through it.
    presets[5] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) { f.handles.bathMC = s.place(std::make_shared<Bath>(), 3, 2); };
    build();
    field->call_uniqueRankup("Bath");
    ASSERT_NE(field->uniqueRankUpClip(), nullptr);
    // Holds a share of the first clip, so it outlives its removal and the pointer comparisons
    // below stay meaningful.
    const auto first = field->childPtrAt(field->getChildIndex(field->uniqueRankUpClip()));
    EXPECT_EQ(first->x, field->handles.bathMC->x + 840 - 227);
    EXPECT_EQ(first->y, field->handles.bathMC->y + 690 - 107);
    runtime.stepFrames(5);
    field->call_uniqueRankup("Electro");
    rt::Clip* second = field->uniqueRankUpClip();
    EXPECT_NE(second, first.get());
    // Electro needs no placed object: its clip stands at a fixed offset from the origin of section
    // 9, (1680, 1380).
    EXPECT_EQ(second->x, 1680 + 5);
    EXPECT_EQ(second->y, 1380 - 5);
    EXPECT_TRUE(field->contains(second));
    EXPECT_FALSE(field->contains(first.get()));
    log.clear();
    runtime.stepFrames(25);
    EXPECT_EQ(log.count("scene.checkMission"), 1);
}

TEST_F(FieldTest, FacilityLevelsGoToTheFacilityOrTheSection) {
    presets[5] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) { f.handles.bathMC = s.place(std::make_shared<Bath>(), 3, 2); };
    build();
    field->exchangeUniqueSkin("Bath", 3);
    EXPECT_EQ(field->handles.bathMC->getMyChild()->getMyLevel(), 3);
    field->exchangeUniqueSkin("Ground", 4);
    field->exchangeUniqueSkin("Electro", 2);
    // Ground and Electro have no object of their own here, so their levels land on sections 7 and
    // 9.
    EXPECT_EQ(section(7).level, 4);
    EXPECT_EQ(section(9).level, 2);
}

TEST_F(FieldTest, OnlyTheSevenFacilityKeysRankUp) {
    build();
    // Keys are matched exactly, so lower-case "bath" fails like a room key or an empty one.
    for (const char* key : {"Room", "", "bath", "Blank"}) {
        try {
            field->call_uniqueRankup(key);
            ADD_FAILURE() << key;
        } catch (const rt::GameError& e) {
            EXPECT_STREQ(e.what(), "ユニークMCのランクアップではない") << key;
        }
        EXPECT_THROW(field->exchangeUniqueSkin(key, 1), rt::GameError) << key;
    }
    // A refused key must leave no clip behind, so the check comes before a valid one could have
    // made it.
    EXPECT_EQ(field->uniqueRankUpClip(), nullptr);
    // A facility key whose facility is not built fails too, and shows nothing.
    EXPECT_THROW(field->call_uniqueRankup("Lunch"), rt::GameError);
    EXPECT_EQ(field->uniqueRankUpClip(), nullptr);
}

TEST_F(FieldTest, ThePlantsEffectStops) {
    build();
    log.clear();
    field->stopElectroEffect();
    // The plant is drawn by section 9, so the stop goes there and nowhere else.
    EXPECT_EQ(log.calls, Calls{"_field9.effectStop"});
}

// The smoke plays over the selected slot, raised to the top, and keeps the field busy until its
// frame 28, which hides it and brings the scene's building dialog; a second smoke reuses it.
TEST_F(FieldTest, TheBuildSmokeKeepsTheFieldBusyUntilItsEnd) {
    slots[5] = {{8, 3}};
    build();
    // The smoke takes its place from the slot selected in the scene; without one the call throws.
    EXPECT_THROW(field->call_CreatedSmork(), rt::GameError) << "no slot selected";
    host.target = &slot(5, 1);
    field->call_CreatedSmork();
    rt::Clip* smoke = field->smokeClip();
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(field->isSmorking());
    EXPECT_TRUE(smoke->visible);
    EXPECT_EQ(smoke->x, slot(5, 1).x + 840);
    EXPECT_EQ(smoke->y, slot(5, 1).y + 690);
    EXPECT_EQ(field->getChildIndex(smoke), field->numChildren() - 1);
    // Touches must pass through the smoke to what lies beneath it.
    EXPECT_FALSE(smoke->mouseEnabled);
    log.clear();
    // The clip starts on frame 1, so 26 steps lead to frame 27, the last one on which the field is
    // still busy.
    runtime.stepFrames(26);
    EXPECT_TRUE(field->isSmorking());
    EXPECT_FALSE(log.has("scene.call_extendcomp"));
    runtime.stepFrames(1);
    EXPECT_FALSE(field->isSmorking());
    EXPECT_FALSE(smoke->visible);
    EXPECT_EQ(log.count("scene.call_extendcomp"), 1);
    // Running on for longer than a full pass shows that the end is reported once and the smoke
    // does not loop.
    runtime.stepFrames(30);
    EXPECT_EQ(log.count("scene.call_extendcomp"), 1);
    field->call_CreatedSmork();
    EXPECT_EQ(field->smokeClip(), smoke);
    EXPECT_TRUE(field->isSmorking());
}

TEST_F(FieldTest, TheBloodOfAFightShowsAtTheCentreOfItsCell) {
    build();
    field->call_effect("blood", {10, 20});
    rt::Clip* blood = field->bloodClip();
    ASSERT_NE(blood, nullptr);
    EXPECT_TRUE(blood->visible);
    // Cell (10, 20) has its centre at 10 * 30 + 15 = 315 and 20 * 30 + 15 = 615.
    EXPECT_EQ(blood->x, 315);
    EXPECT_EQ(blood->y, 615);
    runtime.stepFrames(12);
    EXPECT_FALSE(blood->visible);
    // A later fight shows the same clip again, though its last run had hidden it.
    field->call_effect("blood", {1, 1});
    EXPECT_EQ(field->bloodClip(), blood);
    EXPECT_TRUE(blood->visible);
}

TEST_F(FieldTest, CharactersReachTheScene) {
    build();
    log.clear();
    FakePrisoner p(log, "prison1");
    host.resurrection = 4;
    field->vanishPerson(p);
    field->vanishedPrisoner(3);
    field->notifyDoom();
    field->notifyEscaped();
    // The only call here with an answer: the 4 set on the host must come back through the field
    // unchanged.
    EXPECT_EQ(field->getResurrection(), 4);
    field->emergency_end("escape");
    // The exact list also proves that the arguments, 3 and "escape", arrive with their calls.
    EXPECT_EQ(log.calls, (Calls{"scene.vanishPerson", "scene.vanishedPrisoner:3", "scene.notifyDoom",
                                "scene.notifyEscaped", "scene.getResurrection", "scene.stop_Emergency:escape"}));
}

}  // namespace
}  // namespace zelko::testing
