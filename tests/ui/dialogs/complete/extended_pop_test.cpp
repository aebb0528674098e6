/*
 * Drives a real `ExtendedPop` and reads the result from the texts, colours and pictures on the
 * display tree and from the order of the logged service calls. A test usually goes through
 * `build`, which names the room in the stub slot, hands the slot and the before and after values
 * to the dialog and runs it. Opening and closing depend on time, so those tests then step frames
 * or milliseconds and compare the log with an exact list. The parameterised suites vary one value
 * at a time and hold the others level. The percentage rounding is also tested alone, with no
 * stage.
 */
#include "ui/dialogs/complete/extended_pop.h"

#include <gtest/gtest.h>

#include "app/assets/bit_map_masta.h"
#include "complete_fixture.h"
#include "field/template/slot_holder.h"
#include "platform/base/game_error.h"
#include "platform/display/bitmap.h"

namespace zelko::testing {
namespace {

// A build slot that holds a room of one class (or nothing: "Blank").
class StubSlot final : public SlotHolder {
public:
    explicit StubSlot(std::string c) : myClass(std::move(c)) {}
    void setMyField(FieldTemplete&) override {}
    void _init(Main*, GameScene*) override {}
    void effectInit() override {}
    void setMyFieldSheet(FieldSheet&) override {}
    void setSlotData(std::shared_ptr<SlotData>) override {}
    std::string getMyClass() const override { return myClass; }
    // Derived from the same string that `getMyClass` returns, so assigning `myClass` is enough to
    // turn the empty slot into a room and the two answers cannot disagree.
    bool isBlank() const override { return myClass == "Blank"; }
    bool isUnlocked() const override { return true; }
    void call_glossy() override {}
    void view_rope() override {}
    void stop_glossy() override {}
    void vanish_rope() override {}
    std::string myClass;
};

// Keeps one slot per test and gives the dialog its address. The slot starts as "Blank", so a test
// that sets it as the target without calling `build` runs the dialog on an empty slot.
class ExtendedTest : public AdDialogTest<ExtendedPop> {
protected:
    // Builds a room of class `c` with the given before and after values and runs the dialog.
    void build(const std::string& c, int32_t cap0 = 1500, double boost0 = 0.10, int32_t stress0 = 20, int32_t cap1 = 2500,
               double boost1 = 0.15, int32_t stress1 = 20) {
        // The room is named before the dialog gets the slot and runs, so whenever the dialog asks
        // for the class it finds the room and not "Blank".
        slot.myClass = c;
        dialog->setMyTarget(&slot);
        // The three old values come first, then the three new ones. Boosts are fractions, so 0.10
        // stands for 10 %, while capacity and stress are whole numbers.
        dialog->setEffectiveStatus(cap0, boost0, stress0, cap1, boost1, stress1);
        dialog->run();
    }
    StubSlot slot{"Blank"};
};

// A slot found empty when the smoke ends (demolished or smashed), or no slot: nothing shows, no
// sound, no ad, and the scene still gets the hand-back and then the close.
TEST_F(ExtendedTest, AnEmptySlotOrNoneHandsBackAtOnceUnseen) {
    for (bool withSlot : {true, false}) {
        // The same dialog runs twice. Without this the second round's list would also hold the
        // first round's three calls and the exact comparison below would fail.
        log.clear();
        quiet();
        if (withSlot) dialog->setMyTarget(&slot);
        else dialog->setMyTarget(static_cast<const SlotHolder*>(nullptr));
        dialog->run();
        EXPECT_FALSE(dialog->visible);
        EXPECT_FALSE(heard("buildCompSound"));
        // Comparing the whole list checks the order and also that nothing else was called. The ad
        // is stopped even though this path never started one.
        EXPECT_EQ(log.calls, (std::vector<std::string>{"ad._stop", "threadEnd", "notify_extendedClose"}));
    }
}

TEST_F(ExtendedTest, ShowsTheRoomCentredWithItsPictureNameAndEffect) {
    build("Toilet");
    EXPECT_TRUE(heard("buildCompSound"));
    EXPECT_TRUE(dialog->visible);
    EXPECT_EQ(dialog->x, 320);
    EXPECT_EQ(dialog->y, 480);
    EXPECT_EQ(host->ad.location, marker());
    EXPECT_EQ(text("_container.name_txt"), "トイレ");
    // The two effects are parted by a carriage return, not a newline.
    EXPECT_EQ(text("_container.effect_txt"), "収入+3%\rストレス+1");

    auto& holder = static_cast<rt::Container&>(node("_container.imgContainer"));
    // Stops the test here if the holder is empty, since the next line takes child 0 without a
    // check.
    ASSERT_EQ(holder.numChildren(), 1);
    auto& picture = static_cast<rt::Bitmap&>(*holder.getChildAt(0));
    ASSERT_NE(picture.bitmapData(), nullptr);
    EXPECT_EQ(picture.bitmapData(), BitMapMasta::getInstance().getMyImage("Toilet", 1));
    // A bitmap is placed by its top left corner, so minus half its size puts its middle on the
    // holder's origin: a width of 75 gives x = -37.5. Dividing by 2.0 keeps that half pixel.
    EXPECT_DOUBLE_EQ(picture.x, -picture.bitmapData()->width() / 2.0);
    EXPECT_DOUBLE_EQ(picture.y, -picture.bitmapData()->height() / 2.0);
}

TEST_F(ExtendedTest, CapacityIsShownWithCommas) {
    build("Room", 1950, 0, 0, 3000, 0, 4);
    // The gain is the difference of the two capacities: 3000 - 1950 = 1050.
    EXPECT_EQ(text("_container.addCapacity_txt"), "+1,050");
    EXPECT_EQ(text("_container.beforeCapacity_txt"), "1,950");
    EXPECT_EQ(text("_container.nowCapacity_txt"), "3,000");
}

struct BoostCase {
    const char* name;
    const char* room;
    double before, after;
    const char* gain;
    const char* shownBefore;
    const char* shownAfter;
    uint32_t color;
};

class ExtendedBoost : public ExtendedTest, public ::testing::WithParamInterface<BoostCase> {};

// Percentages are exact in decimal: 10 % to 15 % gains 5, not 4.
TEST_P(ExtendedBoost, ShowsTheIncomeBonusGainOnlyForBoostRooms) {
    const BoostCase& c = GetParam();
    // Capacity and stress are the same before and after, so the boost is the one value that
    // changes.
    build(c.room, 100, c.before, 10, 100, c.after, 10);
    EXPECT_EQ(text("_container.add_boost_txt"), c.gain);
    EXPECT_EQ(text("_container.beforeBoost_txt"), c.shownBefore);
    EXPECT_EQ(text("_container.nowBoost_txt"), c.shownAfter);
    // The colour compares the before and after values and does not follow the gain text. In the
    // NoBoostMerit case a "Room" gains "+0%", yet 10 % to 15 % is still shown in the plus colour.
    EXPECT_EQ(color("_container.nowBoost_txt"), c.color);
}

// In binary, 0.29 * 100 comes out just under 29, so plain truncation would show 28; ExactDecimals
// catches that. Lower shows that a loss is not written as a negative gain: 12 % to 5 % reads
// "+0%", and the drop shows in the colour alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedBoost,
    ::testing::Values(BoostCase{"BoostRoom", "Toilet", 0.10, 0.15, "+5%", "10%", "15%", ExtendedPop::PLUS_COLOR},
                      BoostCase{"ExactDecimals", "Study", 0.29, 0.58, "+29%", "29%", "58%", ExtendedPop::PLUS_COLOR},
                      BoostCase{"NoBoostMerit", "Room", 0.10, 0.15, "+0%", "10%", "15%", ExtendedPop::PLUS_COLOR},
                      BoostCase{"Unchanged", "Goraku", 0.07, 0.07, "+0%", "7%", "7%", ExtendedPop::SAME_COLOR},
                      BoostCase{"Lower", "Goraku", 0.12, 0.05, "+0%", "12%", "5%", ExtendedPop::MINUS_COLOR}),
    [](const auto& info) { return info.param.name; });

// `change` is written out for each case and not computed from `before` and `after`, because the
// two can differ: BaseUnchanged stays at 0 but expects "-2".
struct StressCase {
    const char* name;
    const char* room;
    int32_t before, after;
    const char* change;
    uint32_t changeColor;
    uint32_t baseColor;
};

class ExtendedStress : public ExtendedTest, public ::testing::WithParamInterface<StressCase> {};

// The change is the room's own stress at rank 1; the new base is green when it fell.
TEST_P(ExtendedStress, ShowsTheRoomsOwnStressAndColoursTheNewBase) {
    const StressCase& c = GetParam();
    build(c.room, 100, 0, c.before, 100, 0, c.after);
    EXPECT_EQ(text("_container.add_stress_txt"), c.change);
    EXPECT_EQ(color("_container.add_stress_txt"), c.changeColor);
    EXPECT_EQ(text("_container.beforeStress_txt"), std::to_string(c.before));
    EXPECT_EQ(text("_container.nowStress_txt"), std::to_string(c.after));
    // The sense is the reverse of the boost colours: stress rising from 20 to 24 takes the minus
    // colour, falling from 40 to 10 takes the plus colour, and 0 to 0 the neutral one.
    EXPECT_EQ(color("_container.nowStress_txt"), c.baseColor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedStress,
    ::testing::Values(StressCase{"Raises", "Room", 20, 24, "+4", ExtendedPop::DEMERIT_COLOR, ExtendedPop::MINUS_COLOR},
                      StressCase{"Lowers", "Goraku", 40, 10, "-30", ExtendedPop::MERIT_COLOR, ExtendedPop::PLUS_COLOR},
                      StressCase{"BaseUnchanged", "Study", 0, 0, "-2", ExtendedPop::MERIT_COLOR, ExtendedPop::SAME_COLOR}),
    [](const auto& info) { return info.param.name; });

struct PercentCase {
    double fraction;
    int32_t percent;
};

// The cut goes down, not toward zero: 12.5 % gives 12, but -0.5 % gives -1. Differences are
// included because 0.15 - 0.10 is slightly less than 0.05 in binary and must still give 5.
TEST(ExtendedPercent, FloorsExactDecimals) {
    for (const PercentCase& c : {PercentCase{0.15 - 0.10, 5}, PercentCase{0.29, 29}, PercentCase{0.58 - 0.29, 29},
                                 PercentCase{0.125, 12}, PercentCase{0, 0}, PercentCase{-0.005, -1}})
        EXPECT_EQ(ExtendedPop::percentFloor(c.fraction), c.percent) << c.fraction;
}

struct CloseCase {
    const char* name;
    bool adReady;
    double closeY;
};

class ExtendedClose : public ExtendedTest, public ::testing::WithParamInterface<CloseCase> {};

// On the 9th frame the close button shows where web ads leave room; it stops the slot, fades
// out for a second (taps ignored), hands back and then tells the scene.
TEST_P(ExtendedClose, OpensOnTheNinthFrameAndClosesAfterASecondsFade) {
    const CloseCase& c = GetParam();
    // Set before `build`, which already runs the dialog, so the answer on web ads is in place
    // whenever the dialog asks for it.
    host->ad.ready = c.adReady;
    build("Room");
    EXPECT_FALSE(shown("close_btn"));
    EXPECT_FALSE(shown("_rect"));
    untilOpen();
    EXPECT_EQ(frame(), 9);
    EXPECT_TRUE(shown("close_btn"));
    EXPECT_EQ(node("close_btn").y, c.closeY);
    EXPECT_EQ(shown("_waku"), c.adReady);
    EXPECT_EQ(host->ad.started, c.adReady);

    // Drops the calls made while opening, so the lists below start at the first tap.
    log.clear();
    ASSERT_TRUE(tapClose());
    runtime->advanceMs(600);
    // The tap lands on the button, 600 ms into the fade, but must not start it again. A restarted
    // fade would end at 1600 ms, and the dialog would still be visible at the last check, 1100 ms
    // after the first tap.
    ASSERT_TRUE(tapClose());
    runtime->advanceMs(300);
    EXPECT_EQ(log.calls, std::vector<std::string>{"ad._stop"});
    runtime->advanceMs(200);
    EXPECT_FALSE(dialog->visible);
    // The first stop belongs to the tap, the second to the hand-back, whose three calls are the
    // same as for an empty slot.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"ad._stop", "ad._stop", "threadEnd", "notify_extendedClose"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendedClose,
                         ::testing::Values(CloseCase{"WebAds", true, 258.1}, CloseCase{"NoWebAds", false, 86}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ExtendedTest, AnotherPopupInFrontShutsItDownWithoutHandingBack) {
    build("Room");
    // Putting no popup in front is enough: the dialog closes because it is no longer the front
    // one, whatever took its place.
    host->front(nullptr);
    EXPECT_FALSE(dialog->visible);
    // Twelve frames go past the ninth, where the dialog would have opened and started the ad, so
    // an opening still under way would show up here.
    runtime->stepFrames(12);
    EXPECT_EQ(log.count("threadEnd"), 0);
    EXPECT_EQ(log.count("notify_extendedClose"), 0);
    EXPECT_FALSE(host->ad.started);
}

}  // namespace
}  // namespace zelko::testing
