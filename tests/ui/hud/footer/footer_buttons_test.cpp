#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "footer_fixture.h"
#include "support/fakes/hud/fake_menu_host.h"
#include "support/fakes/hud/fake_status.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

const std::string kNotice = std::string("setNotice ") + FooterBar::kNightOnly + " 20";

class FooterButtons : public FooterTest {
protected:
    AskedTutorial tutorial;

    // Taps a control of the bar; what the scene heard and whether the effect played.
    Calls tapped(const std::string& path, const char* effect, bool& played) {
        host->calls.clear();
        quiet();
        EXPECT_TRUE(tap(path)) << path;
        played = heard(effect);
        return host->calls;
    }
    Calls tapped(const std::string& path) {
        bool played = false;
        return tapped(path, "cancelSound", played);
    }
    // The overlay up and pointing at another control than the bar's.
    void tutorialElsewhere() {
        tutorial.visible = true;
        tutorial.target = &tutorial;
        host->tutorial = &tutorial;
    }
    bool dark(const char* path) { return clip(path).colorTransform.redMultiplier == FooterBar::kDark; }
};

// By day both people buttons are drawn dark and answer with the notice and the cancel
// sound; at night they open their menus. A pause or the overlay pointing elsewhere keeps
// them silent.
TEST_F(FooterButtons, ThePeopleButtonsWorkAtNightOnly) {
    struct Case {
        const char* name;
        bool night, paused, tutorialElsewhere;
        bool notice;
        bool opens;
    };
    const Case cases[] = {
        {"night", true, false, false, false, true},
        {"day", false, false, false, true, false},
        {"night, paused", true, true, false, false, false},
        {"day, paused", false, true, false, false, false},
        {"night, tutorial elsewhere", true, false, true, false, false},
    };
    struct Button {
        const char* path;
        const char* call;
    };
    for (Button b : {Button{"shujin_btn", "call_shujinMenu"}, Button{"kanshu_btn", "call_kanshuMenu"}}) {
        for (const Case& c : cases) {
            tutorial.visible = false;
            if (bar) {
                bar->_remove();
                bar->removeFromParent();
            }
            open(c.night);
            host->paused = c.paused;
            if (c.tutorialElsewhere) tutorialElsewhere();
            EXPECT_EQ(dark(b.path), !c.night) << b.path << ", " << c.name;
            bool cancelled = false;
            const Calls calls = tapped(b.path, "cancelSound", cancelled);
            Calls expected;
            if (c.notice) expected = {kNotice, "call_notice"};
            if (c.opens) expected = {b.call};
            EXPECT_EQ(calls, expected) << b.path << ", " << c.name;
            EXPECT_EQ(cancelled, c.notice) << b.path << ", " << c.name;
        }
    }
}

// By day the guard button answers with the notice before it asks the overlay; the prisoner
// button asks the overlay first.
TEST_F(FooterButtons, ByDayTheNoticeComesBeforeTheTutorialOnlyForTheGuardButton) {
    open(false);
    tutorialElsewhere();
    EXPECT_EQ(tapped("shujin_btn"), Calls{});
    EXPECT_EQ(tapped("kanshu_btn"), (Calls{kNotice, "call_notice"}));
    // The overlay pointing at the button lets it through.
    tutorial.target = &clip("shujin_btn");
    host->night = true;
    EXPECT_EQ(tapped("shujin_btn"), Calls{"call_shujinMenu"});
}

// The guard button follows the mode of the bar's last refresh, the prisoner button the scene.
TEST_F(FooterButtons, TheGuardButtonGoesByTheModeOfTheLastRefresh) {
    open(true);
    host->night = false;  // the day has started, the bar not yet told
    EXPECT_EQ(tapped("shujin_btn"), (Calls{kNotice, "call_notice"}));
    EXPECT_EQ(tapped("kanshu_btn"), Calls{"call_kanshuMenu"});
    host->dayOrNight(false);
    EXPECT_FALSE(bar->isNightMode());
    EXPECT_EQ(tapped("kanshu_btn"), (Calls{kNotice, "call_notice"}));
}

// Day: the third button opens training with the bar's own pause, and closes it again with
// the pause released; the lamp is lit exactly while the menu is in front in that mode.
TEST_F(FooterButtons, ByDayTheThirdButtonOpensAndClosesTrainingWithItsOwnPause) {
    open(false);
    EXPECT_EQ(label("btn1"), "skillFrame");
    EXPECT_EQ(label("btn1._in"), "offFrame");
    EXPECT_EQ(tapped("btn1"), (Calls{"pauseON", "call_skillMenu"}));
    EXPECT_TRUE(bar->isExtraPause());
    EXPECT_TRUE(host->paused);
    EXPECT_TRUE(menu.isSkillMode());
    EXPECT_EQ(host->getStatus(), &menu);
    EXPECT_EQ(label("btn1._in"), "onFrame");

    EXPECT_EQ(tapped("btn1"), (Calls{"pauseOFF", "call_skillMenu"}));
    EXPECT_FALSE(bar->isExtraPause());
    EXPECT_FALSE(host->paused);
    EXPECT_EQ(host->getStatus(), nullptr);
    EXPECT_EQ(label("btn1._in"), "offFrame");
}

