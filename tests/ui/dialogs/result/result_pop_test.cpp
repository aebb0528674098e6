/*
 * Drives the end-of-day result dialog on a test stage and checks what it shows, plays, stores and
 * reports. FakeResultHost plays the scene: it hands over the day's figures and writes the dialog's
 * calls into a CallLog shared with the fake ad slot, so one list gives the order across both.
 * ResultTest wires these to a Main; a test then calls open(), moves the body clip with toFrame()
 * and taps share or close. The close tap starts a fade, and after it the dialog either finishes or
 * hands over to the save overlay.
 */
#include "ui/dialogs/result/result_pop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/state/savedata.h"
#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "services/online/my_tweet.h"
#include "services/share/share_page.h"
#include "support/fakes/dialogs/fake_rectangle_ad.h"
#include "support/fakes/services/call_log.h"
#include "support/fakes/services/fake_online.h"
#include "ui/dialogs/info/info_fixture.h"

namespace zelko::testing {
namespace {

const std::string kBody = "result_pop.art._animation.";
// The close button stands beside the body clip, not inside it. shown() and text() put kBody in
// front of a path and so cannot reach it; tests use this full path instead.
const std::string kClose = "result_pop.art.close_btn";
const std::string kShare = kBody + "tw_btn";

// Income comes first here but payout first in ResultData. The dialog's total is income + coins -
// payout, so day(1000, 55, 13400) gives -12345. Food and wages are split so that they add up to
// the payout.
ResultData day(double income, double coins, double payout, int32_t workNo = 1) {
    // payout, income, exp, lost, food, wages, used, base, bonus, work, coin money, coins
    return ResultData(payout, income, 120, 0, payout / 4, payout - payout / 4, 0, income, 0, workNo, coins, 7);
}

// The scene's side of the result and the entry object's ad pacing it passes on.
class FakeResultHost : public ThreadCapture, public ResultHost {
public:
    // The log is held by reference and must outlive the host; ResultTest declares it before the
    // scene for that reason.
    explicit FakeResultHost(CallLog& log) : log(log) {}
    ThreadCapture& popupHolder() override { return *this; }
    const ResultData& getResultData() const override { return data; }
    void notify_endResult() override { log.add("scene.notify_endResult"); }
    bool sinsaCheck() const override { return sinsa; }
    void interLoadPlay() override { log.add("main.interLoadPlay"); }
    // The call is logged before it is answered, because close_interAd() runs inside this call and
    // logs the closing steps itself. With ads not ready the list therefore reads houchiPopStart,
    // then stop, notify and threadEnd. With ads ready nothing answers, and the test has to call
    // close_interAd().
    void houchiPopStart(int32_t kind) override {
        log.add("main.houchiPopStart " + std::to_string(kind));
        // Web ads no longer ready: the overlay declines and the scene answers at once.
        if (!sinsa && result) result->close_interAd();
    }
    void registThread() override {}
    void threadEnd() override { log.add("scene.threadEnd"); }
    // Makes `popup` the current one and tells the observers, as happens when another popup takes
    // over. Only the pointer's identity matters, so the popup need not have been initialised or
    // run.
    void front(IThreadObject* popup) {
        _myThread = popup;
        notifyObservers();
    }

    CallLog& log;
    ResultData data = day(0, 0, 0);
    bool sinsa = false;
    Result_pop* result = nullptr;
};

class ResultTest : public InfoDialogTest {
protected:
    CallLog log;
    std::shared_ptr<FakeResultHost> scene = std::make_shared<FakeResultHost>(log);
    FakeRectangleAd* ad = nullptr;
    std::shared_ptr<ResultPop> result;

