/*
 * Tests the tabbed manual, which opens and closes without a fade. `SetUp` initialises it, then a
 * test runs it, taps tabs or drags the page, and ends it by the close button or by `shutdown`. The
 * two endings differ: the button hands back to the host through `threadEnd`, `shutdown` does not.
 * The chosen tab outlives a close while the scroll position does not, and the scroller moves the
 * page only between opening and closing.
 */
#include "ui/dialogs/info/manual_pop.h"

#include <gtest/gtest.h>

#include "app/ui/my_scroll.h"
#include "info_fixture.h"

namespace zelko::testing {
namespace {

class ManualTest : public InfoDialogOf<ManualPop> {
protected:
    // Another name for the base's pointer, bound as a reference so that it follows the assignment
    // in `SetUp`.
    std::shared_ptr<ManualPop>& manual = dialog;

    void SetUp() override {
        // Must come first: it starts the entry object and creates the dialog that the next line
        // uses.
        InfoDialogOf::SetUp();
        manual->_init(*main, *host);
    }
    std::string page() { return runtime->label("manual_pop.art.inBox.manualContainer"); }
    std::string tab(const char* name) { return runtime->label(std::string("manual_pop.art.inBox.") + name); }
    rt::DisplayObject& pages() { return *runtime->find("manual_pop.art.inBox.manualContainer"); }
};

class ManualPause : public ManualTest, public ::testing::WithParamInterface<PauseCase> {};

// By day and unpaused the manual takes the pause and gives it back after its hand-back;
// at night, or over someone else's pause, it leaves the pause alone.
TEST_P(ManualPause, TakesOnlyADaytimePauseAndReleasesOnlyItsOwn) {
    const PauseCase& c = GetParam();
    given(c);
    manual->run();
    EXPECT_TRUE(runtime->visible("manual_pop"));
    EXPECT_EQ(manual->holdsPause(), c.takes);
    // By day the scene is paused in either case, by the manual or by whoever paused it before. At
    // night this line demands nothing.
    EXPECT_TRUE(host->paused || c.night);

    quiet();
    ASSERT_TRUE(runtime->tap("manual_pop.art.inBox.close_btn"));
    EXPECT_TRUE(heard("closeSound"));
    // Checked with no time advanced, so the close has to be immediate.
    EXPECT_FALSE(runtime->visible("manual_pop"));
    std::vector<std::string> expected;
    // The hand-back comes before the release, so the scene is still paused when it hears
    // `threadEnd`.
    if (c.takes) expected = {"pauseON", "threadEnd", "pauseOFF"};
    else expected = {"threadEnd"};
    EXPECT_EQ(host->calls, expected);
    EXPECT_EQ(host->paused, c.pausedBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, ManualPause, kPauseCases, pauseCaseName);

TEST_F(ManualTest, TabsShowTheirPageAndTheManualReopensOnTheLastTabAtTheTop) {
    manual->run();
    EXPECT_EQ(manual->tabStatus(), ManualPop::CHAR);
    EXPECT_EQ(page(), "charFrame");
    EXPECT_EQ(runtime->text("manual_pop.art.inBox.charTab.title_txt"), "キャラ");
    EXPECT_EQ(runtime->text("manual_pop.art.inBox.statusTab.title_txt"), "ステータス");
    EXPECT_EQ(runtime->text("manual_pop.art.inBox.bonusTab.title_txt"), "訓練と依頼");

    struct Step {
        const char* tap;
        int32_t tab;
        const char* page;
    };
    // The walk ends on the status tab and not on the default one, so the reopening below can tell
    // a remembered tab from a reset.
    for (Step s : {Step{"bonusTab", ManualPop::BONUS, "missionFrame"}, Step{"statusTab", ManualPop::STATUS, "statusFrame"}}) {
        quiet();
        ASSERT_TRUE(runtime->tap(std::string("manual_pop.art.inBox.") + s.tap));
        EXPECT_TRUE(heard("clickSound"));
        EXPECT_EQ(manual->tabStatus(), s.tab);
        EXPECT_EQ(page(), s.page);
        // Looks at the three tabs after each tap, which also catches an earlier tab left switched
        // on.
        for (const char* t : {"charTab", "statusTab", "bonusTab"})
            EXPECT_EQ(tab(t), std::string(t) == s.tap ? "onFrame" : "offFrame") << s.tap << " " << t;
        EXPECT_EQ(pages().mask().get(), runtime->find("manual_pop.art.inBox.maskMC"));
        // Stops here if there is no scroller, as the next line dereferences it.
        ASSERT_NE(manual->scroll(), nullptr);
        EXPECT_TRUE(manual->scroll()->startFlg);
    }

    // Dragged down the page, then shut by the scene.
    const double top = pages().y;
    // The finger moves up 200 pixels in two steps, which pushes the page up, so its y has to drop
    // below `top`.
    runtime->pressAt({300, 600});
    runtime->moveTo({300, 560});
    runtime->moveTo({300, 400});
    runtime->releaseAt({300, 400});
    EXPECT_LT(pages().y, top);
    manual->shutdown();
    EXPECT_FALSE(runtime->visible("manual_pop"));
    // Being shut by the scene is not a hand-back.
    EXPECT_EQ(host->count("threadEnd"), 0);

    manual->run();
    EXPECT_EQ(manual->tabStatus(), ManualPop::STATUS);
    EXPECT_EQ(page(), "statusFrame");
    EXPECT_DOUBLE_EQ(pages().y, top);
}

TEST_F(ManualTest, TheScrollerIsSteppedEveryFrameOnlyWhileOpen) {
    manual->run();
    // The reference is used again after `shutdown`, so it relies on closing to stop the scroller,
    // not destroy it.
    MyScroll& scroll = *manual->scroll();
    // Pulled beyond its top: each frame springs it back.
    pages().y = scroll.MAX_Y + 200;
    // Nobody touches the page, so a change in its position can come only from the per-frame step.
    // The test asks that it moves back, not how far.
    runtime->stepFrames(3);
    const double moved = pages().y;
    EXPECT_LT(moved, scroll.MAX_Y + 200);

    manual->shutdown();
    runtime->stepFrames(3);
    // The page is left where it was when the manual closed, still away from its resting place if
    // the spring had not finished, so a scroller that kept running would move it.
    EXPECT_DOUBLE_EQ(pages().y, moved);
    EXPECT_FALSE(scroll.startFlg);
}

// The manual is no observer of the holder: the scene's front switch shuts it itself.
TEST_F(ManualTest, FrontChangesOfTheHolderDoNotReachIt) {
    manual->run();
    host->front(manual.get());
    // This second manual is neither initialised nor put on the stage; it merely serves as a
    // different front popup.
    auto other = std::make_shared<ManualPop>();
    host->front(other.get());
    EXPECT_TRUE(runtime->visible("manual_pop"));
    EXPECT_EQ(host->count("threadEnd"), 0);
}

TEST_F(ManualTest, RemovedItHearsNoTaps) {
    manual->run();
    manual->_remove();
    // The taps here must land, so the unchanged tab and the missing hand-back show that the
    // listeners are gone and not that the taps missed.
    ASSERT_TRUE(runtime->tap("manual_pop.art.inBox.statusTab"));
    EXPECT_EQ(manual->tabStatus(), ManualPop::CHAR);
    ASSERT_TRUE(runtime->tap("manual_pop.art.inBox.close_btn"));
    EXPECT_EQ(host->count("threadEnd"), 0);
    // `_remove` takes away the listeners but does not hide an open manual.
    EXPECT_TRUE(runtime->visible("manual_pop"));
}

}  // namespace
}  // namespace zelko::testing
