#include <gtest/gtest.h>

#include <string>

#include "data/store/my_file_object.h"
#include "game_screen_fixture.h"
#include "platform/value/value.h"
#include "ui/dialogs/tutorial/tutorial_overlay.h"

namespace zelko::testing {
namespace {

const std::string kBox = "main.game.tutorial_pop.art._dialog._box";
const std::string kBuild = "main.game._footer.art.btn1";
const std::string kGuards = "main.game._footer.art.kanshu_btn";
const std::string kMenu = "main.game.menu_pop";
const std::string kJailCard = "main.game.menu_pop.art.roomsMC.item1";
const std::string kNo = "main.game.menu_pop.art.checkBox.no_btn";
const std::string kStandby = "main.game.standbyMC.btn";

// The first night's guide on the real screen, played as a careless player plays it.
class GameTutorialTest : public GameScreenTest {
protected:
    // A first launch: the guide's jail scenario stands on its first page.
    void firstNight() {
        toStandby([](Main&) {});
        frames(100, [this] { return scene->tutorialVisible(); });
        ASSERT_TRUE(scene->tutorialVisible());
        ASSERT_EQ(guide().dialogFrame(), 6);
    }
    TutorialPop& guide() const { return dynamic_cast<TutorialPop&>(*scene->tutorial_pop); }
    // Pages turned by taps on the speech box until the guide stands on `frame`.
    void readTo(int frame) {
        for (int i = 0; i < 10 && guide().dialogFrame() < frame; ++i) tapAndSettle(kBox, 20);
        ASSERT_EQ(guide().dialogFrame(), frame);
    }
};

// The guide's first pages let the bottom bar through; a building menu opened there stays open
// when the player then taps the build button as the guide asks, and the jail card is pointed at
// in a menu that shows.
TEST_F(GameTutorialTest, TheBuildButtonTheGuideAsksForKeepsAMenuOpenedBeforeIt) {
    firstNight();
    tapAndSettle(kBuild);
    ASSERT_TRUE(shown(kMenu));
    readTo(10);
    tapAndSettle(kBuild);
    EXPECT_EQ(guide().dialogFrame(), 11);
    EXPECT_TRUE(shown(kMenu));
    EXPECT_TRUE(shown(kJailCard));
    tapAndSettle(kJailCard);
    EXPECT_EQ(guide().dialogFrame(), 12);
    EXPECT_TRUE(guide().awaitsPlot());
}

// The jail scenario closes at the tap on a plot; a player who then says no and closes the menu
// gets the guide back on its first page, and nothing is recorded until a jail stands.
TEST_F(GameTutorialTest, AMenuClosedWithNoJailBuiltBringsTheJailGuideBack) {
    firstNight();
    readTo(10);
    tapAndSettle(kBuild);
    tapAndSettle(kJailCard);
    ASSERT_TRUE(guide().awaitsPlot());
    ObjectContainer& plot = *slots().front();
    scene->tapObjectConatiner(plot);
    runtime->stepFrames(40);
    ASSERT_FALSE(scene->tutorialVisible());
    ASSERT_TRUE(shown("main.game.menu_pop.art.checkBox"));

    tapAndSettle(kNo);
    EXPECT_FALSE(scene->tutorialVisible()) << "the menu still waits for a plot";
    tapAndSettle(kBuild);
    ASSERT_FALSE(shown(kMenu));
    EXPECT_TRUE(scene->tutorialVisible());
    EXPECT_EQ(guide().dialogFrame(), 6);
    const rt::Value* flags = main->so->data.get("tutorial_data");
    ASSERT_TRUE(flags && flags->isArray());
    EXPECT_EQ(flags->asArray().at(1)->asNumber(), 0);

    readTo(10);
    tapAndSettle(kBuild);
    EXPECT_TRUE(shown(kMenu));
    EXPECT_EQ(guide().dialogFrame(), 11);
}

// Guards hired while the guide held nothing back leave wages the money cannot pay by the plan
// step; the standby button refuses, so the guide steps aside and the guard menu opens, and once
// the wages fit the button opens the plan with the guide's plan pages.
TEST_F(GameTutorialTest, WagesBeyondTheMoneyAtThePlanStepLetTheGuardMenuThrough) {
    toStandby([](Main& m) {
        rt::Array steps;
        for (int i = 0; i < Tutorial_pop::kSteps; ++i) steps.set(static_cast<size_t>(i), rt::Value(i <= 4 ? 1.0 : 0.0));
        m.so->data.set("tutorial_data", std::move(steps));
    });
    ASSERT_FALSE(scene->tutorialVisible());
    build("Room");
    main->_save->setPrisoner(1, 5);
    main->_save->setKanshu(1, 6);
    main->_save->setMoney(700);
    ASSERT_LT(main->_save->money(), scene->getKyuryo());
    scene->toSaved();
    toStandby([](Main&) {});  // the next launch asks for the plan step
    frames(100, [this] { return scene->tutorialVisible(); });
    readTo(28);

    tapAndSettle(kStandby);
    EXPECT_FALSE(scene->tutorialVisible());
    EXPECT_FALSE(shown("main.game.daily_order"));
    tapAndSettle(kGuards);
    ASSERT_TRUE(shown(kMenu));
    main->_save->setKanshu(1, 4);  // as the menu's dismissals leave it
    tapAndSettle(kGuards);
    ASSERT_FALSE(shown(kMenu));

    tapAndSettle(kStandby, 80);
    EXPECT_TRUE(shown("main.game.daily_order"));
    frames(200, [this] { return scene->tutorialVisible(); });
    EXPECT_TRUE(scene->tutorialVisible());
    EXPECT_EQ(guide().dialogFrame(), 29);
}

}  // namespace
}  // namespace zelko::testing
