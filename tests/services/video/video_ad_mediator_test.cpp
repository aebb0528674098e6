#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/trace.h"
#include "platform/net/fake_http_transport.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/time/clock.h"
#include "services/video/no_ad_network.h"
#include "services/video/video_ad_mediator.h"
#include "support/fakes/video/scripted_video_network.h"

namespace zelko {
namespace {

using testing::ScriptedVideoNetwork;
using Log = std::vector<std::string>;
constexpr VideoKind Inter = VideoKind::Interstitial, Rewarded = VideoKind::Rewarded;

// The entry object as the mediator sees it: suspending and resuming move chudanFlg, and each
// call is logged with the mediator's two video marks at that moment.
class FakeHost final : public VideoAdHost {
public:
    explicit FakeHost(Log& log) : log_(log) {}
    const ServerAddress& domain() const override { return domain_; }
    int32_t appID() const override { return 86; }
    int32_t chudanFlg() const override { return suspended; }
    void _chudan() override {
        suspended = 1;
        log_.push_back("host._chudan" + marks());
    }
    void _active() override {
        suspended = 0;
        log_.push_back("host._active" + marks());
    }
    InterTimingSettings interTiming() const override { return {}; }
    void closeOverlaysForVideo() override { log_.push_back("host.closeOverlays"); }

    const VideoAdMediator* mediator = nullptr;
    int32_t suspended = 0;

private:
    std::string marks() const {
        return " ng=" + std::to_string(mediator->auto_active_ng) + " fukki=" + std::to_string(mediator->fukki_no_ad);
    }
    ServerAddress domain_{"http", "127.0.0.1:8080"};
    Log& log_;
};

NetworkSettings interOnly(const std::string& share, const std::string& chd = "0") {
    return {"", "", "", "key", "zone", share, chd};
}

class VideoAdMediatorTest : public ::testing::Test {
protected:
    VideoAdMediatorTest() {
        runtime.addPoller([this] { http.poll(); }, [this] { return http.busy(); });
        silence = rt::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        build();
    }
    ~VideoAdMediatorTest() override {
        mediator.reset();
        rt::setTraceSink(silence);
    }

    // A new mediator over three new networks, created with the host (which sends the
    // settings request).
    void build() {
        mediator.reset();
        VideoAdMediator::Networks networks;
        const char* names[] = {"maio", "nend", "admob"};
        for (size_t i = 0; i < networks.size(); ++i) {
            auto n = std::make_unique<ScriptedVideoNetwork>(names[i], log);
            net[i] = n.get();
            networks[i] = std::move(n);
        }
        mediator.emplace(std::move(networks), http, nullptr);
        host.mediator = &*mediator;
        host.suspended = 0;
        mediator->create(host);
        log.clear();
        viewedCalls.clear();
    }
    ScriptedVideoNetwork& maio() { return *net[0]; }
    ScriptedVideoNetwork& nend() { return *net[1]; }
    ScriptedVideoNetwork& admob() { return *net[2]; }
    void createAll(const NetworkSettings& m, const NetworkSettings& n, const NetworkSettings& a) {
        mediator->createMaio(m);
        mediator->createNend(n);
        mediator->createAdmob(a);
        log.clear();
    }
    // Interstitial shares maio 100 (20 cards), nend 4 (none), AdMob 0: every play tries maio,
    // nend, AdMob.
    void createInOrder() { createAll(interOnly("100"), interOnly("4"), interOnly("0")); }
    bool play() {
        return mediator->playAd_Inter([this](bool viewed) { viewedCalls.push_back(viewed); });
    }
    size_t cardsLeft() const { return mediator->deck(Inter).cards().size(); }
    int64_t nowSec() { return runtime.clock().unixMs() / 1000; }
    bool logged(const std::string& line) const { return std::count(log.begin(), log.end(), line) > 0; }

