/*
 * Checks what clicks and presses on the field do: a click on a facility opens its status unless
 * the scene refuses, and a press moves the cursor and may close the popup in front. Most tests
 * send events straight to an object and let the fake host say whether they count as a tap and what
 * is in front. The cursor tests press through the runtime instead, because the screen position
 * matters there. The last test swaps the fixture sections for the real ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/slots/unique_id.h"
#include "field/sections/field_sections.h"
#include "field/unique/bath.h"
#include "field/unique/factory.h"
#include "field/unique/laundry.h"
#include "field/unique/sewing.h"
#include "field/unique/shokudo.h"
#include "field_fixture.h"
#include "platform/runtime/input.h"

namespace zelko::testing {
namespace {

// A field with the five facility holders, each in a section of its own.
class FieldTapTest : public FieldTest {
protected:
    // Only the presets are set here. Each test calls `build` itself, so that it can add slots and
    // room records first.
    void SetUp() override {
        FieldTest::SetUp();
        presets[1] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) {
            f.handles.sewingMC = s.place(std::make_shared<Sewing>(), 0, 0);
        };
        presets[2] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) {
            f.handles.laundryMC = s.place(std::make_shared<Laundry>(), 0, 0);
        };
        presets[3] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) {
            f.handles.factoryMC = s.place(std::make_shared<Factory>(), 0, 0);
        };
        presets[5] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) {
            f.handles.bathMC = s.place(std::make_shared<Bath>(), 3, 2);
        };
        presets[6] = [](FixtureSection& s, FieldContainer& f, SAVEDATA&) {
            f.handles.lunchMC = s.place(std::make_shared<Shokudo>(), 0, 0);
        };
    }

    // Goes directly to the target, with no search for what lies under the point, so the position
    // (0, 0) has no bearing on which object is hit.
    static void click(rt::DisplayObject& target) {
        rt::TouchEvent e(rt::kClick, true, 0, {0, 0});
        target.dispatch(e);
    }
    static void press(rt::DisplayObject& target) {
        rt::TouchEvent e(rt::kPress, true, 0, {0, 0});
        target.dispatch(e);
    }
    rt::Clip& cursorIn() const { return *field->selector().findAs<rt::Clip>("_in"); }
};

// The target is a function because the handles are filled during `build`, while the table does not
// belong to any one field.
struct FacilityCase {
    const char* facility;
    std::function<rt::DisplayObject&(FieldContainer&)> target;
    int32_t id;
};

// The lambdas name their return type because holders and sections have different types and must
// all come back as DisplayObject.
const std::vector<FacilityCase>& facilityCases() {
    static const std::vector<FacilityCase> cases{
        {"factory", [](FieldContainer& f) -> rt::DisplayObject& { return *f.handles.factoryMC; }, UniqueID::UniqueID_Factory},
        {"sewing", [](FieldContainer& f) -> rt::DisplayObject& { return *f.handles.sewingMC; }, UniqueID::UniqueID_Sewing},
        {"laundry", [](FieldContainer& f) -> rt::DisplayObject& { return *f.handles.laundryMC; }, UniqueID::UniqueID_Laundry},
        {"bath", [](FieldContainer& f) -> rt::DisplayObject& { return *f.handles.bathMC; }, UniqueID::UniqueID_Bath},
        {"canteen", [](FieldContainer& f) -> rt::DisplayObject& { return *f.handles.lunchMC; }, UniqueID::UniqueID_Shokudo},
        {"ground", [](FieldContainer& f) -> rt::DisplayObject& { return *f.handles.ground; }, UniqueID::UniqueID_Ground},
        {"plant", [](FieldContainer& f) -> rt::DisplayObject& { return *f.handles.electroMC; }, UniqueID::UniqueID_Electro},
    };
    return cases;
}

TEST_F(FieldTapTest, EachFacilityOpensItsOwnStatus) {
    build();
    for (const auto& c : facilityCases()) {
        // Both records are cleared for each facility, so an answer left by the previous one cannot
        // satisfy the check. The sound comes before the status.
        log.clear();
        host.statusAsked.clear();
        click(c.target(*field));
        EXPECT_EQ(log.calls, (std::vector<std::string>{"scene.openSE", "scene.call_cellStatusUnique"})) << c.facility;
        EXPECT_EQ(host.statusAsked, std::vector<int32_t>{c.id}) << c.facility;
    }
}

// Every refusal, and a click that is no tap, leaves no trace at all.
TEST_F(FieldTapTest, RefusedFacilityTapsDoNothing) {
    build();
    struct Refusal {
        const char* why;
        std::function<void(FakeFieldSceneHost&)> set;
    };
    // Each entry breaks one condition of an otherwise allowed tap, so a failure points to the one
    // rule that did not hold.
    const std::vector<Refusal> refusals{
        {"no tap", [](FakeFieldSceneHost& h) { h.tap = false; }},
        {"tutorial shown", [](FakeFieldSceneHost& h) { h.tutorial = true; }},
        {"first tutorial step open, no jail", [](FakeFieldSceneHost& h) { h.firstTutorialFlag = 0; }},
        {"busy", [](FakeFieldSceneHost& h) { h.busy = true; }},
        {"riot", [](FakeFieldSceneHost& h) { h.panic = true; }},
        {"manual in front", [](FakeFieldSceneHost& h) { h.front = PopupKind::Manual; }},
        {"mission list in front", [](FakeFieldSceneHost& h) { h.front = PopupKind::MissionList; }},
        {"speech bubble in front", [](FakeFieldSceneHost& h) { h.front = PopupKind::Talky; }},
    };
    for (const auto& r : refusals) {
        // Restores the allowed state first; otherwise the refusal set in the previous round would
        // hide whether the present one works.
        host.tap = true;
        host.tutorial = host.busy = host.panic = false;
        host.firstTutorialFlag = 1;
        host.front = PopupKind::Other;
        r.set(host);
        log.clear();
        for (const auto& c : facilityCases()) click(c.target(*field));
        EXPECT_TRUE(log.calls.empty()) << r.why;
    }
}

// Asks the check directly, without a click, with the host's other answers left at their defaults.
TEST_F(FieldTapTest, OtherPopupsInFrontAllowTheTap) {
    build();
    for (PopupKind front : {PopupKind::Status, PopupKind::Menu, PopupKind::Help}) {
        host.front = front;
        EXPECT_TRUE(field->checkUniqTap()) << static_cast<int>(front);
    }
}

// With the first tutorial step still open, a built jail lifts the lock.
TEST_F(FieldTapTest, AJailLiftsTheTutorialLock) {
    // No day start is announced in this test, so the jail has to count as soon as the field is
    // built.
    slots[4] = {{2, 3}};
    seedRooms({{4, 0, "Room", 1}});
    build();
    host.firstTutorialFlag = 0;
    click(*field->handles.bathMC);
    EXPECT_EQ(host.statusAsked, std::vector<int32_t>{UniqueID::UniqueID_Bath});
}

// The cursor rests on the centre of the pressed cell, in the field's coordinates.
TEST_F(FieldTapTest, APressMovesTheCursorToThePressedCell) {
    // The press at (100, 70) falls in cell (3, 2), whose centre is (3 * 30 + 15, 2 * 30 + 15) =
    // (105, 75).
    build();
    EXPECT_FALSE(cursorIn().visible);
    runtime.pressAt({100, 70});
    EXPECT_EQ(field->selector().x, 105);
    EXPECT_EQ(field->selector().y, 75);
    EXPECT_TRUE(cursorIn().visible);
    EXPECT_EQ(cursorIn().currentFrame(), 1);
    runtime.releaseAt({100, 70});

    // With the field moved by one section, the screen point (100, 100) is (940, 790) in the field.
    // That is cell (31, 26) with its centre at (945, 795), so the shift must be taken off before
    // rounding to a cell.
    field->x = -840;
    field->y = -690;
    runtime.pressAt({100, 100});
    EXPECT_EQ(field->selector().x, 840 + 105);
    EXPECT_EQ(field->selector().y, 690 + 105);
}

TEST_F(FieldTapTest, TheCursorAnimationPlaysOnceAndRests) {
    build();
    runtime.pressAt({100, 70});
    // Runs five frames past the end, so a clip that looped would have started over instead of
    // resting on its last frame.
    runtime.stepFrames(cursorIn().totalFrames() + 5);
    EXPECT_EQ(cursorIn().currentFrame(), cursorIn().totalFrames());
    runtime.releaseAt({100, 70});
    // A new press starts the animation again from frame 1 even after it has come to rest.
    runtime.pressAt({200, 70});
    EXPECT_EQ(cursorIn().currentFrame(), 1);
}

// What a press closes, by the popup in front and where the press lands.
TEST_F(FieldTapTest, APressClosesTheStatusAndAMenuNotChoosingAPlace) {
    slots[1] = {{2, 3}};
    build();
    struct Case {
        const char* what;
        PopupKind front;
        bool choosingPlace;
        bool onSlot;
        bool cancelled;
    };
    // The columns after the popup are: choosing a place, press lands on a slot, popup is closed. A
    // press on a slot closes neither the status nor the menu, and the manual stays open on a floor
    // press too.
    const std::vector<Case> cases{
        {"status, floor", PopupKind::Status, false, false, true},
        {"status, slot", PopupKind::Status, false, true, false},
        {"menu, floor", PopupKind::Menu, false, false, true},
        {"menu choosing a place, floor", PopupKind::Menu, true, false, false},
        {"menu, slot", PopupKind::Menu, false, true, false},
        {"manual, floor", PopupKind::Manual, false, false, false},
        {"status, facility", PopupKind::Status, false, false, true},
    };
    for (const auto& c : cases) {
        host.front = c.front;
        host.choosingPlace = c.choosingPlace;
        log.clear();
        // The facility row is recognised by the word in its label, so changing that text would
        // send the press to section 2 instead.
        if (c.onSlot) press(slot(1, 1));
        else if (std::string(c.what).find("facility") != std::string::npos) press(*field->handles.bathMC);
        else press(section(2));
        EXPECT_EQ(log.has("scene.threadCancel"), c.cancelled) << c.what;
    }
}

// The real sections fill the field's handles, so their facilities answer taps.
TEST_F(FieldTest, TheNineSectionsHandTheirFacilitiesToTheField) {
    // Repeats the steps of `build` by hand, because `build` makes fixture sections. The
    // `sections`, `people` and `manager` members stay empty here, so the helpers `section` and
    // `slot` cannot be used.
    installSlotObjects();
    loaded();
    keeper = std::make_unique<TimeKeeper>(host);
    FieldContainer::Sections made;
    const auto real = makeFieldSections([this](rt::Clip& a) { return ObjectContainer::takePlace(a, slotHost); });
    for (size_t i = 0; i < made.size(); ++i) made[i] = real[i];
    FieldPeopleMakers makers;
    makers.manager = [this](int32_t, FieldSheet&, TimeKeeper&, PeopleField&) { return std::make_shared<FakeHumanMediator>(log); };
    makers.layer = [this](Main*, int32_t, FieldSheet&, TimeKeeper&) { return std::make_shared<FakeHumanContainer>(log); };
    // Kept in the fixture's member so that TearDown removes the field.
    field = std::make_shared<FieldContainer>(made, makers);
    field->setUp(host, *save, *keeper);
    ASSERT_NE(field->handles.lunchMC, nullptr);
    // The list counts from 0, so sections 7 and 9 are entries 6 and 8.
    EXPECT_EQ(field->handles.ground, real[6].get());
    EXPECT_EQ(field->handles.electroMC, real[8].get());
    rt::TouchEvent e(rt::kClick, true, 0, {0, 0});
    field->handles.lunchMC->dispatch(e);
    EXPECT_EQ(host.statusAsked, std::vector<int32_t>{UniqueID::UniqueID_Shokudo});
}

}  // namespace
}  // namespace zelko::testing
