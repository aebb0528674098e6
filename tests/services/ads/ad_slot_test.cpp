#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/game_error.h"
#include "services/ads/slot_fixture.h"
#include "support/fakes/scripted_random.h"

namespace zelko::testing {
namespace {

const std::string kPage = "http://app.example/ad/zelko/zelko_600_500.php?app_id=86&v_no=1.3.0&width=300";
const rt::WebViewport kShown{10, 20, 300, 250};
// The same rectangle as the shown one, moved up to -2000; x and size are kept.
const rt::WebViewport kHidden{10, -2000, 300, 250};

struct AdSlotTest : ::testing::Test, WebPageFixture {
    // Declared before the slot, so it outlives it. The slot reads the host as it goes: tests
    // change its fields after the slot is made and expect an effect.
    StandInSlotHost host;
    std::unique_ptr<AdSlot> slot;
    std::vector<std::string> notices;

    AdSlot& create() {
        // A further call replaces the slot, and view() then stands for the newest view, which lets
        // the table tests make one slot per row.
        slot = std::make_unique<AdSlot>(host, runtime.timers(), runtime.clock(), views.factory(), kPage);
        slot->onNotice = [this](const std::string& n) { notices.push_back(n); };
        return *slot;
    }
    // Created, laid at the rectangle and started, its first page loaded with this title.
    AdSlot& started(const std::string& title = "ad") {
        create();
        // The fractions are dropped: 10.7 and 20.2 become the 10 and 20 of the expected
        // rectangles.
        slot->_set_location(10.7, 20.2, 300, 250);
        // Starting issues the load that the next line finishes; without it there would be no page
        // to judge.
        slot->_start();
        view().finish(title);
        return *slot;
    }
    size_t loads() { return view().loads.size(); }
};

TEST_F(AdSlotTest, TheAddressCarriesTheDeviceQueryAndEachLoadAFreshXram) {
    host.size = {1080, 1920, 640, 960, 640, 1137};
    create();
    EXPECT_EQ(slot->adUrl(), kPage + "&c_h=1920&c_w=1080&s_h=960&s_w=640&d_h=1137&d_w=640&airVer=3");
    EXPECT_EQ(view().viewport(), (rt::WebViewport{-1000, -1000, 0, 0})) << "a new view is parked";
    EXPECT_TRUE(view().attached());
    EXPECT_TRUE(view().loads.empty()) << "nothing loads before it is laid or started";
    EXPECT_EQ(slot->ngFlg, 99);

    // The two draws are the ends of the range: 0.0 gives xram 1 and 0.9995 gives 1000.
    runtime.setRandom(std::make_unique<ScriptedRandom>(std::vector<double>{0.0, 0.9995}));
    slot->_reload();
    EXPECT_EQ(view().loads.back(), slot->adUrl() + "&xram=1");
    // Ends the first load. While one is pending and younger than five seconds, the second reload
    // would be ignored.
    view().finish("ad");
    slot->_reload();
    EXPECT_EQ(view().loads.back(), slot->adUrl() + "&xram=1000");
}

TEST_F(AdSlotTest, TheRuntimeVersionIsTheNamespacesLastPieceOrZero) {
    // The whole part of the last path piece counts: "3.9" gives 3 and "27.0" gives 27, while
    // "beta" or a missing namespace gives 0.
    const std::vector<std::pair<std::string, int>> cases = {
        {"<application xmlns=\"http://ns.example/air/application/3.9\">", 3},
        {"<application xmlns=\"http://ns.example/air/application/27.0\" x=\"1\">", 27},
        {"<application xmlns=\"http://ns.example/air/application/beta\">", 0},
        {"<application><id>zelko</id></application>", 0},
        {"", 0},
    };
    for (const auto& [descriptor, version] : cases) {
        SCOPED_TRACE(descriptor);
        host.app = descriptor;
        create();
        EXPECT_TRUE(slot->adUrl().ends_with("&airVer=" + std::to_string(version)));
    }
}

TEST_F(AdSlotTest, TheFooterSitsAtTheBottomOfTheVisibleArea) {
    struct Case {
        int32_t w, h;
        rt::WebViewport rect;
    };
    // At 1080x1920, scaled to a width of 640, the screen is 1137.8 high. Half of the 177.8 beyond
    // 960 lies below the stage, so the bottom is at 1048.9 and the footer's top at 948. The same
    // sum for 1125x2436 would give 1072, but the top is held at 960.
    const std::vector<Case> cases = {
        {640, 960, {0, 860, 640, 100}},
        {1080, 1920, {0, 948, 640, 100}},
        {1125, 2436, {0, 960, 640, 100}},
        {1536, 2048, {-40, 860, 720, 100}},  // wider: 1536 / 2048 * 960 = 720
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        host.size.screenWidth = c.w;
        host.size.screenHeight = c.h;
        create();
        slot->_setDisplayFotter();
        EXPECT_EQ((rt::WebViewport{double(slot->adX), double(slot->adY), double(slot->adW), double(slot->adH)}),
                  c.rect);
        EXPECT_EQ(view().viewport(), (rt::WebViewport{c.rect.x, -2000, c.rect.width, 100}))
            << "the first load starts hidden";
        EXPECT_EQ(view().loads.size(), 1u);
    }
}

TEST_F(AdSlotTest, AStartedSlotShowsItsPageOnlyOnceItIsJudgedGood) {
    create();
    slot->_set_location(10.7, 20.2, 300, 250);
    slot->_start();
    EXPECT_EQ(view().viewport(), kHidden) << "still loading";
    // Starting resets the flag from the 99 of a new slot to 0. That does not mean a good page yet,
    // as compFlg is still 0.
    EXPECT_EQ(slot->ngFlg, 0);
    EXPECT_EQ(slot->compFlg, 0);
    notices.clear();
    view().finish("Today's ad");
    EXPECT_EQ(view().viewport(), kShown);
    EXPECT_EQ(notices, std::vector<std::string>{"DISPLAY_OK"});
    EXPECT_TRUE(slot->is_conmplete());
    slot->_stop();
    EXPECT_EQ(view().viewport(), kHidden);
    EXPECT_TRUE(slot->is_conmplete()) << "stopping keeps the page";
    slot->_start();
    EXPECT_EQ(view().viewport(), kShown);
    EXPECT_EQ(loads(), 1u) << "a good page is not loaded again";
}

TEST_F(AdSlotTest, PagesAreJudgedByTheirTitle) {
    struct Case {
        const char* title;
        bool good;
    };
    // "nothing" and "40 4" are the near misses: they resemble the failing titles and must still
    // pass.
    const std::vector<Case> cases = {
        {"Ad", true},           {"", false},         {"404", false},         {"404 Not Found", false},
        {"Not Found", false},   {"Page Not", false}, {"ページが見つかりません", false},
        {"nothing", true},      {"40 4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        started(c.title);
        EXPECT_EQ(slot->is_conmplete(), c.good);
        EXPECT_EQ(slot->ngFlg, c.good ? 0 : 1);
        EXPECT_EQ(view().viewport(), c.good ? kShown : kHidden);
    }
}

TEST_F(AdSlotTest, AnEmptyTitleAfterAGoodPageIsIgnoredAndALaterErrorToo) {
    started("ad");
    // Following a link inside the view is no _reload, so the slot still holds the good judgement
    // of its first page when the empty title arrives.
    ASSERT_TRUE(view().follow("http://app.example/ad/zelko/next.php"));  // stays: list empty
    view().finish("");
    EXPECT_TRUE(slot->is_conmplete());
    EXPECT_EQ(view().viewport(), kShown);
    view().fail();
    EXPECT_TRUE(slot->is_conmplete()) << "an error after a good page is ignored";
    EXPECT_EQ(view().viewport(), kShown);
    view().finish("404 Not Found");
    EXPECT_EQ(slot->ngFlg, 1) << "a failing title after a good page fails it";
    // compFlg alone therefore does not tell whether the page is good: here it is 1 while
    // is_conmplete() is false.
    EXPECT_EQ(slot->compFlg, 1) << "the judgement leaves the earlier good mark";
    EXPECT_FALSE(slot->is_conmplete());
    EXPECT_EQ(view().viewport(), kHidden);
}

TEST_F(AdSlotTest, ALoadErrorOrARefusedLoadFailsThePageAndHidesIt) {
    started("ad");
    // A reload starts a new judgement, so the error below counts, unlike one that follows a
    // finished good page.
    slot->_reload();
    view().fail();
    EXPECT_EQ(slot->ngFlg, 1);
    EXPECT_EQ(view().viewport(), kHidden);
    view().finish("ad");  // the engine still reports the failed load's end
    EXPECT_EQ(slot->ngFlg, 1);
    EXPECT_EQ(view().viewport(), kHidden);

    view().refuseLoads = true;
    // Takes the clock past the five-second limit, so the next reload is certain to be attempted.
    runtime.advanceMs(5000);
    notices.clear();
    slot->_reload();
    EXPECT_EQ(slot->ngFlg, 1);
    EXPECT_EQ(slot->load_chu_flg, 1) << "the pending mark waits for the 5-second rule";
    EXPECT_EQ(notices, std::vector<std::string>{"DISPLAY_NG"});
    view().refuseLoads = false;
    slot->_reload();
    // The two are the first page and the first reload; the refused load is not in the list.
    EXPECT_EQ(loads(), 2u) << "a refused load less than 5 seconds old still counts as pending";
    runtime.advanceMs(5000);
    slot->_reload();
    EXPECT_EQ(loads(), 3u);
}

TEST_F(AdSlotTest, OnlyOneLoadIsPendingAndOneOlderThanFiveSecondsIsAbandoned) {
    create();
    slot->_reload();
    runtime.advanceMs(4999);
    slot->_reload();
    EXPECT_EQ(loads(), 1u);
    EXPECT_EQ(view().stops, 0);
    // This makes exactly 5000 ms, which already counts as too old: 4999 is still pending.
    runtime.advanceMs(1);
    slot->_reload();
    EXPECT_EQ(loads(), 2u);
    EXPECT_EQ(view().stops, 1) << "the old load is stopped first";
}

TEST_F(AdSlotTest, TheTickReloadsAFailedPageEveryHundredSecondsStartedOrNot) {
    started("404");
    // The slot is stopped on purpose: a failed page is retried even when the slot is not started.
    slot->_stop();
    runtime.advanceMs(99'999);
    EXPECT_EQ(loads(), 1u);
    runtime.advanceMs(1);
    EXPECT_EQ(loads(), 2u);
    view().finish("404");
    runtime.advanceMs(100'000);
    EXPECT_EQ(loads(), 3u);
}

TEST_F(AdSlotTest, AGoodStoppedSlotIsReloadedOnlyWhenLaidOrStartedAfterTenMinutes) {
    started("ad");
    slot->_stop();
    // The tick comes every 10 seconds, so this is 70 ticks, past the 60 after which a good page is
    // due again.
    runtime.advanceMs(700'000);
    EXPECT_EQ(loads(), 1u) << "a slot that is not started is not reloaded by the tick";
    EXPECT_GE(slot->timerCnt, AdSlot::reload_sec);
    slot->_set(10, 20, 300, 250);
    EXPECT_EQ(loads(), 2u) << "a due slot reloads when it is laid";
    view().finish("ad");

    slot->_start();
    // The count began anew with the reload above: 590 seconds are 59 ticks, and the next 10
    // seconds bring the 60th.
    runtime.advanceMs(590'000);
    EXPECT_EQ(loads(), 2u);
    runtime.advanceMs(10'000);
    EXPECT_EQ(loads(), 3u) << "a started slot reloads on the 60th tick";
    EXPECT_EQ(view().viewport(), kShown) << "a shown view keeps its place while the page reloads";
}

TEST_F(AdSlotTest, TheTickStandsStillWhileTheAppIsSuspended) {
    started("ad");
    host.suspended = 1;
    runtime.advanceMs(10'000);
    EXPECT_EQ(slot->timerCnt, 0);
    // Long enough for 70 more ticks. None may be saved up, so the first tick after the resume
    // leaves the count at 1.
    runtime.advanceMs(700'000);
    EXPECT_EQ(slot->timerCnt, 0);
    host.suspended = 0;
    slot->_onActive();
    runtime.advanceMs(10'000);
    EXPECT_EQ(slot->timerCnt, 1);
}

TEST_F(AdSlotTest, ASuspendHidesUntilResumeButAStartStillShows) {
    started("ad");
    slot->_chudan();
    EXPECT_EQ(slot->chudanFlg, 1);
    EXPECT_EQ(view().viewport(), kHidden);
    // Laying a good slot would normally bring it into view; the mark set by _chudan prevents that.
    slot->_set_location(10, 20, 300, 250);
    EXPECT_EQ(view().viewport(), kHidden) << "the mark keeps a laid slot hidden";
    slot->_start();
    EXPECT_EQ(view().viewport(), kShown) << "a start shows it even with the mark";
    EXPECT_EQ(slot->chudanFlg, 1);
    slot->_onActive();
    EXPECT_EQ(slot->chudanFlg, 0);
    EXPECT_EQ(view().viewport(), kShown);
}

TEST_F(AdSlotTest, ASlotNeverStartedGetsNoMarkSoItsFirstPageShows) {
    create();
    slot->_chudan();
    // A mark set here would keep the first page hidden until a resume, as there is no shown page
    // to suspend yet.
    EXPECT_EQ(slot->chudanFlg, 0);
    slot->_set_location(10, 20, 300, 250);
    slot->_start();
    view().finish("ad");
    EXPECT_EQ(view().viewport(), kShown);
}

TEST_F(AdSlotTest, AnOverlayThatIsUpKeepsAGoodSlotHiddenUntilTheSlotsAreResumed) {
    started("ad");
    slot->_stop();
    host.overlay = true;
    slot->_start();
    EXPECT_EQ(view().viewport(), kHidden);
    // The start itself set the mark because an overlay was up, so taking the overlay away is not
    // enough: the slot appears with _onActive.
    EXPECT_EQ(slot->chudanFlg, 1);
    host.overlay = false;
    slot->_onActive();
    EXPECT_EQ(view().viewport(), kShown);

    // A page that arrives while an overlay is up suspends the slot.
    slot->_reload();
    host.overlay = true;
    view().finish("ad");
    EXPECT_EQ(view().viewport(), kHidden);
    EXPECT_EQ(slot->chudanFlg, 1);
}

TEST_F(AdSlotTest, ASuspendDuringAVideoDisposesTheViewAndTheResumeMakesANewOne) {
    started("ad");
    host.video = 1;
    slot->_chudan();
    // The fixture's view() still gives the last view made, so its state can be read after the slot
    // has let go of it and slot->view() is null.
    EXPECT_TRUE(view().disposed);
    EXPECT_FALSE(view().attached());
    EXPECT_EQ(slot->ngFlg, 99);
    EXPECT_EQ(slot->view(), nullptr);
    slot->_reload();  // nothing to load into
    host.video = 0;
    slot->_onActive();
    ASSERT_EQ(views.made(), 2);
    EXPECT_EQ(view().loads.size(), 1u) << "a started slot reloads in the new view";
    // The new view is parked off the screen but keeps the laid size, unlike the 0 by 0 of a first
    // view. It moves into place once the page is judged good.
    EXPECT_EQ(view().viewport(), (rt::WebViewport{-1000, -1000, 300, 250}));
    view().finish("ad");
    EXPECT_EQ(view().viewport(), kShown);
}

TEST_F(AdSlotTest, StartingBeforeTheLinkRuleListExistsRaises) {
    // A missing list differs from an empty one: an empty list lets a slot start and keeps every
    // web link in the view.
    host.rules.reset();
    create();
    try {
        slot->_start();
        FAIL() << "no error";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "no adNG!!!!!!!!!!!!!!");
    }
    // The error comes before anything changes: the slot is not marked as started and no load is
    // made.
    EXPECT_EQ(slot->StartFlg, 0);
    EXPECT_TRUE(view().loads.empty());
}

struct LinkCase {
    const char* name;
    std::vector<std::string> rules;
    // An empty target stands for the address the view is already showing, filled in by the test.
    std::string target;
    bool toBrowser;
    bool cancelled = false;  // neither loaded in the view nor opened
};

// What the list lets stay in the view loads there only over http or https.
TEST_F(AdSlotTest, LinksOfTheOwnGoodPageLeaveForTheBrowserUnlessTheListKeepsThem) {
    // An entry matches when it occurs in the address. Blank entries are skipped but still make the
    // list non-empty, so an unmatched link goes to the browser. The script and ftp rows contain
    // the entry and are cancelled all the same because of their scheme.
    const std::vector<LinkCase> cases = {
        {"empty list keeps every link", {}, "http://shop.example/item", false},
        {"no entry matches", {"track.example"}, "http://shop.example/item", true},
        {"a trimmed entry matches", {"  track.example\r\n"}, "http://track.example/c?id=1", false},
        {"an entry of spaces is ignored", {"   "}, "http://shop.example/item", true},
        {"an empty entry is ignored", {"", "x.example"}, "http://shop.example/item", true},
        {"the page itself", {"track.example"}, "", false},
        {"empty list, https", {}, "https://shop.example/item", false},
        {"empty list, script", {}, "javascript:alert(1)", false, true},
        {"empty list, data", {}, "data:text/html,<b>x</b>", false, true},
        {"empty list, file", {}, "file:///etc/passwd", false, true},
        {"a rule keeps a script", {"track.example"}, "javascript:'track.example'", false, true},
        {"a rule keeps another scheme", {"track.example"}, "ftp://track.example/x", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // Set before the slot starts, since starting without a list raises.
        host.rules = c.rules;
        started("ad");
        std::string target = c.target.empty() ? view().location() : c.target;
        bool stayed = view().follow(target);
        // follow() reports whether the view went to the address. A cancelled link gives false as
        // well and differs from a browser link by leaving `opened` empty.
        EXPECT_EQ(stayed, !c.toBrowser && !c.cancelled);
        EXPECT_EQ(opened, c.toBrowser ? std::vector<std::string>{target} : std::vector<std::string>{});
    }
}

TEST_F(AdSlotTest, LinksStayOnceTheViewLeftTheOwnPageOrThePageIsNotGood) {
    host.rules = std::vector<std::string>{"track.example"};
    started("ad");
    notices.clear();
    EXPECT_FALSE(view().follow("http://shop.example/a"));
    EXPECT_EQ(notices, std::vector<std::string>{"CLICK"});
    EXPECT_EQ(view().location(), slot->adUrl_ram()) << "the view keeps the ad page";

    // The entry keeps this link in the view, which moves it off the slot's own page. From then on
    // links are no longer sent to the browser, even ones the list does not match.
    ASSERT_TRUE(view().follow("http://track.example/c"));
    view().finish("tracked");
    EXPECT_TRUE(view().follow("http://shop.example/b")) << "the view has left the slot's own page";

    started("ad");
    // The page differs from the slot's own address in the xram number alone, and that is enough
    // for it not to count as the own page.
    view().finish("ad", slot->adUrl() + "&xram=77");  // redirected to another draw
    EXPECT_TRUE(view().follow("http://shop.example/c"));

    started("404");
    EXPECT_TRUE(view().follow("http://shop.example/d"));
    // `opened` is not cleared between the slots, so the single entry is the first link, and none
    // of the later ones reached the browser.
    EXPECT_TRUE(opened.size() == 1u);
}

}  // namespace
}  // namespace zelko::testing
