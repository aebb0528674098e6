#include <gtest/gtest.h>

#include "app/main/main_fixture.h"

namespace zelko::testing {
namespace {

TEST_F(MainTest, APageThatNoBrowserCouldShowBringsANoticeForThreeSeconds) {
    start();
    untilStarted();
    for (int i = 0; i < 200 && !runtime->visible("main.title.tap_start"); ++i) {
        runtime->stepFrames(1);
        runtime->tap("main.title.openning");
    }
    rt::setUrlOpener([](const std::string&) { return false; });
    ASSERT_TRUE(runtime->tap("main.title.policy_btn"));
    BrowserNotice& notice = main->browserNotice();
    ASSERT_TRUE(notice.showing());
    EXPECT_EQ(runtime->text("browserNotice.notice_txt"), "ブラウザを開けませんでした");
    rt::Stage& stage = runtime->stage();
    EXPECT_EQ(stage.getChildIndex(&notice.view()), stage.numChildren() - 1);

    runtime->advanceMs(2900);
    EXPECT_TRUE(notice.showing());
    runtime->advanceMs(200);
    EXPECT_FALSE(notice.showing());

    // A page the browser shows brings none.
    rt::setUrlOpener([](const std::string&) { return true; });
    ASSERT_TRUE(runtime->tap("main.title.policy_btn"));
    EXPECT_FALSE(notice.showing());

    // It takes no touches: a tap on it reaches the title art below, which starts the game.
    rt::setUrlOpener([](const std::string&) { return false; });
    ASSERT_TRUE(runtime->tap("main.title.policy_btn"));
    ASSERT_TRUE(notice.showing());
    ASSERT_FALSE(main->gateRunning());
    ASSERT_TRUE(runtime->tap("browserNotice"));
    EXPECT_TRUE(main->gateRunning());
}

}  // namespace
}  // namespace zelko::testing
