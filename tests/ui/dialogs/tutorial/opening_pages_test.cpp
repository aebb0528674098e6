/*
 * Walks the opening pages of the tutorial over the title by tapping, with no jail present. The
 * fixture starts a Main, builds the pages for it and puts their view on the stage; setMasta("OP")
 * must accept the opening before run() shows it. The last tap closes the overlay and records the
 * opening, after which setMasta("OP") refuses it.
 */
#include "ui/dialogs/tutorial/opening_pages.h"

#include <gtest/gtest.h>

#include "app/main/main_fixture.h"
#include "platform/display/clip.h"
#include "platform/runtime/headless_runtime.h"
#include "ui/dialogs/tutorial/tutorial_overlay.h"

namespace zelko::testing {
namespace {

class OpeningPagesTest : public MainTest {
protected:
    std::unique_ptr<OpeningTutorial> pages;

    void SetUp() override {
        MainTest::SetUp();
        start();
        pages = OpeningPages::make(*main);
        runtime->stage().addChild(pages->view().ptr());
    }
    // The pages were made from main, so they go before the base class tears down.
    // TapsAfterRemovalTurnNothing has already called _remove(), so a second call must do no harm.
    void TearDown() override {
        pages->_remove();
        pages->view().removeFromParent();
        pages.reset();
        MainTest::TearDown();
    }
    TutorialPop& overlay() { return static_cast<OpeningPages&>(*pages).overlay(); }
    // The first entry of the stored array is 0 until the opening has been recorded and 1
    // afterwards.
    int openingFlag() const { return static_cast<int>(key(TutorialPop::kDataKey)->asArray().at(0)->asNumber()); }
};

// Over the title the opening shows on a dim, each tap turns a page, and the last one closes the
// overlay and records the opening, even without a jail.
TEST_F(OpeningPagesTest, TheOpeningPagesTurnByTapsAndTheLastOneRecordsThem) {
    EXPECT_FALSE(pages->view().visible);
    ASSERT_TRUE(pages->setMasta("OP"));
    main->sound->seStop();
    pages->run();
    EXPECT_TRUE(pages->view().visible);
    EXPECT_TRUE(main->sound->soundMaster.sm.isRecent("naviVoiceSound"));
    EXPECT_TRUE(static_cast<rt::Clip*>(runtime->find("tutorial_pop.art._dialog._box.navi"))->isPlaying());
    EXPECT_EQ(runtime->text("tutorial_pop.art._dialog.textMasta.t1"), "ようこそ新しい所長さん！");

    // The opening owns the frames before BUILD. If BUILD stood on frame 6, four taps would turn to
    // pages 2 to 5 and the next would close the overlay.
    const int build = overlay().dialog().frameOf("BUILD");
    for (int page = 2; page < build; ++page) {
        ASSERT_TRUE(runtime->tap("tutorial_pop.art._bg"));
        EXPECT_EQ(overlay().dialogFrame(), page);
        EXPECT_NE(runtime->find("tutorial_pop.art._dialog.textMasta.t" + std::to_string(page)), nullptr);
    }
    EXPECT_EQ(openingFlag(), 0);
    main->sound->seStop();
    ASSERT_TRUE(runtime->tap("tutorial_pop.art._dialog"));
    EXPECT_FALSE(pages->view().visible);
    EXPECT_EQ(pages->view().x, TutorialPop::kOffScreenX);
    EXPECT_TRUE(main->sound->soundMaster.sm.isRecent("closeSound"));
    EXPECT_FALSE(static_cast<rt::Clip*>(runtime->find("tutorial_pop.art._dialog._box.navi"))->isPlaying());
    EXPECT_EQ(openingFlag(), 1);
    EXPECT_FALSE(pages->setMasta("OP"));
}

TEST_F(OpeningPagesTest, TapsAfterRemovalTurnNothing) {
    ASSERT_TRUE(pages->setMasta("OP"));
    pages->run();
    pages->_remove();
    runtime->tap("tutorial_pop.art._bg");
    EXPECT_EQ(overlay().dialogFrame(), 1);
}

}  // namespace
}  // namespace zelko::testing
