/*
 * Walks the running game from screen to screen and checks the layout at each stop: taps that one
 * control takes from another, and texts that do not fit. The fixture's helpers do the checking,
 * and four tests supply the routes: the night, the day, the title and the guided first night. Each
 * route is one long chain on a single running game, so a step relies on the dialogs, pages and
 * plots that earlier steps left behind. Moving or dropping a tap changes what the later checks
 * look at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/missions/mission_factory.h"
#include "game/tap_overlaps.h"
#include "game/text_fit.h"
#include "game_screen_fixture.h"
#include "platform/sdl/ttf_text_metrics.h"
#include "ui/dialogs/tutorial/tutorial_overlay.h"

namespace zelko::testing {
namespace {

// Every screen a player meets, reached through the real screen by taps where a player would
// tap, with the game's own font: no visible control takes the taps of another, and no text is
// cut by its box or leaves a lone character on its last line.
class GameScreenLayoutTest : public GameScreenTest {
protected:
    // Runs once before the suite's first test, so its tests all measure text with the same font.
    static void SetUpTestSuite() { rt::sdl::TtfTextMetrics::installJapanese(); }
    static void TearDownTestSuite() { rt::TextMetrics::install(nullptr); }

    // The layers tell the overlap search which objects to treat apart; an empty value, as the
    // title uses, makes no exceptions.
    void expectNoOverlaps(const std::string& screen, const TapLayers& layers) {
        const auto found = tapOverlaps(runtime->stage(), runtime->input(), layers);
        EXPECT_TRUE(found.empty()) << "on " << screen << ":\n" << describe(found);
    }
    // Joins the faults into one string, so a single failure lists them all for the screen.
    void expectReadable(const std::string& screen) {
        std::string unreadable;
        for (const std::string& fault : textFaults(runtime->stage())) unreadable += fault + "\n";
        EXPECT_TRUE(unreadable.empty()) << "on " << screen << ":\n" << unreadable;
    }
    // The guide's speech box stands over the screen by design: what it covers does not count,
    // but the control it points at must be clear of it.
    void expectUsable(const std::string& screen) {
        // The field and its background form the first group, and the guide the second.
        expectNoOverlaps(screen, {{runtime->find("main.game.zoomContainer"), runtime->find("main.game._bg")},
                                  {scene->tutorial_pop.get()}});
        const auto& guide = dynamic_cast<const TutorialPop&>(*scene->tutorial_pop);
        // With the guide exempt from the overlap search, its own target needs this separate check.
        // It applies while the guide waits for a tap on a control; a page that awaits a plot is
        // left out, and the target is tested for null before it is dereferenced.
        if (guideShown() && guide.isWaiting() && !guide.awaitsPlot() && guide.pushTarget()) {
            EXPECT_EQ(coveredPoints(runtime->stage(), runtime->input(), *guide.pushTarget()), 0)
                << "on " << screen << " the guide covers the control it points at";
        }
        expectReadable(screen);
    }
    // A tap at the middle of a plot of the field, as drawn.
    void tapPlot(const rt::DisplayObject& plot) {
        // Bounds are taken in stage coordinates because tapAt gets a stage point. A plot drawn at
        // x 100 with width 60 is tapped at x 130.
        const rt::Rect b = plot.getBounds(&runtime->stage());
        runtime->tapAt({b.x + b.width / 2, b.y + b.height / 2});
        runtime->stepFrames(40);
    }
    // Ends whatever dialog is in front without tapping its close button, then gives the screen 30
    // frames to settle. With nothing in front it just waits.
    void closeFront() {
        if (scene->myThread()) scene->myThread()->finalize();
        runtime->stepFrames(30);
    }
    Tutorial_pop& guide() const { return *scene->tutorial_pop; }
    bool guideShown() const { return shown("main.game.tutorial_pop"); }
    // Turns the guide's pages until it points at a control (or closes); each page is checked.
    void readGuideUntil(int frame) {
        // Stops on reaching the page, when the guide closes, or after 40 taps. The page asked for
        // is not tapped away: the loop ends before its tap, and the check after the assertion
        // covers it. A jump from page 9 to 11 when 10 was asked for also ends the loop, and the
        // assertion then fails.
        for (int i = 0; i < 40 && guideShown() && guide().dialogFrame() < frame; ++i) {
            expectUsable("the guide's page " + std::to_string(guide().dialogFrame()));
            tapAndSettle("main.game.tutorial_pop.art._dialog._box", 20);
        }
        ASSERT_EQ(guide().dialogFrame(), frame);
        expectUsable("the guide's page " + std::to_string(frame));
    }
};

TEST_F(GameScreenLayoutTest, TheNightsScreensKeepTheirControlsApartAndTheirTextsWhole) {
    toStandby();
    main->_save->setPrisoner(1, 5);
    main->_save->setKanshu(1, 1);
    // Built directly on the plot, without the menu. The reference is kept because the status
    // dialog is opened from this same jail further down.
    ObjectContainer& jail = build("Room");
    closeFront();
    expectUsable("the night with the standby panel");

    tapAndSettle("main.game._footer.art.btn1");
    expectUsable("the building menu");
    tapAndSettle("main.game.menu_pop.art.roomsMC.item1");
    expectUsable("the building menu waiting for a plot");
    // The jail already fills one plot, so this is another one. The confirmation is declined below,
    // which leaves the plot free.
    tapPlot(freePlot());
    ASSERT_TRUE(shown("main.game.menu_pop.art.checkBox"));
    expectUsable("the build confirmation");
    tapAndSettle("main.game.menu_pop.art.checkBox.no_btn");

    // The menu is left open between the two buttons, so the second is tapped with the first one's
    // menu still in front.
    for (const char* button : {"shujin_btn", "kanshu_btn"}) {
        tapAndSettle(std::string("main.game._footer.art.") + button);
        expectUsable(std::string("the menu of ") + button);
        tapAndSettle("main.game.menu_pop.art.ichiranMC.item1");
        expectUsable(std::string("the menu of ") + button + " with its detail box");
    }
    // The loop ended with the guard menu open, so this tap closes it; the plot tap that follows
    // needs nothing in front.
    tapAndSettle("main.game._footer.art.kanshu_btn");
    ASSERT_EQ(scene->myThread(), nullptr) << "the guard button closes its own menu";

    tapPlot(jail);
    ASSERT_NE(scene->myThread(), nullptr);
    ASSERT_EQ(scene->myThread()->name, "status_pop");
    expectUsable("the status dialog");
    // Opens the question and answers no, so the jail still stands for the rest of the route.
    tapAndSettle("main.game.status_pop.art._dialog.vanish_btn");
    expectUsable("the demolish question");
    tapAndSettle("main.game.status_pop.art.destruct_d.no_btn");
    closeFront();

    for (const char* button : {"main.game.mission_btn", "main.game._header.art.setting_btn"}) {
        tapAndSettle(button);
        ASSERT_NE(scene->myThread(), nullptr) << button;
        expectUsable(std::string("the dialog of ") + button);
        closeFront();
    }
    tapAndSettle("main.game.help_btn");
    for (const char* tab : {"charTab", "statusTab", "bonusTab"}) {
        tapAndSettle(std::string("main.game.manual_pop.art.inBox.") + tab);
        expectUsable(std::string("the manual's page ") + tab);
    }
    closeFront();
    for (const char* gauge : {"main.game._footer.art.myBoost", "main.game._header.art.stressMC"}) {
        tapAndSettle(gauge);
        expectUsable(std::string("the help card of ") + gauge);
        tapAndSettle("main.game.help_pop.art.close_btn");
    }

    tapAndSettle("main.game.standbyMC.btn", 80);
    ASSERT_EQ(scene->myThread(), scene->daily_order.get());
    expectUsable("the plan screen");
    tapAndSettle("main.game.daily_order.art.myContainer.foodMC.food1", 20);
    tapAndSettle("main.game.daily_order.art.myContainer.workMC.work1", 20);
    expectUsable("the plan screen with its food and work chosen");
}

TEST_F(GameScreenLayoutTest, TheDaysScreensKeepTheirControlsApartAndTheirTextsWhole) {
    startDay(5, 1);
    build("Room");
    closeFront();
    expectUsable("the running day");

    tapAndSettle("main.game._footer.art.btn1");
    expectUsable("the training menu");
    tapAndSettle("main.game.menu_pop.art.skillMenu.teach1");
    expectUsable("the training menu with its detail box");
    // A second tap on the button that opened the training menu closes it, clearing the way for the
    // request.
    tapAndSettle("main.game._footer.art.btn1");

    // The request is handed to the scene directly, so the test need not wait for one to arise
    // during play.
    scene->call_easyMission(MissionFactory::getSimpleMission(1, 1, 1));
    frames(200, [this] { return shown("main.game.talkyMC"); });
    expectUsable("a request in the speech bubble");
    // A button counts as slid out once its left edge is at or past the stage's right edge: on a
    // stage 640 wide, x 640 passes and x 639 fails.
    for (const char* side : {"main.game.help_btn", "main.game.mission_btn"})
        EXPECT_GE(runtime->find(side)->getBounds(&runtime->stage()).x, runtime->stage().stageWidth)
            << side << " slid out shows at the edge";
    tapAndSettle("main.game.talkyMC.art.touchArea");
    expectUsable("the answer dialog");
    tapAndSettle("main.game.simpledialog_pop.art._dialog.yes_btn");
    tapAndSettle("main.game.talkyMC.art.touchArea");

    scene->call_BuildMissionComp(MissionFactory::getBuildMission(1, 1, 1));
    runtime->stepFrames(60);
    expectUsable("the mission-complete dialog");
    closeFront();

    TimeKeeper& clock = *scene->timeKeeper();
    // The condition also acts: frames calls it before each step, so a dialog in the way is dealt
    // with before the clock moves on. The 20000 frames are a ceiling, not a fixed wait.
    frames(20000, [&] {
        // Missions and requests that arrive meanwhile are heard and turned down.
        if (shown("main.game.simpledialog_pop")) runtime->tap("main.game.simpledialog_pop.art._dialog.no_btn");
        else if (shown("main.game.talkyMC")) runtime->tap("main.game.talkyMC.art.touchArea");
        return clock.getHour() >= 13;
    });
    ASSERT_TRUE(shown("main.game.skip_btn"));
    expectUsable("the day after 13:00 with its skip button");

    // Starts the riot by a direct call, since waiting for one would depend on the course of the
    // day.
    scene->toBoudou();
    runtime->stepFrames(100);
    expectUsable("a riot");

    // The experience goes in before the day is skipped, so that a level-up dialog follows once the
    // result is closed.
    scene->addExp(1000);
    tapAndSettle("main.game.skip_btn");
    frames(2000, [this] { return shown("main.game.result_pop.art.close_btn"); });
    expectUsable("the day's result");
    tapAndSettle("main.game.result_pop.art.close_btn", 60);
    frames(300, [this] { return shown("main.game.lvup_pop.art._dialog.close_btn"); });
    // frames returns quietly at its limit, so this assertion is what reports a dialog that did not
    // come.
    ASSERT_TRUE(shown("main.game.lvup_pop.art._dialog.close_btn"));
    expectUsable("the level-up dialog");
}

// The title: its opening movie, its start prompt and the guide's opening pages.
TEST_F(GameScreenLayoutTest, TheTitlesScreensKeepTheirControlsApartAndTheirTextsWhole) {
    // The game screen is not opened here and scene stays null. expectUsable reads the guide
    // through scene, so the title gets its own pair of checks.
    start();
    untilStarted();
    auto titleUsable = [this](const std::string& screen) {
        expectNoOverlaps(screen, {});
        expectReadable(screen);
    };
    runtime->stepFrames(48);
    titleUsable("the opening");
    // The title's taps go to bare stage points instead of named controls.
    runtime->tapAt({320, 480});
    runtime->stepFrames(40);
    runtime->tapAt({320, 480});
    frames(400, [this] { return shown("main.title.tap_start"); });
    ASSERT_TRUE(shown("main.title.tap_start"));
    titleUsable("the title");
    runtime->tapAt({320, 600});
    frames(100, [this] { return shown("main.title.tutorial_pop"); });
    // Checks up to five pages and stops early if the guide closes. Each tap comes after its page's
    // check and turns to the next.
    for (int page = 1; page <= 5 && shown("main.title.tutorial_pop"); ++page) {
        runtime->stepFrames(20);
        titleUsable("the opening guide's page " + std::to_string(page));
        runtime->tapAt({320, 480});
    }
}

// The first night's guide, page by page, from the first room to the plan of the first day.
TEST_F(GameScreenLayoutTest, TheGuidesPagesKeepTheirControlsApartAndTheirTextsWhole) {
    // The empty function replaces the default preparation, which would mark the tutorial as done
    // and keep the guide from showing.
    toStandby([](Main&) {});
    ASSERT_TRUE(guideShown());
    // From here two kinds of step alternate: readGuideUntil turns pages by tapping the speech box,
    // and at the page it stops on, a tap on the real control moves the guide on, as from page 10
    // to 11.
    readGuideUntil(10);
    tapAndSettle("main.game._footer.art.btn1");
    ASSERT_EQ(guide().dialogFrame(), 11);
    expectUsable("the guide's page 11");
    tapAndSettle("main.game.menu_pop.art.roomsMC.item1");
    expectUsable("the guide's page 12");
    // The guide stays on page 12 while the confirmation opens, so that page is checked a second
    // time with the box in view.
    tapPlot(freePlot());
    expectUsable("the guide's page 12 with the build confirmation");
    tapAndSettle("main.game.menu_pop.art.checkBox.yes_btn", 80);
    ASSERT_EQ(scene->myThread(), scene->extended_pop.get());
    expectUsable("the building-complete dialog");
    tapAndSettle("main.game.exd_pop.art.close_btn");

    readGuideUntil(15);
    tapAndSettle("main.game._footer.art.shujin_btn");
    expectUsable("the guide's page 16");
    tapAndSettle("main.game.menu_pop.art.ichiranMC.item1");
    expectUsable("the guide's page 17");
    // Buys five prisoners with short waits of 10 frames, then reads on to page 23, where the guard
    // button is next.
    for (int i = 0; i < 5; ++i) tapAndSettle("main.game.menu_pop.art.detailBox.buy_btn", 10);
    readGuideUntil(23);
    tapAndSettle("main.game._footer.art.kanshu_btn");
    expectUsable("the guide's page 24");
    tapAndSettle("main.game.menu_pop.art.ichiranMC.item1");
    expectUsable("the guide's page 25");
    tapAndSettle("main.game.menu_pop.art.detailBox.buy_btn");
    readGuideUntil(28);
    // The plan screen gets 80 frames to open, twice the usual wait, before the guide's pages over
    // it are read.
    tapAndSettle("main.game.standbyMC.btn", 80);
    readGuideUntil(30);
    tapAndSettle("main.game.daily_order.art.myContainer.foodMC.food1", 20);
    expectUsable("the guide's page 31");
    tapAndSettle("main.game.daily_order.art.myContainer.workMC.work1", 20);
    expectUsable("the guide's page 32");
}

}  // namespace
}  // namespace zelko::testing
