/*
 * Drives the dialog that appears when a store's copies cannot be read, tapping it through the
 * headless runtime and checking both the screen and the files on disk. Most tests begin with
 * openBroken(), which leaves one unreadable and one fresh store in the same process. The first tap
 * only asks for confirmation and the second resets the stores, with RESET_DIALOG_FLG going 1, 2, 3
 * on the way. The last two tests cover a read error that a valid primary makes harmless, and a
 * start without a runtime to draw on.
 */
#include "data/store/failure_dialog.h"

#include "platform/display/shape.h"
#include "platform/runtime/input.h"
#include "store_fixture.h"

namespace zelko::testing {
namespace {

using Mfo = MyFileObject;

class FailureDialogTest : public StoreTest {
protected:
    static constexpr const char* kButton = "mfo_alert_dialog.dialog.init_btn";

    // A marker without copies: "zelko" cannot be read; "ng_ad_string" opens as a fresh store.
    void openBroken() {
        seedMarker();
        MyFileObject& s = open("zelko");
        ASSERT_EQ(s.DENY_FLG, 1);
        open("ng_ad_string");
        ASSERT_TRUE(process->failureDialog() && process->failureDialog()->art());
    }
    rt::Clip& art() { return *process->failureDialog()->art(); }
    rt::Clip& pages() { return *art().findAs<rt::Clip>("dialog"); }
    bool shown(const char* path) { return runtime->visible(std::string("mfo_alert_dialog.") + path); }
    // The last child of a stage is drawn above the others. The count is tested first so that an
    // empty stage gives false instead of asking for index -1.
    bool onTop() {
        rt::Stage& st = runtime->stage();
        return st.numChildren() > 0 && st.getChildAt(st.numChildren() - 1) == &art();
    }
    // Gives -1 when the file yields no value, which can't be mistaken for the 1 that a reset store
    // holds.
    double storedCounter(const std::string& file) {
        auto r = disk.readValue(file);
        return r.value ? num(r.value->asObject(), Mfo::kCounterKey) : -1;
    }
};

TEST_F(FailureDialogTest, TwoTapsResetEveryOpenStore) {
    openBroken();
    EXPECT_TRUE(onTop());
    EXPECT_EQ(process->RESET_DIALOG_FLG, 1);
    EXPECT_EQ(pages().currentFrame(), 1);
    EXPECT_FALSE(pages().isPlaying());
    EXPECT_FALSE(shown("restart_dialog"));
    // Letting frames pass shows that the clip is really stopped: only a tap may turn the page.
    runtime->stepFrames(2);
    EXPECT_EQ(pages().currentFrame(), 1);

    ASSERT_TRUE(runtime->tap(kButton));
    EXPECT_EQ(pages().currentFrame(), 2);
    EXPECT_EQ(process->RESET_DIALOG_FLG, 2);
    EXPECT_TRUE(shown("dialog.confirm_txt"));

    ASSERT_TRUE(runtime->tap(kButton));
    EXPECT_EQ(process->RESET_DIALOG_FLG, 3);
    EXPECT_FALSE(shown("dialog"));
    EXPECT_TRUE(shown("restart_dialog.done_txt"));
    EXPECT_FALSE(shown("restart_dialog.failed"));
    for (const char* name : {"zelko", "ng_ad_string"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(storedCounter(std::string(name) + "_prim"), 1);
        EXPECT_TRUE(disk.exists(std::string(name) + "_master"));
        EXPECT_FALSE(open(name).flush());  // refused until the app starts again
    }
    runtime->tapAt({320, 480});  // later taps change nothing
    EXPECT_EQ(process->RESET_DIALOG_FLG, 3);

    // A new process on the same directory must find the copies written by the reset readable, and
    // flushes work again.
    MyFileObject& again = run().getLocal("zelko");
    EXPECT_FALSE(process->ERROR_FLG);
    EXPECT_EQ(again.DENY_FLG, 0);
    EXPECT_TRUE(again.flush());
}

// A reset that could not initialise says so, in the words of what stopped it.
TEST_F(FailureDialogTest, AResetThatFailsNamesTheCause) {
    const struct {
        rt::StorageCause cause;
        const char* label;
    } cases[] = {
        {rt::StorageCause::NoSpace, "space"},
        {rt::StorageCause::ReadOnly, "readonly"},
        {rt::StorageCause::InTheWay, "inway"},
        {rt::StorageCause::Device, "device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        process.reset();
        // The previous round's reset left a readable zelko_prim. Without the wipe, "zelko" would
        // open normally and openBroken() would fail on DENY_FLG.
        std::filesystem::remove_all(tmp.path());
        std::filesystem::create_directories(tmp.path());
        run();
        openBroken();
        ASSERT_TRUE(runtime->tap(kButton));
        // Set between the two taps because opening a fresh store also writes its primary; an
        // earlier fault would hit that open rather than the reset.
        process->files().faults().failWrite("ng_ad_string_prim", c.cause);
        ASSERT_TRUE(runtime->tap(kButton));
        EXPECT_EQ(process->RESET_DIALOG_FLG, 3);
        EXPECT_TRUE(shown("restart_dialog.failed"));
        EXPECT_EQ(runtime->label("mfo_alert_dialog.restart_dialog.failed"), c.label);
        EXPECT_FALSE(shown("restart_dialog.done_txt"));
        EXPECT_EQ(storedCounter("zelko_prim"), 1);  // the other store was still reset
    }
}

TEST_F(FailureDialogTest, StandsOnTopOfEverythingAndTakesEveryTouch) {
    openBroken();
    int gameTaps = 0, adTaps = 0;
    auto cover = [](const char* className) {
        auto s = std::make_shared<rt::Shape>();
        s->setClassName(className);
        s->graphics.beginFill(0xFFFFFF);
        s->graphics.drawRect(0, 0, 640, 960);
        s->graphics.endFill();
        return s;
    };
    auto game = cover("GameScene");
    auto ad = cover("Zengamen");
    auto gameSub = game->listen(rt::kClick, [&](rt::Event&) { ++gameTaps; });
    auto adSub = ad->listen(rt::kClick, [&](rt::Event&) { ++adTaps; });
    runtime->stage().addChild(game);
    runtime->stage().addChild(ad);
    // The covers were added above the dialog, which has this one frame to get back on top.
    runtime->stepFrames(1);
    EXPECT_TRUE(onTop());
    // Both points lie inside the 640 by 960 covers, so a touch let through would raise a counter.
    runtime->tapAt({20, 20});
    runtime->tapAt({600, 900});
    EXPECT_EQ(gameTaps, 0);
    EXPECT_EQ(adTaps, 0);

    runtime->stage().removeChildren();  // a scene switch clearing the stage
    runtime->stepFrames(1);
    EXPECT_TRUE(onTop());
    ASSERT_TRUE(runtime->tap(kButton));
    // Still 2, not 3: the corner taps above did not count as the first tap.
    EXPECT_EQ(process->RESET_DIALOG_FLG, 2);
}

// An entry that cannot be read beside a valid primary brings no dialog: the store plays on the
// primary, and stores opened later open as usual.
TEST_F(FailureDialogTest, AnEntryErrorBesideAValidPrimaryBringsNoDialog) {
    seedMarker();
    seedPrimary(rt::Object{{Mfo::kCounterKey, 3}, {"money", 5}});
    // The fault must be in place before the open, which is when the entry is read.
    run().objects().faults().failRead("zelko_seco", rt::StorageErrorKind::Io);
    MyFileObject& s = open("zelko");
    EXPECT_EQ(num(s.data, "money"), 5);
    EXPECT_FALSE(process->ALERT_FLG);
    EXPECT_EQ(process->failureDialog(), nullptr);
    EXPECT_TRUE(s.flush());
    MyFileObject& later = open("ng_ad_string");
    EXPECT_TRUE(later.flush());
    EXPECT_TRUE(disk.exists("ng_ad_string_master"));
}

TEST_F(FailureDialogTest, WithoutARuntimeThereIsNoDialogButWritesStayRefused) {
    seedMarker();
    runtime.reset();
    MyFileObject& s = open("zelko");
    EXPECT_FALSE(process->ALERT_FLG);
    EXPECT_EQ(process->failureDialog(), nullptr);
    // ALERT_FLG is false here, so the refusal does not depend on a dialog having been raised.
    EXPECT_FALSE(s.flush());
}

}  // namespace
}  // namespace zelko::testing
