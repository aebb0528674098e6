/*
 * Drives a VideoRewardID from its first request to its destruction against a fake transport, a
 * clock moved by hand and networks that only record. start() builds the fetcher, which sends a
 * request at once; answer() completes the one in flight, and the tests then move the clock and
 * check the state, the requests sent and the networks created. Clock, sent list and traces belong
 * to the fixture, so tests that loop over cases compare with a count taken at the start of each
 * case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/trace.h"
#include "platform/net/fake_http_transport.h"
#include "platform/runtime/headless_runtime.h"
#include "services/video/video_reward_id.h"
#include "support/fakes/scripted_random.h"

namespace zelko {
namespace {

using rt::HttpResult;
using State = VideoRewardID::State;

// Records the networks the fetcher creates; may fail at one of them.
struct RecordingNetworks final : VideoNetworks {
    std::vector<std::string> calls;
    std::vector<NetworkSettings> given;
    std::string failAt;
    void record(const std::string& name, const NetworkSettings& s) {
        // The name is stored before the throw, so a network that fails to start still shows in
        // calls: with failAt "nend" one attempt leaves maio and nend. An empty failAt matches none
        // of the three names.
        calls.push_back(name);
        given.push_back(s);
        if (name == failAt) throw std::runtime_error("cannot start " + name);
    }
    void createMaio(const NetworkSettings& s) override { record("maio", s); }
    void createNend(const NetworkSettings& s) override { record("nend", s); }
    void createAdmob(const NetworkSettings& s) override { record("admob", s); }
};

// Holds only _and keys, matching the Android device of the fixture. nend has no zone, and neither
// maio nor nend has _inter keys, so those fields are expected to be empty.
const char* kReply = "maio_key_and=mk&maio_zone_and=mz&maio_per_and=50&nend_key_and=nk&nend_per_and=30"
                     "&admob_key_and=ak&admob_per_and=20&admob_key_and_inter=aki&admob_zone_and_inter=azi"
                     "&admob_per_and_inter=100&chd=1";

class VideoRewardIDTest : public ::testing::Test {
protected:
    // The manufacturer gives platform number 1, seen as os=1 in the request. The poller lets the
    // clock carry answers from the transport to the fetcher. The previous trace sink is kept in
    // silence so that it can be put back.
    VideoRewardIDTest() {
        runtime.device().manufacturer = "Android Linux";
        runtime.device().os = "Linux 4.4";
        runtime.addPoller([this] { http.poll(); }, [this] { return http.busy(); });
        silence = rt::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    // Both steps must happen here, while traces still exists: members are destroyed in reverse
    // order, so traces would go before the fetcher, and the sink writes into it through this.
    ~VideoRewardIDTest() override {
        fetcher.reset();
        rt::setTraceSink(silence);
    }

    // The callback reads suspended whenever it is asked, so a test may change the flag after the
    // start. A second call builds the new fetcher before the assignment destroys the old one.
    void start() {
        fetcher = std::make_unique<VideoRewardID>(networks, http, ServerAddress{"http", "127.0.0.1:8080"}, 86,
                                                  [this] { return suspended; });
    }
    size_t sentCount() const { return http.sent().size(); }
    // Answers the attempt in flight and delivers the answer.
    void answer(HttpResult r) {
        // Exactly one request must be waiting, since the first entry is the one answered. A failed
        // ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(http.waiting().size(), 1u);
        http.answer(http.waiting()[0], std::move(r));
        // The clock does not move, so waits measured afterwards count from the moment of the
        // answer.
        runtime.advanceMs(0);
    }
    // The time of the next request, moving on in steps of 100 ms; -1 when none within the limit.
    double nextRequestWithin(double limitMs) {
        const size_t before = sentCount();
        // The count is checked before each step, so the result is the time moved, rounded up to
        // 100 ms, and the clock stays there. A request 15 s away takes 150 steps and gives 15,000.
        // With a limit of 20,000 and no request, the clock has moved 20,100 ms.
        for (double t = 0; t <= limitMs; t += 100) {
            if (sentCount() > before) return t;
            runtime.advanceMs(100);
        }
        return -1;
    }

    rt::HeadlessRuntime runtime;
    rt::FakeHttpTransport http;
    RecordingNetworks networks;
    bool suspended = false;
    std::unique_ptr<VideoRewardID> fetcher;
    std::vector<std::string> traces;
    rt::TraceSink silence;
};

TEST_F(VideoRewardIDTest, AsksAtOnceWithAppPlatformAndANewDrawPerAttempt) {
    // The two scripted draws are the ends of the range 1 to 1000, so the first request carries
    // xram=1000 and the retry xram=1.
    runtime.setRandom(std::make_unique<testing::ScriptedRandom>(std::vector<double>{
        testing::ScriptedRandom::forInt(1000, 1, 1000), testing::ScriptedRandom::forInt(1, 1, 1000)}));
    start();
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(http.last().url, "http://127.0.0.1:8080/api_v1/get_reword_ver2.php?app_id=86&os=1&xram=1000");
    // The url member holds the address without the draw, which is added for each attempt.
    EXPECT_EQ(fetcher->url, "http://127.0.0.1:8080/api_v1/get_reword_ver2.php?app_id=86&os=1");
    EXPECT_EQ(fetcher->state(), State::Fetching);
    answer(HttpResult::ioError("refused"));
    runtime.advanceMs(VideoRewardID::kRetryMs);
    ASSERT_EQ(sentCount(), 2u);
    EXPECT_EQ(http.last().url, "http://127.0.0.1:8080/api_v1/get_reword_ver2.php?app_id=86&os=1&xram=1");
}

TEST_F(VideoRewardIDTest, AReplyCreatesTheNetworksInOrderOnceAndEndsTheFetching) {
    start();
    runtime.advanceMs(700);
    answer(HttpResult::completed(200, kReply));
    EXPECT_EQ(networks.calls, (std::vector<std::string>{"maio", "nend", "admob"}));
    ASSERT_EQ(networks.given.size(), 3u);
    // The fields are key, zone and share, the same three for the _inter kind, then chd, which each
    // network receives.
    EXPECT_EQ(networks.given[0], (NetworkSettings{"mk", "mz", "50", "", "", "", "1"}));
    EXPECT_EQ(networks.given[1], (NetworkSettings{"nk", "", "30", "", "", "", "1"}));
    EXPECT_EQ(networks.given[2], (NetworkSettings{"ak", "", "20", "aki", "azi", "100", "1"}));
    EXPECT_EQ(fetcher->state(), State::Done);
    // Eight retry periods of 15 s pass, enough to show that no retry timer is left running.
    runtime.advanceMs(120'000);
    EXPECT_EQ(sentCount(), 1u);
    EXPECT_EQ(networks.calls.size(), 3u);
}

// English Android: AdMob's rewarded share of 0 leaves the rewarded kind to AdMob alone.
TEST_F(VideoRewardIDTest, OffAJapaneseDeviceAdmobTakesTheKindsItHasAShareFor) {
    // The reply names no _inter share for AdMob, so the rule touches the rewarded keys only, and
    // mki and nki come through.
    runtime.device().language = "en";
    start();
    answer(HttpResult::completed(200, "maio_key_and=mk&nend_key_and=nk&admob_key_and=ak&admob_per_and=0"
                                      "&maio_key_and_inter=mki&nend_key_and_inter=nki"));
    ASSERT_EQ(networks.given.size(), 3u);
    EXPECT_EQ(networks.given[0].key, "");
    EXPECT_EQ(networks.given[1].key, "");
    EXPECT_EQ(networks.given[2].key, "ak");
    EXPECT_EQ(networks.given[0].key_inter, "mki");
    EXPECT_EQ(networks.given[1].key_inter, "nki");
}

TEST_F(VideoRewardIDTest, AnEmptyReplyOrWindowsCreatesNothingAndIsNotAskedAgain) {
    struct Case {
        const char* os;
        const char* body;
    };
    // On Windows the request is still sent and a full reply still ends the fetching; only the
    // creation of networks is left out.
    for (const Case& c : std::vector<Case>{{"Linux 4.4", " \r\n  \n"}, {"Windows 10", kReply}}) {
        SCOPED_TRACE(c.os);
        runtime.device().os = c.os;
        networks.calls.clear();
        const size_t before = sentCount();
        start();
        EXPECT_EQ(sentCount(), before + 1);
        answer(HttpResult::completed(200, c.body));
        EXPECT_EQ(fetcher->state(), State::Done);
        EXPECT_TRUE(networks.calls.empty());
        runtime.advanceMs(120'000);
        EXPECT_EQ(sentCount(), before + 1);
    }
}

// Every kind of failure closes the attempt and waits for the next 15-second beat.
TEST_F(VideoRewardIDTest, FailuresAreRetriedAtTheNextBeat) {
    struct Case {
        const char* name;
        HttpResult result;
        const char* failAt = "";
    };
    // The 503 has an empty body and the 404 a well-formed one, so both show that the status is
    // judged before the body: with status 200, an empty body would end in Done.
    const std::vector<Case> cases = {
        {"io", HttpResult::ioError("reset")},
        {"security", HttpResult::securityError("refused")},
        {"transport time-out", HttpResult::timedOut("slow")},
        {"not pairs", HttpResult::completed(200, "<html>oops</html>")},
        {"server error", HttpResult::completed(503, "")},
        {"not found", HttpResult::completed(404, "maio_key_and=x")},
        {"network creation", HttpResult::completed(200, kReply), "nend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning in place keeps the object that the fetcher was handed, while emptying its
        // lists.
        networks = {};
        networks.failAt = c.failAt;
        const size_t before = sentCount();
        start();
        // Failing 2 s after the start tells the two possible beats apart: counted from the failure
        // the wait is 15 s, counted from the start it would be 13 s.
        runtime.advanceMs(2'000);
        answer(c.result);
        EXPECT_EQ(fetcher->state(), State::Waiting);
        EXPECT_TRUE(http.waiting().empty());
        ASSERT_FALSE(traces.empty());
        EXPECT_NE(traces.back().find("video settings"), std::string::npos);
        // The beat counts from the failure: the next attempt comes 15 s after it.
        EXPECT_EQ(nextRequestWithin(20'000), VideoRewardID::kRetryMs);
        EXPECT_EQ(sentCount(), before + 2);
        EXPECT_EQ(fetcher->state(), State::Fetching);
        networks.failAt = "";
        // The retry starts over with the first network: in the creation case calls becomes maio,
        // nend, maio, nend, admob.
        answer(HttpResult::completed(200, kReply));
        EXPECT_EQ(fetcher->state(), State::Done);
        EXPECT_EQ(networks.calls.back(), "admob");
    }
}

TEST_F(VideoRewardIDTest, AnAttemptWithoutAnswerIsAbandonedAfterTenSeconds) {
    start();
    const auto first = http.waiting();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(http.last().timeoutMs, VideoRewardID::kTimeoutMs);
    // One millisecond short of the limit the same request is still open; the next millisecond
    // closes it.
    runtime.advanceMs(9'999);
    EXPECT_EQ(fetcher->state(), State::Fetching);
    EXPECT_EQ(http.waiting(), first);
    runtime.advanceMs(1);
    EXPECT_EQ(fetcher->state(), State::Waiting);
    EXPECT_TRUE(http.waiting().empty());  // closed: its answer can no longer arrive
    EXPECT_EQ(nextRequestWithin(20'000), VideoRewardID::kRetryMs);
    EXPECT_EQ(sentCount(), 2u);
}

// The retry timer is started at the first failure and keeps its beat: a second failure two
// seconds into an attempt waits the rest of the beat, not a full 15 seconds.
TEST_F(VideoRewardIDTest, RetriesKeepTheBeatOfTheFirstFailure) {
    start();
    runtime.advanceMs(3'000);
    answer(HttpResult::ioError("down"));  // beat at 18 s, 33 s, 48 s
    runtime.advanceMs(15'000);
    ASSERT_EQ(sentCount(), 2u);
    runtime.advanceMs(2'000);
    answer(HttpResult::ioError("down"));
    // The second failure falls at 20 s and the beat at 33 s, which leaves 13 s.
    EXPECT_EQ(nextRequestWithin(20'000), 13'000);
    runtime.advanceMs(VideoRewardID::kTimeoutMs);  // 43 s: no answer, abandoned
    EXPECT_EQ(fetcher->state(), State::Waiting);
    // From 43 s to the beat at 48 s. The four requests were sent at 0, 18, 33 and 48 s.
    EXPECT_EQ(nextRequestWithin(20'000), 5'000);
    EXPECT_EQ(sentCount(), 4u);
}

// A fetch that failed while the app was suspended waits, and tries again at the first beat
// after the app has resumed.
TEST_F(VideoRewardIDTest, AFailureWhileSuspendedParksUntilTheAppResumes) {
    start();
    suspended = true;
    answer(HttpResult::ioError("offline"));
    EXPECT_EQ(fetcher->state(), State::Parked);
    EXPECT_EQ(fetcher->chudanFlg, 1);
    // Twenty beats pass while suspended, and none of them sends a request.
    runtime.advanceMs(300'000);
    EXPECT_EQ(sentCount(), 1u);
    runtime.advanceMs(4'000);  // 304 s: resumed between beats
    suspended = false;
    // The failure came at 0 s, so beats fall on multiples of 15 s; the first after 304 s is at 315
    // s.
    EXPECT_EQ(nextRequestWithin(20'000), 11'000);
    EXPECT_EQ(fetcher->chudanFlg, 0);
    EXPECT_EQ(fetcher->state(), State::Fetching);
    answer(HttpResult::completed(200, kReply));
    EXPECT_EQ(fetcher->state(), State::Done);
    EXPECT_EQ(networks.calls.size(), 3u);
}

TEST_F(VideoRewardIDTest, FukkiRestartsAParkedFetchEvenBeforeTheAppResumes) {
    start();
    suspended = true;
    answer(HttpResult::ioError("offline"));
    runtime.advanceMs(1'000);
    // Clears the flag and moves Parked to Waiting without sending anything. The beat still runs
    // from the failure at 0 s, so from 1 s the wait is 14 s.
    fetcher->_fukki();
    EXPECT_EQ(fetcher->chudanFlg, 0);
    EXPECT_EQ(fetcher->state(), State::Waiting);
    EXPECT_EQ(nextRequestWithin(20'000), 14'000);
    // Failing again while still suspended parks it again.
    answer(HttpResult::timedOut("slow"));
    // Suspension is looked at when an attempt fails, so the request above went out although
    // suspended was still true.
    EXPECT_EQ(fetcher->state(), State::Parked);
}

TEST_F(VideoRewardIDTest, DestroyingTheFetcherClosesItsRequestAndTimers) {
    start();
    ASSERT_EQ(http.waiting().size(), 1u);
    fetcher.reset();
    EXPECT_TRUE(http.waiting().empty());
    // Long enough for the 10 s time-out and a retry 15 s later, had either timer outlived the
    // fetcher.
    runtime.advanceMs(60'000);
    EXPECT_EQ(sentCount(), 1u);
}

}  // namespace
}  // namespace zelko