    void SetUp() override {
        InfoDialogTest::SetUp();
        // The title has started its music; the day's music plays when the result opens.
        untilStarted();
        // Main takes ownership of the slot, so the raw pointer is kept first for the checks; it is
        // valid as long as main holds this slot.
        auto slot = std::make_unique<FakeRectangleAd>(log, "ad450");
        ad = slot.get();
        main->ad_450_375 = std::move(slot);
        result = onStage(std::make_shared<ResultPop>());
        result->_init(*main, *scene);
        scene->result = result.get();
        // The day's music is chosen before opening so that both the switch to the result music and
        // the return to the day's music can be seen.
        main->sound->setMainSound(Main::SOUND_NO_DAY);
    }
    SAVEDATA& save() { return *main->_save; }
    void open(const ResultData& data, bool sinsa = false) {
        scene->data = data;
        scene->sinsa = sinsa;
        result->run();
    }
    // The body clip stands on frame 1 after the opening; this moves it to `frame`.
    void toFrame(int frame) { runtime->stepFrames(frame - current()); }
    int current() { return static_cast<rt::Clip*>(runtime->find("result_pop.art._animation"))->currentFrame(); }
    bool shown(const std::string& piece) { return runtime->visible(kBody + piece); }
    std::string text(const std::string& path) { return runtime->text(kBody + path); }
    std::string html(const std::string& path) {
        return static_cast<rt::TextField*>(runtime->find(kBody + path))->htmlText();
    }
    rt::DisplayObject& closeButton() { return *runtime->find(kClose); }
    // ASSERT_TRUE leaves only this helper when it fails; the calling test records the failure and
    // goes on.
    void tapClose() { ASSERT_TRUE(runtime->tap(kClose)); }
};

// The day's total against the last history, and what becomes the last history.
struct RankCase {
    const char* name;
    double lastHistory;
    double income, coins, payout;
    bool rankUp;
    double stored;
    const char* totalHtml;
};

class ResultRank : public ResultTest, public ::testing::WithParamInterface<RankCase> {};

// The verdict must come from the history as it was before opening. In OneBelowIsARankDown the
// total 999 replaces 1000, and isRankUp() still answers false afterwards; a comparison with the
// newly stored 999 would be a tie and count as a rank up.
TEST_P(ResultRank, JudgesAgainstTheDayBeforeAndStoresTheTotalAtOnce) {
    const RankCase& c = GetParam();
    save().setLastHistory(c.lastHistory);
    open(day(c.income, c.coins, c.payout));
    EXPECT_EQ(result->isRankUp(), c.rankUp);
    EXPECT_DOUBLE_EQ(save().getLastHistory(), c.stored) << "stored at opening";
    EXPECT_EQ(html("totalMC.total_txt"), c.totalHtml);

    toFrame(ResultPop::kFrameTotal);
    EXPECT_EQ(shown("rankupMC"), c.rankUp);
    EXPECT_EQ(shown("rankdownMC"), !c.rankUp);
    EXPECT_EQ(heard("rankupSound"), c.rankUp);
    EXPECT_EQ(heard("downSound"), !c.rankUp);
}

// A total equal to the last history is a rank up. Totals of 0 and below are written in red,
// positive ones in white. Only the stored value is floored: 1234.5 is shown in full but kept as
// 1234.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultRank,
    ::testing::Values(
        RankCase{"TieIsARankUp", 1000, 1100, 100, 200, true, 1000, "<font color='#FFFFFF'>\\1,000</font>"},
        RankCase{"OneBelowIsARankDown", 1000, 1099, 100, 200, false, 999, "<font color='#FFFFFF'>\\999</font>"},
        RankCase{"FirstDayAtZero", 0, 300, 0, 300, true, 0, "<font color='#FF0000'>\\0</font>"},
        RankCase{"Loss", 0, 1000, 55, 13400, false, -12345, "<font color='#FF0000'>\\-12,345</font>"},
        RankCase{"FractionStoredFloored", 1234, 1234.5, 0, 0, true, 1234, "<font color='#FFFFFF'>\\1,234.5</font>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each argument has its own value, so a figure written into the wrong field shows up. 1.15 * 100
// is 114.99999999999999 as a double, which plain truncation would turn into 114. The bonus
// percentage stays at 0 although a bonus of 234,567 is paid, so it does not follow from that
// amount. The total is 1,234,567 + 4,200 - 48,000 = 1,190,767.
TEST_F(ResultTest, WritesEveryFigureOfTheDay) {
    // Sewing at rank 1 pays 1.15 times: binary noise must not make it 114 %.
    open(ResultData(48000, 1234567, 350, 99, 12000, 36000, 77, 1000000, 234567, 2, 4200, 12));
    EXPECT_EQ(text("incomeMC.income_txt"), "\\1,234,567");
    EXPECT_EQ(text("incomeMC.work_per_txt"), "(115%)");
    EXPECT_EQ(text("incomeMC.base_product_txt"), "\\1,000,000");
    EXPECT_EQ(text("incomeMC.bonus_per_txt"), "(0%)");
    EXPECT_EQ(text("incomeMC.bonus_product_txt"), "\\234,567");
    EXPECT_EQ(text("incomeMC.coin_txt"), "\\4,200");
    EXPECT_EQ(text("incomeMC.maisu_txt"), "×12枚");
    EXPECT_EQ(text("payoutMC.payout_txt"), "\\48,000");
    EXPECT_EQ(text("detailMC.food_txt"), "\\12,000");
    EXPECT_EQ(text("detailMC.salary_txt"), "\\36,000");
    EXPECT_EQ(text("expMC.exp_txt"), "+350");
    EXPECT_DOUBLE_EQ(result->getTotal(), 1234567 + 4200 - 48000);
}

// rectangleBox is among the hidden pieces only because open() leaves web ads not ready by default;
// ResultAdPath expects it to be visible from the opening when they are ready.
TEST_F(ResultTest, OpeningPlaysTheResultMusicLaysTheAdAndHidesEveryFigure) {
    result->ad_reload();
    EXPECT_EQ(log.calls, std::vector<std::string>{"ad450._reload"});
    open(day(500, 0, 100));
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_RESULT);
    EXPECT_TRUE(log.has("ad450._set"));
    EXPECT_EQ(ad->rect, (rt::Rect{95, 496, 450, 375}));
    EXPECT_TRUE(runtime->visible("result_pop"));
    EXPECT_DOUBLE_EQ(result->alpha, 1);
    for (const char* p : {"incomeMC", "payoutMC", "detailMC", "expMC", "totalMC", "_box", "_box2", "_box3", "_box6",
                          "shousaiBox", "rankupMC", "rankdownMC", "tw_btn", "rectangleBox"})
        EXPECT_FALSE(shown(p)) << p;
    EXPECT_FALSE(runtime->visible(kClose));
}

// Each step of the reveal shows its pieces on its frame and not a frame earlier.
TEST_F(ResultTest, RevealsTheFiguresFrameByFrame) {
    struct Step {
        int frame;
        std::vector<const char*> pieces;
        const char* effect;
    };
    // The frames must rise strictly from step to step, since the loop first goes to the frame
    // before each step and toFrame() cannot go back. The total here is 500 - 100 = 400, and the
    // last step expects rankupMC, so the save must start with a last history of at most 400.
    const std::vector<Step> steps = {
        {ResultPop::kFrameAdBox, {"_box6"}, nullptr},
        {ResultPop::kFrameBox3, {"_box3"}, nullptr},
        {ResultPop::kFrameIncome, {"shousaiBox", "incomeMC"}, nullptr},
        {ResultPop::kFramePayout, {"payoutMC", "detailMC"}, "result2Sound"},
        {ResultPop::kFrameBox, {"_box"}, nullptr},
        {ResultPop::kFrameExp, {"expMC"}, nullptr},
        {ResultPop::kFrameBox2, {"_box2"}, nullptr},
        {ResultPop::kFrameTotal, {"totalMC", "tw_btn", "rankupMC"}, "result3Sound"},
    };
    open(day(500, 0, 100));
    for (const Step& s : steps) {
        toFrame(s.frame - 1);
        // Earlier effects are silenced first, so that the one heard after the next move belongs to
        // this step.
        quiet();
        for (const char* p : s.pieces) EXPECT_FALSE(shown(p)) << p << " before frame " << s.frame;
        toFrame(s.frame);
        for (const char* p : s.pieces) EXPECT_TRUE(shown(p)) << p << " on frame " << s.frame;
        if (s.effect) {
            EXPECT_TRUE(heard(s.effect)) << s.effect;
        }
        EXPECT_FALSE(runtime->visible(kClose)) << s.frame;
    }
    toFrame(ResultPop::kFrameFinish - 1);
    EXPECT_FALSE(runtime->visible(kClose));
    toFrame(ResultPop::kFrameFinish);
    EXPECT_TRUE(runtime->visible(kClose));
    runtime->stepFrames(5);
    EXPECT_EQ(current(), ResultPop::kFrameFinish) << "the body clip stops";
}

// Web ads ready or not at opening and when frame 13 runs: the frame around the ad, the close
// button's place and face, the slot, and where the close leads.
struct AdCase {
    const char* name;
    bool readyAtOpen;
    bool readyAt13;
    bool frameShown;
    double closeY;
    bool started;
    int face;
    std::vector<std::string> afterFade;
};

class ResultAdPath : public ResultTest, public ::testing::WithParamInterface<AdCase> {};

// Readiness is read at two moments with separate effects. The reading at opening decides the
// button's face, saveInter(), the interLoadPlay call on the tap and whether the fade leads to the
// overlay. The later reading decides the frame around the ad, the button's height and whether the
// slot starts.
TEST_P(ResultAdPath, TheAdPathIsFixedAtOpening) {
    const AdCase& c = GetParam();
    // Closing stops the slot once more.
    const std::vector<std::string> finish = {"ad450._stop", "scene.notify_endResult", "scene.threadEnd"};
    open(day(500, 0, 100), c.readyAtOpen);
    EXPECT_EQ(shown("rectangleBox"), c.readyAtOpen);
    EXPECT_EQ(runtime->frame(kClose), c.face);
    EXPECT_EQ(result->saveInter(), !c.readyAtOpen);
    // Changed after opening and before the clip moves, so that the two mixed rows can tell which
    // reading each effect follows.
    scene->sinsa = c.readyAt13;
    toFrame(ResultPop::kFrameFinish);
    EXPECT_EQ(shown("rectangleBox"), c.frameShown);
    EXPECT_DOUBLE_EQ(closeButton().y, c.closeY);
    EXPECT_EQ(ad->started, c.started);
    EXPECT_EQ(log.has("ad450._start"), c.started);

    log.clear();
    tapClose();
    EXPECT_FALSE(ad->started);
    // The slot is stopped at the tap, before the fade, even when it was never started.
    std::vector<std::string> onTap = {"ad450._stop"};
    if (!c.readyAtOpen) onTap.push_back("main.interLoadPlay");
    EXPECT_EQ(log.calls, onTap);
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_RESULT);

    log.clear();
    ms(ResultPop::kFadeOutMs);
    EXPECT_EQ(log.calls, c.afterFade);
    const bool finished = log.has("scene.threadEnd");
    EXPECT_EQ(runtime->visible("result_pop"), !finished);
    EXPECT_DOUBLE_EQ(result->alpha, 0);
    // Only ReadyThroughout gets here: the overlay was asked for and has not answered, so the music
    // and the holder stay as they are until close_interAd() runs the finishing steps.
    if (!finished) {
        // In front, transparent, until the save overlay closes.
        EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_RESULT);
        log.clear();
        result->close_interAd();
        EXPECT_EQ(log.calls, finish);
        EXPECT_FALSE(runtime->visible("result_pop"));
    }
    EXPECT_EQ(main->sound->mainSoundFlg, Main::SOUND_NO_DAY) << "the music of the day again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultAdPath,
    ::testing::Values(
        AdCase{"NeverReady", false, false, false, ResultPop::kCloseYWithoutAd, false, 1,
               {"ad450._stop", "scene.notify_endResult", "scene.threadEnd"}},
        AdCase{"ReadyThroughout", true, true, true, ResultPop::kCloseYWithAd, true, 2, {"main.houchiPopStart 3"}},
        AdCase{"ReadyOnlyAtOpening", true, false, false, ResultPop::kCloseYWithoutAd, false, 2,
               {"main.houchiPopStart 3", "ad450._stop", "scene.notify_endResult", "scene.threadEnd"}},
        AdCase{"ReadyOnlyAtFrame13", false, true, true, ResultPop::kCloseYWithAd, true, 1,
               {"ad450._stop", "scene.notify_endResult", "scene.threadEnd"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Close and share do nothing from the close tap on: during the fade, and while the dialog
// waits, transparent, for the save overlay.
TEST_F(ResultTest, TapsAfterTheCloseTapDoNothing) {
    open(day(500, 0, 100), true);
    toFrame(ResultPop::kFrameFinish);
    tapClose();
    ms(300);
    log.clear();
    quiet();
    tapClose();
    ASSERT_TRUE(runtime->tap(kShare));
    EXPECT_FALSE(heard("clickSound"));
    ms(ResultPop::kFadeOutMs);
    EXPECT_EQ(log.calls, std::vector<std::string>{"main.houchiPopStart 3"});
    log.clear();
    tapClose();
    ASSERT_TRUE(runtime->tap(kShare));
    ms(ResultPop::kFadeOutMs);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(services->tweet->shared.empty());
}

struct ShareCase {
    const char* name;
    double income, payout;
    const char* body;
};

class ResultShare : public ResultTest, public ::testing::WithParamInterface<ShareCase> {};

// A total of 0 is worded as a profit (黒字), although ResultRank expects the same total in red on
// the dialog. Only totals below 0 use the loss wording (赤字), and the minus sign stays in the
// figure.
TEST_P(ResultShare, SharesTheTotalWithTheTitleAndTheAppPage) {
    const ShareCase& c = GetParam();
    open(day(c.income, 0, c.payout));
    toFrame(ResultPop::kFrameTotal);
    quiet();
    ASSERT_TRUE(runtime->tap(kShare));
    EXPECT_TRUE(heard("clickSound"));
    ASSERT_EQ(services->tweet->shared.size(), 1u);
    EXPECT_EQ(services->tweet->shared[0],
              std::string(c.body) + " - 獄舎ゼルコ\nアプリ：http://127.0.0.1:8931/vx-zelko\n\n\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultShare,
                         ::testing::Values(ShareCase{"Loss", 0, 12345, "今日の収支は-12,345円の赤字でした。"},
                                           ShareCase{"Zero", 100, 100, "今日の収支は0円の黒字でした。"},
                                           ShareCase{"Profit", 1234567, 0, "今日の収支は1,234,567円の黒字でした。"}),
                         [](const auto& info) { return std::string(info.param.name); });

class ThrowingTweet final : public MyTweet {
public:
    void _tw(const std::string&) override { throw std::runtime_error("no share page"); }
};

// A share object that fails, or none at all, leaves the dialog as it was; only the failure is
// traced, by the dialog itself rather than the tap's dispatch.
TEST_F(ResultTest, AFailedOrMissingShareIsSwallowed) {
    struct Case {
        const char* name;
        bool present;
        std::vector<std::string> traced;
    };
    for (const Case& c : {Case{"failing", true, {"Result_pop: share failed: no share page"}}, Case{"missing", false, {}}}) {
        SCOPED_TRACE(c.name);
        if (c.present) main->myTW = std::make_unique<ThrowingTweet>();
        else main->myTW.reset();
        log.clear();
        open(day(500, 0, 100));
        toFrame(ResultPop::kFrameFinish);
        std::vector<std::string> lines;
        // The sink is set just around the tap, so lines traced while opening or closing cannot
        // enter the comparison.
        rt::setTraceSink([&lines](std::string_view line) { lines.emplace_back(line); });
        quiet();
        ASSERT_TRUE(runtime->tap(kShare));
        rt::setTraceSink({});
        EXPECT_TRUE(heard("clickSound"));
        EXPECT_EQ(lines, c.traced);
        EXPECT_TRUE(runtime->visible("result_pop"));
        tapClose();
        ms(ResultPop::kFadeOutMs);
        EXPECT_TRUE(log.has("scene.threadEnd"));
    }
}

// Through the real share page the texts reach the browser escaped.
TEST_F(ResultTest, TheShareOpensTheSharePageWithTheEscapedTotal) {
    const std::string tail =
        "%20-%20%E7%8D%84%E8%88%8E%E3%82%BC%E3%83%AB%E3%82%B3%0A%E3%82%A2%E3%83%97%E3%83%AA%EF%BC%9A"
        "http%3A//127.0.0.1%3A8931/vx-zelko%0A%0A%0A";
    const std::string page = "http://127.0.0.1:8931/api_v1/tw_common.php?in_msg=";
    main->myTW = std::make_unique<SharePage>(main->domain);
    for (const auto& [payout, escaped] :
         {std::pair<double, std::string>{12345, "%E4%BB%8A%E6%97%A5%E3%81%AE%E5%8F%8E%E6%94%AF%E3%81%AF-12%2C345"
                                                "%E5%86%86%E3%81%AE%E8%B5%A4%E5%AD%97%E3%81%A7%E3%81%97%E3%81%9F%E3%80%82"},
          std::pair<double, std::string>{0, "%E4%BB%8A%E6%97%A5%E3%81%AE%E5%8F%8E%E6%94%AF%E3%81%AF0"
                                            "%E5%86%86%E3%81%AE%E9%BB%92%E5%AD%97%E3%81%A7%E3%81%97%E3%81%9F%E3%80%82"}}) {
        SCOPED_TRACE(payout);
        opened.clear();
        open(day(0, 0, payout));
        toFrame(ResultPop::kFrameTotal);
        ASSERT_TRUE(runtime->tap(kShare));
        EXPECT_EQ(opened, std::vector<std::string>{page + escaped + tail});
        // Ends this showing without the close button and its fade, so the next pass can open the
        // dialog again.
        result->shutdown();
    }
}

// An observer of the holder: another popup in front shuts it down; removed, it is neither
// told nor tapped.
TEST_F(ResultTest, ShutByTheHolderAndDeafOnceRemoved) {
    open(day(500, 0, 100), true);
    toFrame(ResultPop::kFrameFinish);
    ASSERT_TRUE(ad->started);
    auto other = std::make_shared<ResultPop>();
    scene->front(other.get());
    EXPECT_FALSE(runtime->visible("result_pop"));
    EXPECT_FALSE(ad->started);
    EXPECT_FALSE(log.has("scene.threadEnd"));

    // Opened with ads not ready on purpose: if the removed dialog still reacted to the tap,
    // interLoadPlay would be logged at once and threadEnd after the fade, so the two checks at the
    // end would catch it.
    open(day(500, 0, 100));
    toFrame(ResultPop::kFrameFinish);
    result->_remove();
    scene->front(other.get());
    EXPECT_TRUE(runtime->visible("result_pop"));
    tapClose();
    ms(ResultPop::kFadeOutMs);
    EXPECT_FALSE(log.has("main.interLoadPlay"));
    EXPECT_FALSE(log.has("scene.threadEnd"));
}

// _init() supplies the main and the host that run() works with; running without them must raise a
// GameError.
TEST_F(ResultTest, RunBeforeInitIsAnError) {
    auto fresh = std::make_shared<ResultPop>();
    EXPECT_THROW(fresh->run(), rt::GameError);
}

}  // namespace
}  // namespace zelko::testing
