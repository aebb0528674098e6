/*
 * Checks how a field is put together and taken down: the order of the set-up calls, the tiling of
 * the sections, the layers above them and the binding to the saved slot records. The fakes write
 * their calls into one shared log, so the order across sections, people and scene can be compared
 * as a single list. Tests that need rooms describe them before `build`, and presets look at the
 * field while the set-up is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_fixture.h"
#include "field/template/field_mediator.h"
#include "people/manager/people_manager.h"
#include "people/services/effect_container.h"

namespace zelko::testing {
namespace {

// The whole order of the set-up, across the sections, the people and the scene's lists.
TEST_F(FieldTest, SetUpRunsInTheOrderTheSectionsAndPeopleNeed) {
    build();
    std::vector<std::string> expected{"scene.addQuickModeObserver", "scene.addDayNightObserver"};
    // All nine sections are initialised before the first preset runs, so a preset can rely on its
    // neighbours. The people are joined to their manager between the two rounds.
    for (int n = 1; n <= 9; ++n) expected.push_back("_field" + std::to_string(n) + "._init");
    expected.insert(expected.end(), {"people.setMyMediator", "mediator.setHumanContainer"});
    for (int n = 1; n <= 9; ++n) expected.push_back("_field" + std::to_string(n) + ".onPreset");
    expected.insert(expected.end(), {"people.addCock", "scene.addOrderObserver", "scene.addOrderObserver",
                                     "scene.addQuickModeObserver", "scene.addQuickModeObserver",
                                     "scene.addPauseObserver"});
    // The first quick-mode entry is the clock's own.
    EXPECT_EQ(log.calls, expected);

    // The log gives only the kind of each registration, so the host's lists are checked for who
    // registered and in which place.
    EXPECT_EQ(host.orders.at(0), static_cast<OrderObserver*>(field.get()));
    EXPECT_EQ(host.orders.size(), 2u);
    EXPECT_EQ(host.quick.at(1), static_cast<QuickModeObserver*>(field.get()));
    EXPECT_EQ(host.quick.at(2), static_cast<QuickModeObserver*>(manager));
    EXPECT_EQ(host.pause, std::vector<PauseObserver*>{manager});
    EXPECT_TRUE(host.dayNight.contains(*field));
    EXPECT_EQ(people->mediator, manager);
    EXPECT_EQ(manager->container, people);
    // Cell (25, 52) lies in section 7, which starts at (0, 46), so it is local cell (25, 6).
    EXPECT_EQ(people->cock, (CellPoint{25, 52}));
}

// The sections build their facilities on a finished grid with registered sections and bound
// slot records.
TEST_F(FieldTest, SectionsPresetOnTheJoinedGridWithTheirSlotsLoaded) {
    slots[3] = {{2, 3}};
    seedRooms({{3, 0, "Room", 1}});
    // The expectations sit inside the preset and would pass unnoticed if it did not run; this flag
    // proves that it did.
    bool checked = false;
    presets[3] = [&](FixtureSection& s, FieldContainer& f, SAVEDATA&) {
        EXPECT_EQ(s.getFieldGlobalPos(), (CellPoint{56, 0}));
        EXPECT_EQ(f.fieldMediator().getContains().size(), 9u);
        EXPECT_EQ(f.fieldMediator().getFieldCellSize(), 30);
        EXPECT_EQ(slot(3, 1).getMyClass(), "Room");
        // Section 3 starts at column 56 and the slot at local (2, 3), so the room's corner is (58,
        // 3) and its first floor cell (59, 4), asked here as row 4, column 59.
        EXPECT_EQ(f.fieldSheet().getCellStatus(4, 59), 5) << "the room's floor is in the walk grid";
        checked = true;
    };
    build();
    EXPECT_TRUE(checked);
}

TEST_F(FieldTest, SectionsAreTiledAndListedOneToNine) {
    build();
    const auto& array = field->getFieldArray();
    ASSERT_EQ(array.size(), 9u);
    for (int n = 1; n <= 9; ++n) {
        const FieldTemplete& s = *array[static_cast<size_t>(n - 1)];
        EXPECT_EQ(&s, &section(n));
        EXPECT_EQ(s.name, "_field" + std::to_string(n));
        // A section is 28 * 30 = 840 by 23 * 30 = 690 pixels. Section 6 has column 2 and row 1,
        // which gives (1680, 690) in pixels and (56, 23) in cells.
        EXPECT_EQ(s.x, 840.0 * ((n - 1) % 3)) << n;
        EXPECT_EQ(s.y, 690.0 * ((n - 1) / 3)) << n;
        EXPECT_EQ(s.getFieldGlobalPos(), (CellPoint{28 * ((n - 1) % 3), 23 * ((n - 1) / 3)})) << n;
    }
    EXPECT_EQ(field->globalToField(59, 26), &section(6));
    // The grid's columns run from 0 to 83, so 84 is the first one outside.
    EXPECT_EQ(field->globalToField(84, 0), nullptr);
    EXPECT_EQ(field->handles.ground, &section(7));
    EXPECT_EQ(field->handles.electroMC, &section(9));
}

// Sections first, then the manager, the people, the effect layer and the coin layer.
TEST_F(FieldTest, LayersStandAboveTheSections) {
    build();
    ASSERT_EQ(field->numChildren(), 14);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(field->getChildAt(n - 1), &section(n));
    // The cursor lies between the sections and the people, so it is drawn over the ground but
    // under the characters.
    EXPECT_EQ(field->getChildAt(9), &field->selector());
    EXPECT_EQ(field->getChildAt(10), manager);
    EXPECT_EQ(field->getChildAt(11), people);
    EXPECT_NE(dynamic_cast<EffectContainer*>(field->getChildAt(12)), nullptr);
    EXPECT_EQ(field->getChildAt(13), &field->coinContainer());
    EXPECT_FALSE(field->coinContainer().mouseEnabled);
}

// All footprints go in during the set-up, so the manager's first map comes on the next frame.
TEST_F(FieldTest, TheOwnPeopleManagerHearsOfTheGridOnTheFirstFrame) {
    // Must be set before `build`, which chooses the manager's maker by it.
    realManager = true;
    slots[1] = {{2, 3}};
    seedRooms({{1, 0, "Room", 1}});
    build();
    auto& own = dynamic_cast<PeopleManager&>(field->humanMediator());
    EXPECT_EQ(own.getMapNode(), nullptr);
    runtime.stepFrames(1);
    ASSERT_NE(own.getMapNode(), nullptr);
    // The map is indexed by row and then column: the slot at (2, 3) has its first floor cell at
    // (3, 4).
    EXPECT_EQ((*own.getMapNode())[4][3].state, 5);
}

TEST_F(FieldTest, EveryLoadBindsTheSlotRecordsAgainUntilRemoved) {
    slots[2] = {{2, 3}};
    build();
    EXPECT_EQ(slot(2, 1).getMyClass(), "Blank");
    // The records are reached by section number, but the slots inside them count from 0.
    save->getFieldData()[2]->slots()[0]->setClass("Toilet");
    save->getFieldData()[2]->slots()[0]->setLevel(1);
    save->getFieldData()[2]->slots()[0]->overWriteFlg = true;
    save->_save();
    save->_load();
    EXPECT_EQ(slot(2, 1).getMyClass(), "Toilet");

    // After removal, a load must leave the slot as it was, so the record's new class does not
    // reach it. TearDown calls `_remove` again, so a second call has to be harmless.
    field->_remove();
    EXPECT_FALSE(host.dayNight.contains(*field));
    save->getFieldData()[2]->slots()[0]->setClass("Room");
    save->getFieldData()[2]->slots()[0]->overWriteFlg = true;
    save->_save();
    save->_load();
    EXPECT_EQ(slot(2, 1).getMyClass(), "Toilet");
}

TEST_F(FieldTest, TheRouteCacheLetsTheSceneStart) {
    build();
    // The set-up has already filled the log; without clearing it the comparison would include
    // those calls.
    log.clear();
    field->RouteCacheComplete();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.completeConstruct", "scene.cacheEnd"}));
}

// The first call has a layer maker but nine empty sections; the second has neither. Both must fail
// in the constructor, before any set-up.
TEST(FieldContainer, RefusesAFieldWithoutAllItsParts) {
    FieldContainer::Sections none;
    FieldPeopleMakers makers;
    makers.layer = [](Main*, int32_t, FieldSheet&, TimeKeeper&) { return std::shared_ptr<HumanContainer>(); };
    EXPECT_THROW(FieldContainer(none, makers), rt::GameError);
    EXPECT_THROW(FieldContainer(none, FieldPeopleMakers{}), rt::GameError);
}

}  // namespace
}  // namespace zelko::testing
