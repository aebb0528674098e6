#include <gtest/gtest.h>

#include <cmath>

#include "data/tables/tables.h"
#include "header_fixture.h"
#include "scene/clock/time_keeper.h"

namespace zelko::testing {
namespace {

TEST(HeaderStressBand, BandsAreTestedFromTheTop) {
    struct Case {
        int32_t stress;
        int32_t band;
        uint32_t colour;
    };
    // The values sit on both sides of each threshold (150, 100, 70 and 30), and the far ends show
    // that the top and bottom bands are open: 9999 is still band 5 and -9999 still band 1.
    for (Case c : {Case{9999, 5, 0xFF0000}, Case{150, 5, 0xFF0000}, Case{149, 4, 0xFF9900}, Case{100, 4, 0xFF9900},
                   Case{99, 3, 0xFFFF00}, Case{70, 3, 0xFFFF00}, Case{69, 2, 0x33FF33}, Case{30, 2, 0x33FF33},
                   Case{29, 1, 0x33FFCC}, Case{0, 1, 0x33FFCC}, Case{-1, 1, 0x33FFCC}, Case{-9999, 1, 0x33FFCC}}) {
        EXPECT_EQ(HeaderBar::stressBand(c.stress), c.band) << c.stress;
        EXPECT_EQ(Tables::getWarnningColor(HeaderBar::stressBand(c.stress)), c.colour) << c.stress;
    }
}

// The colour the stress base is drawn in.
class HeaderDisplay : public HeaderTest {
protected:
    // An empty field gives 0xFFFFFFFF, which no 24-bit warning colour equals, so missing text
    // fails the colour checks.
    uint32_t stressColour() {
        const auto& runs = field("stressMC.fumanMC.in_txt").runs();
        return runs.empty() ? 0xFFFFFFFF : runs.front().format.color;
    }
};

// The set-up draws every text from the saved state.
TEST_F(HeaderDisplay, SetUpShowsTheSavedState) {
    // The values are set before open(), so the set-up itself must read them; no later notice could
    // fill them in. Level 7 ranks at 150000 - 1500 x 7 = 139500, and stress 40 falls in the 30 to
    // 69 band.
    SAVEDATA& s = loaded();
    s.setDays(1234);
    s.setMyLv(7);
    s.setPrisoner(3, 5);  // 5 places, stress 40
    open();
    EXPECT_EQ(text("inUseMC.useMCin.use_txt"), "5");
    EXPECT_EQ(text("inMaxMC.maxMCin.max_txt"), std::to_string(s.getMaxCapacity()));
    EXPECT_EQ(text("day_txt"), "1,234");
    EXPECT_EQ(text("stressMC.fumanMC.in_txt"), "40");
    EXPECT_EQ(stressColour(), 0x33FF33u);
    EXPECT_EQ(text("rankingMC.ranking_txt"), "139,500位");
    EXPECT_EQ(text("levelMC.lv_txt"), "Lv.7");
    EXPECT_FALSE(shown("cautionMC"));
    EXPECT_FALSE(shown("capacityEffect"));
    EXPECT_FALSE(shown("deadMC"));
    EXPECT_FALSE(shown("jailBreakMC"));
    EXPECT_EQ(runtime.label("_header.art.setting_btn"), "offFrame");
    EXPECT_EQ(runtime.label("_header.art.clockMC.quick_btn"), "defaultFrame");
}

// Every notice of the game state redraws the bar: counts, stress with its colour, ranking.
TEST_F(HeaderDisplay, NoticesOfTheGameStateKeepTheTextsCurrent) {
    open();
    SAVEDATA& s = state();
    s.setPrisoner(3, 20);  // stress 160
    EXPECT_EQ(text("inUseMC.useMCin.use_txt"), "20");
    EXPECT_EQ(text("stressMC.fumanMC.in_txt"), "160");
    EXPECT_EQ(stressColour(), 0xFF0000u);
    s.setKanshu(1, 2);  // 40 taken off
    EXPECT_EQ(text("stressMC.fumanMC.in_txt"), "120");
    EXPECT_EQ(stressColour(), 0xFF9900u);
    // The total is 120 - 180 = -60. The number is not clamped at zero, and its colour is that of
    // the lowest band.
    s.setKanshu(2, 3);  // 180 more: below zero, written as it is
    EXPECT_EQ(text("stressMC.fumanMC.in_txt"), "-60");
    EXPECT_EQ(stressColour(), 0x33FFCCu);

    s.setMyLv(99);
    s.setDays(5);
    s.setSkillLv(1, 1);  // 5 more places
    // Level 99 gives 150000 - 148500 = 1500.
    EXPECT_EQ(text("rankingMC.ranking_txt"), "1,500位");
    EXPECT_EQ(text("day_txt"), "5");
    EXPECT_EQ(text("inMaxMC.maxMCin.max_txt"), std::to_string(s.getMaxCapacity()));
}

TEST_F(HeaderTest, TheRiotPercentageIsShownUpTo999) {
    open();
    StressMC& meter = bar->stressMC();
    struct Case {
        int32_t value;
        const char* shown;
    };
    for (Case c : {Case{1, "1%"}, Case{90, "90%"}, Case{999, "999%"}, Case{1000, "999%"}, Case{5090, "999%"}}) {
        // The value is handed straight to the meter, so only its own cap is tested, apart from the
        // calculation in setBoudouPer().
        meter.setStress(c.value);
        EXPECT_EQ(text("stressMC.per_txt"), c.shown) << c.value;
    }
    EXPECT_EQ(StressMC::stress_limit, 999);
}

// Stress 40 from five prisoners of kind 3: ceil(40 / 5) = 8 before the day's plan.
TEST_F(HeaderTest, TheRiotPercentageTakesTheDaysFoodAndWork) {
    loaded().setPrisoner(3, 5);
    open();
    struct Case {
        const char* name;
        int32_t food, work;
        bool overflow;
        const char* shown;
    };
    // The results fit a sum whose fractions are cut toward zero addend by addend: bread and
    // factory give 8 - 3 + 6 = 11, set meal and laundry 8 + 5 + 2 = 15, where the unrounded 16.4
    // would show 16. Without work 1 is added, so the night shows 9, and being over capacity adds
    // another 30 for 39.
    const Case cases[] = {
        {"night: no food, work multiplier 1", 0, 0, false, "9%"},
        {"bread -3.7 and the factory 6.8", 1, 3, false, "11%"},
        {"set meal 5.9 and the laundry 2.5", 2, 1, false, "15%"},
        {"sewing 3, no food", 0, 2, false, "11%"},
        {"over capacity", 0, 0, true, "39%"},
        {"a feast of 5000", 4, 0, false, "999%"},
    };
    for (const Case& c : cases) {
        host->food = c.food;
        host->work = c.work;
        host->overflow = c.overflow;
        bar->setBoudouPer();
        EXPECT_EQ(text("stressMC.per_txt"), c.shown) << c.name;
    }
    // The work's rank is the facility's.
    state().setUniqueLv("Laundry", 2);
    // Rank 2 raises the laundry's value from 2.5 to 4, so 8 + 4 = 12.
    host->food = 0;
    host->work = 1;
    bar->setBoudouPer();
    EXPECT_EQ(text("stressMC.per_txt"), "12%");
}

// Kind 3 takes one place each.
TEST_F(HeaderTest, TheCautionBlinksWhileOverCapacityAndNoRiotRuns) {
    open();
    SAVEDATA& s = state();
    const int32_t full = s.getMaxCapacity();
    // Exactly full is not over capacity; the caution starts with one prisoner more.
    s.setPrisoner(3, full);
    EXPECT_FALSE(shown("cautionMC"));
    s.setPrisoner(3, full + 1);
    EXPECT_TRUE(shown("cautionMC"));
    EXPECT_TRUE(clip("cautionMC").isPlaying());

    // Setting the flag notifies nobody, so overCheck() has to be called for the bar to look at it.
    // A riot hides the caution although the prison is still over capacity.
    host->panic = true;
    bar->overCheck();
    EXPECT_FALSE(shown("cautionMC"));
    EXPECT_FALSE(clip("cautionMC").isPlaying());
    host->panic = false;
    bar->overCheck();
    EXPECT_TRUE(shown("cautionMC"));
    EXPECT_TRUE(clip("cautionMC").isPlaying());

    s.setPrisoner(3, full);
    EXPECT_FALSE(shown("cautionMC"));
}

TEST_F(HeaderTest, TheCapacityEffectPlaysOnlyWhenTheCapacityInUseChangesAfterTheFirstNotice) {
    open();
    SAVEDATA& s = state();
    s.setPrisoner(3, 4);  // the first notice: never
    EXPECT_FALSE(shown("capacityEffect"));
    // The first notice only records 4 as the value that later notices are compared with.
    EXPECT_EQ(bar->beforeUseCapacity(), 4);
    // A change of guards also sends a notice, but the capacity in use stays at 4, so the effect
    // must not start.
    s.setKanshu(1, 1);  // no change
    EXPECT_FALSE(shown("capacityEffect"));
    s.setPrisoner(3, 6);
    EXPECT_TRUE(shown("capacityEffect"));
    EXPECT_EQ(clip("capacityEffect").currentFrame(), 1);
    EXPECT_TRUE(clip("capacityEffect").isPlaying());
    // It ends itself.
    runtime.stepFrames(clip("capacityEffect").totalFrames());
    EXPECT_FALSE(shown("capacityEffect"));
    EXPECT_FALSE(clip("capacityEffect").isPlaying());
}

TEST_F(HeaderTest, StatusPreviewsShowNothingAndTheStopRestsTheCapacityTexts) {
    open();
    // Both clips are set playing away from frame 1, so that the stop has something to undo.
    clip("inUseMC").gotoAndPlay(4);
    clip("inMaxMC").gotoAndPlay(6);
    const std::string before = text("inUseMC.useMCin.use_txt");
    bar->call_statusManager(MastaObjectData(50, "Capacity"));
    EXPECT_EQ(text("inUseMC.useMCin.use_txt"), before);
    bar->statusManager_stop();
    EXPECT_EQ(clip("inUseMC").currentFrame(), 1);
    EXPECT_FALSE(clip("inUseMC").isPlaying());
    EXPECT_EQ(clip("inMaxMC").currentFrame(), 1);
    EXPECT_FALSE(clip("inMaxMC").isPlaying());
}

// The clock shows what the game clock's minutes tell it; the day start tells it nothing.
TEST_F(HeaderTest, TheClockFaceFollowsTheGameClocksMinutes) {
    open();
    TimeKeeper keeper(*host);
    keeper.addMirror(*bar);
    keeper.quickModeUpdate(true);
    keeper.day_start();
    EXPECT_EQ(text("clockMC.scheduleMC.timer_txt"), "7:30");  // as authored
    // Where a hand points on the dial, clockwise from twelve, as the drawn transform shows it.
    const auto onDial = [&](const char* hand) {
        // Read from the matrix because rotation keeps full turns, while the drawn angle does not.
        // atan2 gives -180 to 180, so negative angles are moved up by 360: -6 becomes 354.
        const rt::Matrix m = runtime.find(std::string("_header.art.clockMC.") + hand)->localMatrix();
        const double deg = std::atan2(m.b, m.a) * 180 / 3.14159265358979323846;
        return deg < 0 ? deg + 360 : deg;
    };
    struct Case {
        int32_t hour, minute;
        const char* shown;
        double hourHand, minuteHand;
        double hourOnDial;
    };
    // Past noon the hour hand turns on beyond a full circle: 13:30 is 405 degrees, drawn at 45.
    const Case cases[] = {{7, 31, "7:31", 225.5, 186, 225.5},   {9, 5, "9:05", 272.5, 30, 272.5},
                          {12, 5, "12:05", 362.5, 30, 2.5},     {13, 30, "13:30", 405, 180, 45},
                          {16, 59, "16:59", 509.5, 354, 149.5}};
    for (const Case& c : cases) {
        // The bound makes a clock that misses the wanted time fail the checks below instead of
        // looping forever.
        for (int i = 0; i < 100000 && !(keeper.getHour() == c.hour && keeper.getMinute() == c.minute); ++i)
            keeper.main_loop(rt::Event(rt::kEnterFrame));
        EXPECT_EQ(text("clockMC.scheduleMC.timer_txt"), c.shown);
        EXPECT_DOUBLE_EQ(runtime.find("_header.art.clockMC.s_needle")->rotation, c.hourHand) << c.shown;
        EXPECT_DOUBLE_EQ(runtime.find("_header.art.clockMC.l_needle")->rotation, c.minuteHand) << c.shown;
        EXPECT_NEAR(onDial("s_needle"), c.hourOnDial, 1e-9) << c.shown;
        EXPECT_NEAR(onDial("l_needle"), c.minuteHand, 1e-9) << c.shown;
    }
    keeper.night_start();
    EXPECT_EQ(text("clockMC.scheduleMC.timer_txt"), "17:00");
    EXPECT_DOUBLE_EQ(runtime.find("_header.art.clockMC.s_needle")->rotation, 510);
    EXPECT_DOUBLE_EQ(runtime.find("_header.art.clockMC.l_needle")->rotation, 0);
    keeper.deleteMirror(*bar);
    keeper._remove();
}

TEST_F(HeaderTest, TheClockIsShownByDayOnly) {
    open();
    // True means night. The bar is not called directly; it hears the change through the host.
    host->dayOrNight(true);
    EXPECT_FALSE(shown("clockMC"));
    host->dayOrNight(false);
    EXPECT_TRUE(shown("clockMC"));
}

TEST_F(HeaderTest, BannersPlayFromTheirFirstFrameAndReplaceEachOther) {
    open();
    bar->viewDoom();
    EXPECT_TRUE(shown("deadMC"));
    EXPECT_EQ(clip("deadMC").currentFrame(), 1);
    runtime.stepFrames(20);
    bar->viewEscape();
    EXPECT_FALSE(shown("deadMC"));
    EXPECT_FALSE(clip("deadMC").isPlaying());
    EXPECT_TRUE(shown("jailBreakMC"));
    EXPECT_EQ(clip("jailBreakMC").currentFrame(), 1);
    runtime.stepFrames(30);
    bar->viewEscape();  // again: from frame 1
    EXPECT_EQ(clip("jailBreakMC").currentFrame(), 1);
    // From frame 1, 58 steps reach frame 59, the last one shown. Had the second viewEscape() not
    // restarted the clip, the 30 steps before it would already have ended the banner.
    runtime.stepFrames(58);
    EXPECT_TRUE(shown("jailBreakMC"));
    runtime.stepFrames(1);  // frame 60
    EXPECT_FALSE(shown("jailBreakMC"));
    EXPECT_FALSE(clip("jailBreakMC").isPlaying());
    bar->viewDoom();
    runtime.stepFrames(30);
    bar->viewDoom();
    runtime.stepFrames(59);
    EXPECT_FALSE(shown("deadMC"));
    EXPECT_FALSE(shown("jailBreakMC"));
}

}  // namespace
}  // namespace zelko::testing
