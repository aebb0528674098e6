/*
 * Drives the build menu from a waiting room choice through the confirmation box to a built plot, a
 * refusal or a cancel. The fixture wires three plot containers to a fake slot host, and each test
 * selects a plot as the current target, asks the menu for the box, runs its animation and taps Yes
 * or No. Results are read from the plots, the save's money, the host's log and the box's clips.
 * The box's buttons take taps only after its animation, so frames and milliseconds must be
 * advanced before a tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buying_fixture.h"
#include "data/slots/slot_data.h"
#include "field/objects/object_container.h"
#include "field/objects/slot_objects.h"
#include "support/fakes/field/fake_slot_host.h"
#include "ui/hud/menu/room_panel.h"

namespace zelko::testing {
namespace {

// Level 9 at night, two empty unlocked plots of the first field in the save and
// a locked plot. The toilet (room kind 2) costs 2500 and adds an income bonus
// of 15 % and 5 stress.
class RoomBuilding : public BuyingTest {
protected:
    // Also the opening balance, so a purchase leaves exactly 0 and one unit less is already too
    // little.
    static constexpr double kToiletCost = 2500;
    // Declared before the plots, which are constructed with it: members are destroyed in reverse
    // order, so the host outlives the fixture's hold on them.
    FakeSlotHost slots;
    std::vector<std::shared_ptr<ObjectContainer>> plots;

    void SetUp() override {
        BuyingTest::SetUp();
        installSlotObjects();
        seedRooms({{1, 0, "Blank", 1}, {1, 1, "Blank", 1}});
        save->_load();
        level(9);
        save->setMoney(kToiletCost);
        // Passes a save reported by the slot host on to the real save, while slots.saves keeps the
        // count that the tests compare.
        slots.onSave = [this] { save->_save(); };
        const auto& records = save->getFieldData()[1]->slots();
        ASSERT_GE(records.size(), 2u);
        // The locked plot has the same class as the free ones and differs only in level, 0 instead
        // of 1. isBlank() is therefore true for it as well and cannot tell locked from free.
        auto locked = std::make_shared<SlotData>();
        locked->setClass("Blank");
        locked->setLevel(0);
        // The order fixes the numbers used by plot(): 1 and 2 are free, 3 is locked.
        for (const auto& record : {records[0], records[1], locked}) {
            auto plot = std::make_shared<ObjectContainer>(slots);
            plot->setSlotData(record);
            plots.push_back(plot);
        }
        // Leaves the menu with the room's detail open and waiting for a plot. A second tap on the
        // same item would close the detail again.
        open(&BuildMenu::toExtendMode);
        tap("roomsMC.item2");
        quiet();
    }

    // Counts from 1. A k of 0 wraps around and makes at() throw, so callers handle "no plot"
    // before calling.
    ObjectContainer& plot(size_t k) { return *plots.at(k - 1); }
    // The scene's plot tap: the plot becomes the selected one, then the menu is
    // asked.
    bool tapPlot(size_t k) {
        commands->target = &plot(k);
        return menu->call_checkDialog();
    }
    // The box's animation up to its buttons.
    void boxOpened() {
        // Both waits are needed: the frames bring the box in, then the buttons appear within the
        // next 250 ms.
        runtime.stepFrames(12);
        runtime.advanceMs(250);
    }
    rt::Clip& yes() { return clip("checkBox.yes_btn"); }
};

TEST_F(RoomBuilding, ThePlotTapOpensTheBoxWithTheRoomAndItsButtonsAfterTheFade) {
    ASSERT_TRUE(tapPlot(1));
    EXPECT_TRUE(heard("openSound"));
    EXPECT_TRUE(shown("checkBox"));
    EXPECT_FALSE(shown("pleaseMC"));
    EXPECT_EQ(text("checkBox._in.name_txt"), "トイレ");
    EXPECT_TRUE(menu->isPutStandby());

    // Eleven steps from frame 1 reach frame 12, where the panel is visible but the buttons are
    // still hidden.
    runtime.stepFrames(11);
    EXPECT_EQ(runtime.frame(art("checkBox")), 12);
    EXPECT_TRUE(shown("checkBox._in"));
    EXPECT_FALSE(shown("checkBox.yes_btn") || shown("checkBox.no_btn"));
    runtime.advanceMs(150);
    EXPECT_FALSE(shown("checkBox.yes_btn") || shown("checkBox.no_btn"));
    // A hidden button does not take the tap, so an early press cannot confirm the purchase.
    EXPECT_FALSE(runtime.tap(art("checkBox.yes_btn")));
    runtime.advanceMs(100);
    EXPECT_TRUE(shown("checkBox.yes_btn") && shown("checkBox.no_btn"));
    EXPECT_DOUBLE_EQ(at("checkBox._in").alpha, 1);
    // Ten further steps do not carry the box past frame 15, where it rests.
    runtime.stepFrames(10);
    EXPECT_EQ(runtime.frame(art("checkBox")), 15);
}

TEST_F(RoomBuilding, YesWithTheMoneyJustEnoughBuildsPaysSmokesAndReports) {
    // Read before the purchase, because the status handed to the extended panel compares the
    // values before and after it.
    const int32_t capacity = save->getMaxCapacity();
    const int32_t stress = save->getStressBase();
    ASSERT_TRUE(tapPlot(2));
    // Full brightness at a balance equal to the price: the check for enough money includes
    // equality.
    EXPECT_DOUBLE_EQ(yes().colorTransform.redMultiplier, 1);
    boxOpened();
    quiet();
    ASSERT_TRUE(runtime.tap(art("checkBox.yes_btn")));

    EXPECT_EQ(plot(2).getMyClass(), "Toilet");
    EXPECT_EQ(plot(2).getLv(), 1);
    EXPECT_TRUE(plot(1).isBlank());
    EXPECT_EQ(slots.saves, 1);
    EXPECT_EQ(save->money(), 0);
    EXPECT_EQ(commands->used, kToiletCost);
    const std::vector<std::string> order = {"scene.payMoney",
                                            "scene.addUseMoney",
                                            "se.buildSound",
                                            "scene.buildingSmork",
                                            "scene.close_notice",
                                            "scene.stop_glossyMCs",
                                            "scene.call_glossyMCs(5,5)",
                                            "scene.setLastCommandProperties(Toilet,1)",
                                            "extended.setMyTarget",
                                            "extended.setEffectiveStatus",
                                            "scene.setBoudouPer"};
    // Starting at -1 lets the first call sit at index 0. Positions must strictly increase, but
    // other calls may lie between them.
    int last = -1;
    for (const std::string& call : order) {
        const int at = host->log.indexOf(call);
        EXPECT_GT(at, last) << call;
        last = at;
    }
    EXPECT_EQ(commands->extended.target, static_cast<const SlotHolder*>(&plot(2)));
    const auto& s = commands->extended.status;
    // The toilet adds no capacity, so both figures match; only the bonus and the stress move.
    EXPECT_EQ(s.beforeCap, capacity);
    EXPECT_EQ(s.afterCap, capacity);
    EXPECT_DOUBLE_EQ(s.beforeBoost, 0);
    EXPECT_DOUBLE_EQ(s.afterBoost, 0.15);
    EXPECT_EQ(s.beforeStress, stress);
    EXPECT_EQ(s.afterStress, stress + 5);

    // The menu waits on for the smoke's end; the plot change has saved already.
    EXPECT_FALSE(shown("checkBox"));
    EXPECT_FALSE(shown("pleaseMC"));
    EXPECT_TRUE(shown("detailBox"));
    EXPECT_TRUE(menu->isPutStandby());
    EXPECT_FALSE(host->log.has("se.cancelSound"));
    menu->finalize();
    EXPECT_FALSE(host->log.has("scene.toSaved"));
}

TEST_F(RoomBuilding, YesWithTooLittleMoneyIsDimmedAndRefused) {
    // With 2499 against a price of 2500 the button is drawn at half brightness but still takes the
    // tap, answers with the cancel sound and leaves the box open.
    save->setMoney(kToiletCost - 1);
    ASSERT_TRUE(tapPlot(1));
    EXPECT_DOUBLE_EQ(yes().colorTransform.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(yes().colorTransform.blueMultiplier, 0.5);
    boxOpened();
    quiet();
    ASSERT_TRUE(runtime.tap(art("checkBox.yes_btn")));

    EXPECT_TRUE(heard("cancelSound"));
    EXPECT_TRUE(plot(1).isBlank());
    EXPECT_EQ(save->money(), kToiletCost - 1);
    EXPECT_EQ(slots.saves, 0);
    EXPECT_TRUE(shown("checkBox"));
    EXPECT_FALSE(host->log.has("scene.payMoney") || host->log.has("scene.buildingSmork"));
}

// No puts the prompt back, unmarks the plot and lights the plots, or tells when
// none is left.
TEST_F(RoomBuilding, NoGoesBackToChoosingAPlot) {
    // The second round starts from the state No left behind in the first, which also shows that
    // the box can be opened again after a cancel.
    for (bool freePlots : {true, false}) {
        host->freePlots = freePlots;
        ASSERT_TRUE(tapPlot(1));
        boxOpened();
        quiet();
        ASSERT_TRUE(runtime.tap(art("checkBox.no_btn")));

        EXPECT_TRUE(heard("cancelSound")) << freePlots;
        EXPECT_FALSE(shown("checkBox")) << freePlots;
        EXPECT_TRUE(shown("pleaseMC")) << freePlots;
        EXPECT_TRUE(clip("pleaseMC").isPlaying()) << freePlots;
        EXPECT_TRUE(host->log.has("scene.call_glossyMCs(5,5)")) << freePlots;
        EXPECT_TRUE(host->log.has("scene.close_targetMarker")) << freePlots;
        EXPECT_EQ(commands->getTargetObject(), nullptr) << freePlots;
        EXPECT_TRUE(plot(1).isBlank()) << freePlots;
        EXPECT_TRUE(menu->isPutStandby()) << freePlots;
        if (freePlots) {
            EXPECT_TRUE(host->notices.empty());
        } else {
            ASSERT_EQ(host->notices.size(), 1u);
            EXPECT_EQ(host->notices[0].text, RoomPanel::kNoPlace);
            EXPECT_EQ(host->notices[0].frame, 0);
            EXPECT_TRUE(host->log.has("scene.call_notice"));
        }
    }
}

TEST_F(RoomBuilding, ASecondLitPlotMovesTheBoxToIt) {
    ASSERT_TRUE(tapPlot(1));
    boxOpened();
    ASSERT_TRUE(tapPlot(2));
    // Moving the box hides the buttons again, so the animation has to run a second time before Yes
    // can be tapped.
    EXPECT_FALSE(shown("checkBox.yes_btn"));
    boxOpened();
    ASSERT_TRUE(runtime.tap(art("checkBox.yes_btn")));
    EXPECT_TRUE(plot(1).isBlank());
    EXPECT_EQ(plot(2).getMyClass(), "Toilet");
}

// The build goes only into the free plot the box was opened for, while it is
// still the one selected.
TEST_F(RoomBuilding, YesRefusesAPlotOtherThanTheBoxsOwn) {
    struct Case {
        const char* what;
        // Plot number counted from 1; 0 stands for no selection.
        size_t selected;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"another plot selected behind the box", 2, [] {}},
        {"the locked plot selected behind the box", 3, [] {}},
        {"the box's plot built meanwhile", 1, [this] { plot(1).exChangeObject("Room", 1); }},
        {"no plot selected", 0, [] {}},
    };
    for (const Case& c : cases) {
        // One case builds on plot 1, so it is emptied before each round; otherwise the box would
        // not open for it.
        plots[0]->exChangeObject("Blank", 1);
        ASSERT_TRUE(tapPlot(1)) << c.what;
        boxOpened();
        commands->target = c.selected ? &plot(c.selected) : nullptr;
        c.change();
        quiet();
        // Taken after the case's change, since building on the plot may itself save. Only a save
        // caused by Yes would then raise the count.
        const int32_t saves = slots.saves;
        ASSERT_TRUE(runtime.tap(art("checkBox.yes_btn"))) << c.what;
        EXPECT_TRUE(heard("cancelSound")) << c.what;
        EXPECT_EQ(slots.saves, saves) << c.what;
        EXPECT_EQ(save->money(), kToiletCost) << c.what;
        EXPECT_FALSE(host->log.has("scene.buildingSmork")) << c.what;
        EXPECT_NE(plot(2).getMyClass(), "Toilet") << c.what;
        EXPECT_TRUE(plot(3).isBlank()) << c.what;
        // A refused Yes leaves the box open, so No closes it before the next round.
        ASSERT_TRUE(runtime.tap(art("checkBox.no_btn"))) << c.what;
    }
}

TEST_F(RoomBuilding, TheBoxOpensOnlyForAFreePlotWhileARoomWaits) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        size_t plot;
    };
    // The cases build on each other, as nothing is reset between them. Plot 1 stays built after
    // the second, so the last two use plot 2, which is still free: there the refusal comes from
    // the menu's state and not from the plot.
    const std::vector<Case> cases = {
        {"a locked plot", [] {}, 3},
        {"a built plot", [this] { plot(1).exChangeObject("Room", 1); }, 1},
        {"the room's detail closed", [this] { tap("roomsMC.item2"); }, 2},
        {"another mode", [this] { open(&BuildMenu::toShujinMode); }, 2},
    };
    for (const Case& c : cases) {
        c.setUp();
        quiet();
        EXPECT_FALSE(tapPlot(c.plot)) << c.what;
        EXPECT_FALSE(shown("checkBox")) << c.what;
        EXPECT_FALSE(heard("openSound")) << c.what;
    }
}

}  // namespace
}  // namespace zelko::testing
