/*
 * Drives the full-screen ad overlay against a recording host, with the clock moved by hand. A
 * start shows the loading sign, loads a page and sets a three-second limit; the run then ends in a
 * good page ("ok"), a failure ("ng") or a stop ("stop 0"). A stop destroys the view and lets a
 * later start load anew, while a failure leaves stat at 9 and blocks later starts of that overlay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/ads/overlay_fixture.h"
#include "services/ads/zengamen_overlay.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;
// Centred across a width of 640: 80 + 480 + 80.
const rt::WebViewport kPage{80, 300, 480, 400};

struct ZengamenTest : ::testing::Test, OverlayFixture {
    std::unique_ptr<ZengamenOverlay> overlay;

    // The new overlay is built before the assignment destroys the old one. State such as a failure
    // belongs to the overlay, so calling this again gives a test a fresh start.
    ZengamenOverlay& create(int32_t design = 0) {
        overlay = std::make_unique<ZengamenOverlay>(host, runtime.timers(), views.factory(), domain, 86, "1.3.0",
                                                    design, OverlaySettings{"click.tracker.example"});
        return *overlay;
    }
    rt::Clip& clip() { return static_cast<rt::Clip&>(overlay->view()); }
    bool visible(const char* path) { return clip().find(path)->visible; }
    // Position alone is not enough: a stop also takes the clip off its parent and hides it, while
    // a failure leaves it there, parked at -3000.
    bool onScreen() { return clip().x == 0 && clip().y == 0 && clip().parent() == host.main.get() && clip().visible; }
    int32_t started() { return overlay->adZengamen().StartFlg(); }
};

TEST_F(ZengamenTest, ItIsMadeOffTheScreenWithoutAViewAndItsAddressFitsTheVisibleArea) {
    phone(1080, 1920);
    create();
    EXPECT_EQ(clip().x, -3000);
    EXPECT_EQ(clip().y, -3000);
    EXPECT_FALSE(visible("ad_waku"));
    EXPECT_EQ(views.made(), 0);
    EXPECT_EQ(clip().findAs<rt::Clip>("ad_waku")->currentFrame(), 1);
    EXPECT_EQ(overlay->page().adUrl(),
              "http://app.example/app_cm/300x250_disp_ver2.php?app_id=86&d_h=1137&d_w=640&v_no=1.3.0&airVer=3");

    // The height is scaled to a width of 640 and cut to a whole number: 2436 * 640 / 1125 =
    // 1385.8, so 1385. The first phone gives 1920 * 640 / 1080 = 1137.8, so 1137.
    phone(1125, 2436);
    create(2);
    EXPECT_EQ(overlay->displaynHeight, 1385) << "not capped at 1160";
    EXPECT_EQ(clip().findAs<rt::Clip>("ad_waku")->currentFrame(), 2);
}

TEST_F(ZengamenTest, APageWithinThreeSecondsShowsTheFrameAndTheTimeLimitDoesNothing) {
    create();
    overlay->_start();
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(visible("loading"));
    EXPECT_FALSE(visible("ad_waku"));
    EXPECT_EQ(started(), 1);
    ASSERT_EQ(view().loads.size(), 1u);
    // Only the start of the address is compared, because the load adds an xram value after it.
    EXPECT_TRUE(view().loads[0].starts_with(overlay->page().adUrl() + "&xram="));
    EXPECT_EQ(view().viewport().y, -1000) << "hidden while loading";

    runtime.advanceMs(2000);
    view().finish("Ad");
    EXPECT_TRUE(visible("ad_waku"));
    EXPECT_TRUE(visible("ad_waku.close_btn"));
    EXPECT_FALSE(visible("loading"));
    EXPECT_EQ(overlay->stat, 2);
    EXPECT_EQ(view().viewport(), kPage);
    EXPECT_TRUE(view().attached());
    EXPECT_EQ(host.calls, Calls{"ok"});
    runtime.advanceMs(5000);
    EXPECT_EQ(host.calls, Calls{"ok"}) << "the time limit does nothing once the page shows";
    EXPECT_TRUE(onScreen());
}

TEST_F(ZengamenTest, APageNotReadyAfterThreeSecondsClosesItAndALatePageIsNeverShown) {
    create();
    // The second round shows that a timeout, unlike a failure, does not block the next start.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        host.calls.clear();
        overlay->_start();
        // Taken before the limit so that the old page can still be finished after its view is
        // disposed; that late result must change neither the reports nor stat.
        rt::FakeWebView* page = &view();
        runtime.advanceMs(2999);
        EXPECT_TRUE(onScreen());
        runtime.advanceMs(1);
        EXPECT_EQ(host.calls, Calls{"stop 0"});
        EXPECT_EQ(clip().parent(), nullptr);
        EXPECT_FALSE(clip().visible);
        EXPECT_EQ(started(), 0);
        EXPECT_TRUE(page->disposed) << "every stop destroys the view";
        page->finish("Ad");
        EXPECT_EQ(host.calls, Calls{"stop 0"});
        EXPECT_EQ(overlay->stat, 0) << "a later showing loads anew";
    }
}

TEST_F(ZengamenTest, TheCloseButtonClosesItAndAnOldTimeLimitLeavesTheNextShowingAlone) {
    create();
    overlay->_start();
    view().finish("Ad");
    runtime.advanceMs(1000);
    ASSERT_TRUE(runtime.tap("main.ad_zengamen.ad_waku.close_btn"));
    EXPECT_EQ(host.calls, (Calls{"ok", "stop 0"}));
    EXPECT_EQ(clip().x, -3000);

    overlay->_start();
    // The second showing starts at 1000 ms, so this reaches 3500, past the first limit at 3000.
    // The remaining 500 reach 4000, which is the second showing's own limit.
    runtime.advanceMs(2500);  // the first showing's limit would fall here
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(host.calls, (Calls{"ok", "stop 0"}));
    runtime.advanceMs(500);
    EXPECT_EQ(host.calls, (Calls{"ok", "stop 0", "stop 0"}));
}

TEST_F(ZengamenTest, AFailureTurnsItOffForTheRestOfTheRun) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*fail)(rt::FakeWebView&);
    };
    const std::vector<Case> cases = {
        {"load error", [](rt::FakeWebView& v) { v.fail(); }},
        {"failing title", [](rt::FakeWebView& v) { v.finish("404 Not Found"); }},
        {"empty title", [](rt::FakeWebView& v) { v.finish(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        create();
        overlay->_start();
        rt::FakeWebView* page = &view();
        c.fail(*page);
        EXPECT_EQ(host.calls, Calls{"ng"});
        EXPECT_EQ(overlay->stat, 9);
        EXPECT_EQ(clip().x, -3000);
        EXPECT_EQ(started(), 0);
        EXPECT_TRUE(page->disposed);
        // Runs past the limit set by the failed showing: no "stop 0" may follow the "ng".
        runtime.advanceMs(3000);
        overlay->_start();
        runtime.advanceMs(3000);
        EXPECT_EQ(host.calls, Calls{"ng"}) << "later starts stop before loading";
        EXPECT_EQ(clip().x, -3000);
        EXPECT_EQ(started(), 0);
        EXPECT_EQ(clip().parent(), host.main.get()) << "it stays among the entry object's children";
    }
}

TEST_F(ZengamenTest, ARefusedLoadFailsItTheSameWay) {
    create();
    // The overlay makes no view until it is started, so one is created here to have something to
    // set refuseLoads on before the load.
    overlay->page().createView();
    view().refuseLoads = true;
    overlay->_start();
    EXPECT_EQ(host.calls, Calls{"ng"});
    EXPECT_EQ(overlay->stat, 9);
}

// The position of the word decides: "404" at the very start passes, while "A404" has it at index 1
// and fails. "404 Not Found" fails although its "404" is at the start, so the later words count.
// An empty title fails as well, without any word.
TEST_F(ZengamenTest, TitlesFailOnlyForWordsAfterTheirFirstCharacter) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"Not an error", true}, {"404 Not Found", false}, {"404", true}, {"ページが見つかりません", true},
        {"Xページが", false},   {"A404", false},          {"", false},
    };
    for (const auto& [title, shown] : cases) {
        SCOPED_TRACE(title);
        host.calls.clear();
        create();
        overlay->_start();
        view().finish(title);
        EXPECT_EQ(host.calls, Calls{shown ? "ok" : "ng"});
    }
}

// follow() returns whether the view itself goes to the address. A refused link is dropped here,
// not handed to the browser, so opened stays empty.
TEST_F(ZengamenTest, ALinkThatStaysInTheViewLoadsOnlyHttpOrHttps) {
    create();
    overlay->_start();
    EXPECT_FALSE(view().follow("javascript:alert(1)")) << "not judged good yet";
    EXPECT_FALSE(view().follow("file:///etc/passwd"));
    EXPECT_FALSE(view().follow("data:text/html,x"));
    EXPECT_TRUE(view().follow("https://shop.example/x"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ZengamenTest, OnlyOtherLinksOfItsOwnPageLeaveForTheBrowser) {
    create();
    overlay->_start();
    view().finish("Ad");
    EXPECT_TRUE(view().follow("http://click.tracker.example/c?id=9"));
    EXPECT_TRUE(opened.empty());
    // The view is now at the tracker's address, so even with another finished page a foreign link
    // stays in the view.
    view().finish("Tracked");
    EXPECT_TRUE(view().follow("http://shop.example/x")) << "the view left the overlay's own page";
    EXPECT_TRUE(opened.empty());

    create();
    overlay->_start();
    view().finish("Ad");
    // False here means the view stays where it is because the link went to the browser, as the
    // next check shows.
    EXPECT_FALSE(view().follow("http://shop.example/x"));
    EXPECT_EQ(opened, std::vector<std::string>{"http://shop.example/x"});
    EXPECT_TRUE(view().follow(view().location())) << "the page itself stays";
}

}  // namespace
}  // namespace zelko::testing