    rt::HeadlessRuntime runtime;
    rt::FakeHttpTransport http;
    Log log;
    FakeHost host{log};
    std::array<ScriptedVideoNetwork*, 3> net{};
    std::optional<VideoAdMediator> mediator;
    std::vector<bool> viewedCalls;
    std::vector<std::string> traces;
    rt::TraceSink silence;
};

// Each network is tried in the play's order and passed over unless it was created for the
// interstitial and is ready for it; the first that passes is the only one asked to show.
TEST_F(VideoAdMediatorTest, APlayShowsTheFirstCreatedReadyNetworkInItsOrder) {
    struct Case {
        const char* name;
        std::array<bool, 3> ready;  // interstitial readiness of maio, nend, AdMob
        const char* shown;          // "" when nothing is shown
        bool nendFailsToStart = false;
        bool rewardedReady = false;
    };
    const std::vector<Case> cases = {
        {"the drawn network has an ad", {true, true, true}, "maio"},
        {"falls through to the next", {false, true, true}, "nend"},
        {"falls through to the last", {false, false, true}, "admob"},
        {"none has an ad", {false, false, false}, ""},
        {"a network that did not start is passed over", {false, true, true}, "admob", true},
        {"only rewarded ads are ready", {false, false, false}, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        for (size_t i = 0; i < 3; ++i) net[i]->ready = {c.rewardedReady, c.ready[i]};
        nend().failStart = c.nendFailsToStart;
        createInOrder();

        const bool shown = *c.shown != 0;
        EXPECT_EQ(mediator->isAdAvailable_Inter(), shown);
        EXPECT_EQ(play(), shown);
        EXPECT_EQ(cardsLeft(), 19u);  // one card drawn, shown or not
        EXPECT_EQ(mediator->isVideoPlaying(), shown);
        EXPECT_EQ(mediator->inPlayingVideo(), shown);
        EXPECT_EQ(host.suspended, shown ? 1 : 0);
        EXPECT_TRUE(viewedCalls.empty());
        if (shown)
            EXPECT_EQ(log, (Log{std::string(c.shown) + ".show inter", "host.closeOverlays", "host._chudan ng=1 fukki=1"}));
        else
            EXPECT_TRUE(log.empty()) << log.front();
    }
}

TEST_F(VideoAdMediatorTest, ANetworkThatDeclinesTheShowEndsThePlayWithoutSuspending) {
    createInOrder();
    maio().setReady(Inter, true);
    maio().declineShow = true;
    nend().setReady(Inter, true);
    EXPECT_FALSE(play());
    EXPECT_EQ(log, Log{"maio.show inter"});  // the next network is not asked
    EXPECT_FALSE(mediator->isVideoPlaying());
    EXPECT_EQ(mediator->auto_active_ng, 0);
    // The dropped callback is not called by a late close either.
    maio().close();
    EXPECT_TRUE(viewedCalls.empty());
    EXPECT_EQ(host.suspended, 0);
}

TEST_F(VideoAdMediatorTest, AClosedVideoCallsBackOnceWithFalseReloadsAndThenResumes) {
    createAll(interOnly("100"), interOnly("4", "1"), interOnly("0"));
    nend().setReady(Inter, true);
    ASSERT_TRUE(play());
    log.clear();
    // Events that are not the end of this video change nothing.
    maio().close();
    nend().close(Rewarded);
    EXPECT_TRUE(mediator->isVideoPlaying());
    EXPECT_TRUE(log.empty());

    nend().close();
    EXPECT_EQ(viewedCalls, std::vector<bool>{false});
    EXPECT_EQ(log, (Log{"nend.load inter child", "host._active ng=0 fukki=0"}));
    EXPECT_FALSE(mediator->isVideoPlaying());
    EXPECT_EQ(host.suspended, 0);

    // A second close of the same video is not a second end.
    nend().close();
    nend().failShow();
    EXPECT_EQ(viewedCalls.size(), 1u);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(VideoAdMediatorTest, AFailureAfterTheShowWasAcceptedEndsTheVideoAsACloseWould) {
    createInOrder();
    maio().setReady(Inter, true);
    ASSERT_TRUE(play());
    log.clear();
    maio().failShow();
    EXPECT_EQ(viewedCalls, std::vector<bool>{false});
    EXPECT_EQ(log, (Log{"maio.load inter adult", "host._active ng=0 fukki=0"}));
    EXPECT_FALSE(mediator->isVideoPlaying());
    ASSERT_FALSE(traces.empty());
    EXPECT_NE(traces.back().find("maio failed while showing"), std::string::npos);
}

TEST_F(VideoAdMediatorTest, ASecondPlayWhileOnePlaysFailsAtOnceAndDrawsNoCard) {
    createInOrder();
    maio().setReady(Inter, true);
    nend().setReady(Inter, true);
    ASSERT_TRUE(play());
    log.clear();
    EXPECT_FALSE(play());
    EXPECT_EQ(cardsLeft(), 19u);
    EXPECT_TRUE(log.empty());
    maio().close();
    EXPECT_EQ(viewedCalls, std::vector<bool>{false});  // the first play's callback, once
}

// Leaving the app from an ad on Android: the close does not resume the game, the system's
// activation will; the mark lasts for that one video.
TEST_F(VideoAdMediatorTest, LeavingTheAppFromAnAdKeepsTheGameSuspendedOnAndroidOnly) {
    for (const char* manufacturer : {"Android Linux", "Adobe iOS"}) {
        SCOPED_TRACE(manufacturer);
        runtime.device().manufacturer = manufacturer;
        const bool android = std::string(manufacturer).starts_with("Android");
        mediator->createAdmob(interOnly("100"));
        admob().setReady(Inter, true);
        host.suspended = 0;
        ASSERT_TRUE(play());
        admob().leaveApplication();
        log.clear();
        admob().close();
        EXPECT_EQ(mediator->auto_active_ng, 0);
        EXPECT_EQ(mediator->fukki_no_ad, 0);
        EXPECT_EQ(logged("host._active ng=0 fukki=0"), !android);
        EXPECT_EQ(host.suspended, android ? 1 : 0);

        host.suspended = 0;
        ASSERT_TRUE(play());
        log.clear();
        admob().close();
        EXPECT_TRUE(logged("host._active ng=0 fukki=0"));
    }
}

TEST_F(VideoAdMediatorTest, TheSceneChangeEntryPlaysWhenDueAndCountsTheWaitFromTheClose) {
    const int64_t created = nowSec();
    EXPECT_EQ(mediator->last_inter_sec, created);
    createInOrder();
    maio().setReady(Inter, true);
    auto entry = [&] {
        log.clear();
        mediator->sceneChangeInterDisp();
        return logged("maio.show inter");
    };

    runtime.virtualClock().shiftUnix(120'000);
    EXPECT_FALSE(mediator->isAdTiming_Inter());
    EXPECT_FALSE(entry());
    EXPECT_EQ(cardsLeft(), 0u);  // not due: the deck is not even filled

    runtime.virtualClock().shiftUnix(1'000);
    EXPECT_TRUE(mediator->isAdTiming_Inter());
    // While the app is suspended nothing happens, due and ready as it is.
    host.suspended = 1;
    EXPECT_FALSE(entry());
    host.suspended = 0;
    // None ready: skipped, a card used up, and the next call tries again.
    maio().setReady(Inter, false);
    EXPECT_FALSE(entry());
    EXPECT_EQ(cardsLeft(), 19u);
    EXPECT_EQ(mediator->last_inter_sec, created);
    maio().setReady(Inter, true);
    mediator->inter_disp_cnt_now = 3;
    EXPECT_TRUE(entry());
    EXPECT_EQ(mediator->last_inter_sec, created + 121);
    EXPECT_EQ(mediator->inter_disp_cnt_now, 0);
    // While it plays the entry does nothing.
    EXPECT_FALSE(entry());

    runtime.virtualClock().shiftUnix(30'000);
    maio().close();
    EXPECT_EQ(mediator->last_inter_sec, created + 151);
    runtime.virtualClock().shiftUnix(120'000);
    EXPECT_FALSE(entry());
    runtime.virtualClock().shiftUnix(1'000);
    EXPECT_TRUE(entry());
}

// Creating from the settings: a kind with a key gets its share (an empty or non-numeric text
// is 0), a network left off keeps it, maio once started serves both kinds, and each created
// kind is loaded with the server's child-directed tag.
TEST_F(VideoAdMediatorTest, CreationSetsSharesAndCreatedKindsAndLoadsThem) {
    maio().failStart = true;
    mediator->createMaio({"mk", "mz", "40", "mki", "", "", "1"});
    mediator->createNend({"", "", "", "nki", "nz", "3", "1"});
    admob().made = VideoAdNetwork::Started{true, false};  // its interstitial ad could not be made
    mediator->createAdmob({"ak", "az", "abc", "aki", "azi", "60", "0"});
    EXPECT_EQ(log, (Log{"maio.start", "nend.start", "nend.load inter child", "admob.start", "admob.load rewarded adult"}));
    struct Expect {
        int32_t network;
        VideoKind kind;
        bool created;
        int32_t share;
    };
    for (const Expect& e : std::vector<Expect>{{PriorityMaioNum, Rewarded, false, 40},
                                              {PriorityMaioNum, Inter, false, 0},
                                              {PriorityNendNum, Rewarded, false, -1},
                                              {PriorityNendNum, Inter, true, 3},
                                              {PriorityAdmobNum, Rewarded, true, 0},
                                              {PriorityAdmobNum, Inter, false, 60}}) {
        SCOPED_TRACE(std::to_string(e.network) + (e.kind == Inter ? " inter" : " rewarded"));
        EXPECT_EQ(mediator->isCreated(e.network, e.kind), e.created);
        EXPECT_EQ(mediator->share(e.network, e.kind), e.share);
    }
    EXPECT_EQ(nend().settings.zone_inter, "nz");
    // Readiness asks created kinds only and does not look at shares.
    admob().setReady(Inter, true);
    maio().setReady(Inter, true);
    EXPECT_FALSE(mediator->isAdAvailable_Inter());
    nend().setReady(Inter, true);
    EXPECT_TRUE(mediator->isAdAvailable_Inter());

    // Settings arrive once per network; later calls are ignored, a failed start stays off.
    log.clear();
    maio().failStart = false;
    mediator->createMaio({"mk", "", "40", "", "", "", "0"});
    mediator->createNend(interOnly("50"));
    mediator->createAdmob(interOnly("50"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(mediator->isCreated(PriorityMaioNum, Inter));
}

TEST_F(VideoAdMediatorTest, MaioStartedWithOneKeyServesBothKindsAndNoKeysLeaveANetworkOff) {
    mediator->createMaio({"mk", "mz", "50", "", "", "", "0"});
    mediator->createNend({"", "nz", "50", "", "nzi", "50", "0"});
    EXPECT_EQ(log, (Log{"maio.start", "maio.load rewarded adult", "maio.load inter adult"}));
    EXPECT_TRUE(mediator->isCreated(PriorityMaioNum, Inter));
    EXPECT_EQ(mediator->share(PriorityMaioNum, Inter), -1);
    EXPECT_FALSE(mediator->isCreated(PriorityNendNum, Rewarded));
    EXPECT_EQ(mediator->share(PriorityNendNum, Rewarded), -1);
    maio().setReady(Inter, true);
    EXPECT_TRUE(mediator->isAdAvailable_Inter());
    // Without an interstitial share maio is in no play's order.
    EXPECT_FALSE(play());
}

// The settings come from the server: an attempt that gets no answer within its 10 seconds
// creates nothing, so nothing plays and the game is never suspended; the retry at the next
// 15-second beat brings the networks.
TEST_F(VideoAdMediatorTest, UntilTheSettingsArriveNoVideoPlays) {
    ASSERT_EQ(http.sent().size(), 1u);
    EXPECT_NE(http.last().url.find("/api_v1/get_reword_ver2.php?app_id=86&os=4&xram="), std::string::npos);
    runtime.advanceMs(VideoRewardID::kTimeoutMs);
    EXPECT_TRUE(http.waiting().empty());
    runtime.virtualClock().shiftUnix(200'000);
    mediator->sceneChangeInterDisp();
    EXPECT_FALSE(mediator->isAdAvailable_Inter());
    EXPECT_FALSE(mediator->isVideoPlaying());
    EXPECT_TRUE(log.empty());

    runtime.advanceMs(VideoRewardID::kRetryMs);
    ASSERT_EQ(http.waiting().size(), 1u);
    maio().setReady(Inter, true);
    http.answer(http.waiting()[0], rt::HttpResult::completed(200, "maio_key_and_inter=mk&maio_per_and_inter=100&chd=0"));
    runtime.advanceMs(0);
    EXPECT_EQ(maio().settings.key_inter, "mk");
    mediator->sceneChangeInterDisp();
    EXPECT_TRUE(logged("maio.show inter"));
    EXPECT_EQ(host.suspended, 1);
}

TEST(VideoAdMediatorDesktop, NoNetworkHasAnAdSoTheGameIsNeverSuspended) {
    rt::HeadlessRuntime runtime;
    rt::FakeHttpTransport http;
    Log log;
    FakeHost host(log);
    VideoAdMediator mediator({std::make_unique<NoAdNetwork>(), std::make_unique<NoAdNetwork>(),
                              std::make_unique<NoAdNetwork>()},
                             http, nullptr);
    host.mediator = &mediator;
    mediator.create(host);
    mediator.createMaio({"mk", "", "50", "mki", "", "50", "0"});
    mediator.createNend({"nk", "", "30", "nki", "", "30", "0"});
    mediator.createAdmob({"ak", "", "20", "aki", "", "20", "0"});
    EXPECT_TRUE(mediator.isCreated(PriorityNendNum, Inter));
    EXPECT_FALSE(mediator.isAdAvailable_Inter());
    runtime.virtualClock().shiftUnix(200'000);
    mediator.sceneChangeInterDisp();
    EXPECT_FALSE(mediator.isVideoPlaying());
    EXPECT_EQ(host.suspended, 0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace zelko
