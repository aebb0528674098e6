/*
 * Drives the other-apps overlay against a recording host and scripted web views. A start moves the
 * clip to 0,0 and loads the page, and the finished page is then judged by its title: stat becomes
 * 2 for a good one and 9 for a failed one. Closing parks the clip at x -3000 but keeps the view,
 * so a good page can be shown again without a load. The tests finish or fail the page by hand, so
 * its state changes only where a test says so.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/bitmap.h"
#include "services/ads/appjisha_overlay.h"
#include "services/ads/overlay_fixture.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

struct AppjishaTest : ::testing::Test, OverlayFixture {
    std::unique_ptr<AppjishaOverlay> overlay;

    // One small bitmap serves for all three picture parameters. A test that needs phone() calls it
    // first, because the layout and the page address are checked straight after construction.
    AppjishaOverlay& create() {
        auto picture = std::make_shared<rt::BitmapData>(2, 2, 0xFF336699u);
        overlay = std::make_unique<AppjishaOverlay>(host, views.factory(), domain, 86, "1.3.0", picture, picture,
                                                    picture, OverlaySettings{"click.tracker.example"});
        return *overlay;
    }
    rt::Clip& clip() { return static_cast<rt::Clip&>(overlay->view()); }
    bool loadingShown() { return clip().find("loading")->visible; }
    bool open() { return clip().x == 0 && clip().y == 0; }
    int32_t started() { return overlay->adZengamen().StartFlg(); }
};

TEST_F(AppjishaTest, ItIsLaidOutForTheVisibleAreaAndMadeWithItsViewOffTheScreen) {
    phone(1080, 1920);  // visible area 640 x 1137
    host.main->y = 88;
    create();
    EXPECT_EQ(clip().parent(), host.main.get());
    EXPECT_EQ(clip().x, -3000);
    ASSERT_EQ(views.made(), 1);
    EXPECT_TRUE(view().attached());
    EXPECT_TRUE(view().loads.empty());
    EXPECT_EQ(overlay->page().adUrl(),
              "http://app.example/prof/index_ver3.php?app_id=86&v_no=1.3.0&width=620&height=1017&airVer=3");
    // Positions inside the clip are 88.5 less than those in the visible area: the page's 110
    // becomes 21.5 and the button's 10 becomes -78.5. The height is 1137 - 110 - 10 = 1017.
    const rt::DisplayObject& inner = *clip().find("_in");
    EXPECT_DOUBLE_EQ(inner.y, 110 - 88.5);
    EXPECT_DOUBLE_EQ(clip().find("close_btn")->y, 10 - 88.5);
    EXPECT_NEAR(inner.height(), 1017, 1e-9);
    EXPECT_NEAR(inner.width(), 620, 1e-9);
    EXPECT_EQ(view().viewport(), (rt::WebViewport{10, -2000, 620, 1017})) << "hidden at y -2000";
    overlay->_start();
    view().finish("Apps");
    // The inner 21.5 loses its fraction, so the top is 21 + 88 = 109.
    EXPECT_EQ(view().viewport(), (rt::WebViewport{10, 21 + 88, 620, 1017})) << "the entry object's y is added";
}

TEST_F(AppjishaTest, ASecondOpeningShowsTheLoadedPageAtOnce) {
    create();
    overlay->_start();
    EXPECT_TRUE(open());
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(started(), 1);
    view().finish("Apps");
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(overlay->stat, 2);
    ASSERT_TRUE(runtime.tap("main.ad_appJisha.close_btn"));
    EXPECT_EQ(host.calls, Calls{"jisha stop 0"});
    EXPECT_EQ(clip().x, -3000);
    EXPECT_EQ(started(), 0);
    EXPECT_EQ(view().viewport().y, -2000);
    EXPECT_FALSE(view().disposed) << "the view and its page stay";

    overlay->_start();
    EXPECT_FALSE(loadingShown());
    // Still one load after two starts: the good page is only moved back from y -2000 to 110.
    EXPECT_EQ(view().loads.size(), 1u);
    EXPECT_EQ(view().viewport().y, 110);
}

TEST_F(AppjishaTest, AFailedPageLeavesItOpenAndTheNextOpeningLoadsAgain) {
    create();
    overlay->_start();
    view().finish("404 Not Found");
    EXPECT_EQ(overlay->stat, 9);
    EXPECT_TRUE(open());
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(view().viewport().y, -2000);
    EXPECT_TRUE(host.calls.empty());
    // Closing does not clear the failure into a good page, so the next start loads again in the
    // same view, which then counts two loads.
    overlay->call_stop(0);
    overlay->_start();
    EXPECT_EQ(view().loads.size(), 2u);
    view().fail();
    EXPECT_EQ(overlay->stat, 9);
    EXPECT_TRUE(open());
}

TEST_F(AppjishaTest, AfterAVideoDroppedTheViewTheNextOpeningLoadsAnew) {
    create();
    overlay->_start();
    view().finish("Apps");
    overlay->call_stop(0);
    // Kept because view() returns the view made last, which is a different one after the next
    // start.
    rt::FakeWebView* old = &view();
    overlay->adZengamen()._deleteWebView();
    EXPECT_TRUE(old->disposed);
    EXPECT_FALSE(overlay->page().hasView());
    overlay->call_stop(0);  // the save overlay closes it also when it is not open
    EXPECT_EQ(host.calls, (Calls{"jisha stop 0", "jisha stop 0"}));

    overlay->_start();
    EXPECT_EQ(views.made(), 2);
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(view().loads.size(), 1u);
    view().finish("Apps");
    EXPECT_EQ(overlay->stat, 2);
}

TEST_F(AppjishaTest, ALinkThatStaysInTheViewLoadsOnlyHttpOrHttps) {
    create();
    overlay->_start();
    EXPECT_FALSE(view().follow("javascript:alert(1)")) << "not judged good yet";
    EXPECT_FALSE(view().follow("file:///etc/passwd"));
    EXPECT_FALSE(view().follow("data:text/html,x"));
    EXPECT_TRUE(view().follow("https://shop.example/x"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(AppjishaTest, OnlyOtherLinksOfItsOwnGoodPageLeaveForTheBrowser) {
    create();
    overlay->_start();
    EXPECT_TRUE(view().follow("http://shop.example/x")) << "not judged good yet";
    // The second argument is the address the page finishes at. Here it is the one really loaded,
    // so the page is judged good and the link rules change from here on.
    view().finish("Apps", view().loads.back());
    EXPECT_TRUE(view().follow("http://click.tracker.example/c"));
    EXPECT_TRUE(opened.empty());
    // Following the tracker link took the view off its own page, so it is brought back to that
    // address before the store link is tried.
    view().finish("Apps", overlay->page().adUrl_ram());
    EXPECT_FALSE(view().follow("http://store.example/app/1"));
    EXPECT_EQ(opened, std::vector<std::string>{"http://store.example/app/1"});
}

}  // namespace
}  // namespace zelko::testing