// Day: a busy scene, the overlay pointing elsewhere, a moving backdrop and a pause of
// another origin each leave the third button silent.
TEST_F(FooterButtons, ByDayTheThirdButtonRefusesSilently) {
    struct Case {
        const char* name;
        bool busy, tutorialElsewhere, moving, paused;
    };
    for (Case c : {Case{"busy", true, false, false, false}, Case{"tutorial", false, true, false, false},
                   Case{"backdrop moving", false, false, true, false}, Case{"other pause", false, false, false, true}}) {
        tutorial.visible = false;
        if (bar) {
            bar->_remove();
            bar->removeFromParent();
        }
        open(false);
        host->busy = c.busy;
        host->backdropMoving = c.moving;
        host->paused = c.paused;
        if (c.tutorialElsewhere) tutorialElsewhere();
        EXPECT_EQ(tapped("btn1"), Calls{}) << c.name;
        EXPECT_FALSE(bar->isExtraPause()) << c.name;
        EXPECT_EQ(host->paused, c.paused) << c.name;
    }
}

// While the training menu closes, a press is ignored and the bar's pause holds.
TEST_F(FooterButtons, APressWhileTheBackdropMovesKeepsTheBarsPause) {
    open(false);
    tapped("btn1");
    host->backdropMoving = true;
    EXPECT_EQ(tapped("btn1"), Calls{});
    EXPECT_TRUE(bar->isExtraPause());
    host->backdropMoving = false;
    EXPECT_EQ(tapped("btn1"), (Calls{"pauseOFF", "call_skillMenu"}));
}

// Night: the third button opens room building without a pause and closes it again.
TEST_F(FooterButtons, AtNightTheThirdButtonOpensRoomBuilding) {
    open(true);
    EXPECT_EQ(label("btn1"), "extendFrame");
    EXPECT_EQ(tapped("btn1"), Calls{"call_extendMenu"});
    EXPECT_FALSE(host->paused);
    EXPECT_FALSE(bar->isExtraPause());
    EXPECT_TRUE(menu.isExtendMode());
    EXPECT_EQ(label("btn1._in"), "onFrame");
    // A pause does not hold room building back; a busy scene does.
    host->paused = true;
    EXPECT_EQ(tapped("btn1"), Calls{"call_extendMenu"});
    EXPECT_EQ(label("btn1._in"), "offFrame");
    host->busy = true;
    EXPECT_EQ(tapped("btn1"), Calls{});
}

// The lamp is lit only for building and training in front, and goes out as soon as another
// popup takes the front.
TEST_F(FooterButtons, TheLampFollowsTheMenuInFront) {
    open(true);
    tapped("shujin_btn");
    EXPECT_EQ(host->getStatus(), &menu);
    EXPECT_EQ(label("btn1._in"), "offFrame");
    tapped("btn1");
    EXPECT_EQ(label("btn1._in"), "onFrame");
    FakeStatus other(menuLog);
    host->front(&other);
    EXPECT_EQ(label("btn1._in"), "offFrame");
    // The menu in building mode but not in front.
    EXPECT_TRUE(menu.isExtendMode());
    bar->synchroButtons();
    EXPECT_EQ(label("btn1._in"), "offFrame");
}

// Another popup replacing the training menu ends the bar's pause; the menu is not asked for
// again, so it cannot come back in front from inside the switch.
TEST_F(FooterButtons, AnotherPopupInFrontEndsTheBarsPause) {
    open(false);
    tapped("btn1");
    host->calls.clear();
    bar->extraPauseReset();
    EXPECT_EQ(host->calls, Calls{"pauseOFF"});
    EXPECT_FALSE(bar->isExtraPause());
    EXPECT_FALSE(host->paused);

    // Without the bar's pause there is nothing to end.
    host->paused = true;
    host->calls.clear();
    bar->extraPauseReset();
    EXPECT_EQ(host->calls, Calls{});
    EXPECT_TRUE(host->paused);
}

// The bonus widget opens the help card on the bonus unless a chapter clip plays or the
// overlay shows, whatever it points at.
TEST_F(FooterButtons, TheBonusWidgetOpensTheBonusHelp) {
    open(false);
    bool clicked = false;
    EXPECT_EQ(tapped("myBoost.inTxtMC.in_txt", "clickSound", clicked), Calls{"call_help Boost"});
    EXPECT_TRUE(clicked);

    host->chapters = true;
    EXPECT_EQ(tapped("myBoost", "clickSound", clicked), Calls{});
    EXPECT_FALSE(clicked);
    host->chapters = false;
    tutorial.visible = true;
    host->tutorial = &tutorial;
    EXPECT_EQ(tapped("myBoost", "clickSound", clicked), Calls{});
    EXPECT_FALSE(clicked);
    // A paused or busy scene does not matter here.
    tutorial.visible = false;
    host->paused = host->busy = true;
    EXPECT_EQ(tapped("myBoost", "clickSound", clicked), Calls{"call_help Boost"});
}

// After the teardown the controls answer nothing and the scene's lists no longer hold the bar.
TEST_F(FooterButtons, RemovalReleasesTapsAndLists) {
    open(true);
    bar->_remove();
    for (const char* path : {"shujin_btn", "kanshu_btn", "btn1", "myBoost"}) EXPECT_EQ(tapped(path), Calls{}) << path;
    state().setPrisoner(2, 9);
    host->front(nullptr);
    host->dayOrNight(false);
    EXPECT_EQ(text("shujin_txt"), "0000");
    EXPECT_EQ(label("btn1"), "extendFrame");
}

}  // namespace
}  // namespace zelko::testing
