/*
 * Exercises the in-memory transport that tests use in place of a network, then the runtime's
 * pollers that drive such a transport. A request is either recorded in sent() or refused; its
 * outcome comes from answer(), from a standing answer or from the refusal, and is held until
 * poll() hands it to the callback. The pollers' tests call poll() through the runtime's pump,
 * which fixes its place relative to timers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/net/fake_http_transport.h"
#include "platform/runtime/headless_runtime.h"

namespace {

using rt::FakeHttpTransport;
using rt::HttpResult;
using Outcome = rt::HttpResult::Outcome;

// Keeps the outcomes a callback received.
struct Outcomes {
    // The callback holds a pointer to this object, so it must stay in place and outlive every
    // poll() that could deliver to it.
    std::vector<HttpResult> got;
    rt::HttpCallback callback() {
        return [this](const HttpResult& r) { got.push_back(r); };
    }
};

TEST(FakeHttpTransport, RecordsRequestsAndDeliversAnswersOnlyFromPoll) {
    FakeHttpTransport http;
    Outcomes a, b;
    const auto ida = http.request({"http://127.0.0.1/a?xram=7"}, a.callback());
    const auto idb = http.request({"https://127.0.0.1/b", 5000}, b.callback());
    ASSERT_EQ(http.sent().size(), 2u);
    EXPECT_EQ(http.sent()[0].url, "http://127.0.0.1/a?xram=7");
    EXPECT_EQ(http.sent()[0].timeoutMs, rt::HttpTransport::kDefaultTimeoutMs);
    EXPECT_EQ(http.last().timeoutMs, 5000);
    EXPECT_EQ(http.waiting(), (std::vector<rt::HttpTransport::RequestId>{ida, idb}));

    // Answered in reverse order of sending, to show that the id and not the position picks the
    // request. Both stay undelivered and keep busy() true until poll().
    http.answer(idb, HttpResult::completed(404, "not here"));
    http.answer(ida, HttpResult::ioError("down"));
    EXPECT_TRUE(a.got.empty());
    EXPECT_TRUE(b.got.empty());
    EXPECT_TRUE(http.busy());
    // A request takes one answer. A second is a mistake in the test using the fake, so it throws
    // at once and does not pass silently.
    EXPECT_THROW(http.answer(ida, HttpResult::ioError("again")), std::logic_error);

    http.poll();
    ASSERT_EQ(b.got.size(), 1u);
    EXPECT_EQ(b.got[0].outcome, Outcome::Completed);
    EXPECT_EQ(b.got[0].status, 404);
    EXPECT_EQ(b.got[0].body, "not here");
    ASSERT_EQ(a.got.size(), 1u);
    EXPECT_EQ(a.got[0].outcome, Outcome::IoError);
    EXPECT_FALSE(http.busy());
    // Delivery removes the request, so another poll adds nothing to the two outcomes.
    http.poll();
    EXPECT_EQ(a.got.size() + b.got.size(), 2u);
}

TEST(FakeHttpTransport, RefusesAddressesThatAreNotHttpAtTheNextPoll) {
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "javascript:alert(1)", "127.0.0.1/x",
                            "http:///x", "http://a b/", "", "httpx://127.0.0.1/"}) {
        FakeHttpTransport http;
        Outcomes o;
        http.request({url}, o.callback());
        // A refused request never shows up in sent(), yet its caller still hears of it in the
        // usual way, through the callback and from poll(), so callers need no second error path.
        EXPECT_TRUE(http.sent().empty()) << url;
        EXPECT_TRUE(o.got.empty()) << url;
        http.poll();
        ASSERT_EQ(o.got.size(), 1u) << url;
        EXPECT_EQ(o.got[0].outcome, Outcome::SecurityError) << url;
    }
    FakeHttpTransport http;
    // The scheme is compared without regard to case. An empty callback is accepted, for callers
    // that don't need the outcome.
    http.request({"HTTPS://127.0.0.1/x"}, {});
    EXPECT_EQ(http.sent().size(), 1u);
}

// A time-out is a time: NaN or none takes the default, infinity or more than a day is refused
// rather than cut into an integer.
TEST(FakeHttpTransport, TimeOutsOutOfRangeAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    FakeHttpTransport http;
    Outcomes o;
    // Each of the three is beyond the upper bound, the last by just 1 ms. They end as I/O errors
    // and not security errors, and none is recorded as sent.
    for (double ms : {inf, 1e300, rt::HttpTransport::kMaxTimeoutMs + 1}) http.request({"http://127.0.0.1/x", ms}, o.callback());
    EXPECT_TRUE(http.sent().empty());
    http.poll();
    ASSERT_EQ(o.got.size(), 3u);
    for (const auto& r : o.got) EXPECT_EQ(r.outcome, Outcome::IoError);
    http.request({"http://127.0.0.1/x", nan}, {});
    // The bound itself is still allowed, so the check must refuse only what is greater. NaN
    // compares false with everything, so it needs its own test before any range check.
    http.request({"http://127.0.0.1/x", rt::HttpTransport::kMaxTimeoutMs}, {});
    ASSERT_EQ(http.sent().size(), 2u);
    EXPECT_EQ(http.sent()[0].timeoutMs, rt::HttpTransport::kDefaultTimeoutMs);

    // A bad default throws, since there is no request whose callback could report it.
    EXPECT_THROW(http.setDefaultTimeoutMs(nan), rt::GameError);
    EXPECT_THROW(http.setDefaultTimeoutMs(inf), rt::GameError);
    // A negative value is not an error: it counts as no time-out given, and the built-in default
    // applies.
    http.setDefaultTimeoutMs(-1);
    EXPECT_EQ(http.defaultTimeoutMs(), rt::HttpTransport::kDefaultTimeoutMs);
}

TEST(FakeHttpTransport, ACancelledRequestNeverCallsBack) {
    FakeHttpTransport http;
    // One request for each stage at which a cancel can come: still open, answered but undelivered,
    // and refused but undelivered.
    Outcomes before, after, refused;
    const auto id1 = http.request({"http://127.0.0.1/1"}, before.callback());
    const auto id2 = http.request({"http://127.0.0.1/2"}, after.callback());
    const auto id3 = http.request({"ftp://127.0.0.1/3"}, refused.callback());
    http.cancel(id1);  // before any answer
    http.answer(id2, HttpResult::completed(200, "x"));
    http.cancel(id2);  // answered, not yet delivered
    http.cancel(id3);  // refused, not yet delivered
    // An id that was never handed out is ignored, so callers may cancel without checking first.
    http.cancel(999);
    EXPECT_TRUE(http.waiting().empty());
    EXPECT_FALSE(http.busy());
    // Cancelling forgets the request, so answering it afterwards throws just like answering twice.
    EXPECT_THROW(http.answer(id1, HttpResult::completed(200, "late")), std::logic_error);
    http.poll();
    EXPECT_TRUE(before.got.empty());
    EXPECT_TRUE(after.got.empty());
    EXPECT_TRUE(refused.got.empty());
}

TEST(FakeHttpTransport, CallbacksMayStartAndCancelRequestsAndMayThrow) {
    FakeHttpTransport http;
    http.answerAll("http://127.0.0.1/retry", HttpResult::completed(200, "second"));
    std::vector<std::string> log;
    std::vector<std::string> traces;
    auto oldSink = rt::setTraceSink([&](std::string_view l) { traces.emplace_back(l); });

    // Declared ahead of the first callback, which captures it by reference; the id is filled in
    // below, before poll() runs that callback.
    rt::HttpTransport::RequestId later = 0;
    const auto first = http.request({"http://127.0.0.1/first"}, [&](const HttpResult& r) {
        log.push_back("first " + r.message);
        http.request({"http://127.0.0.1/retry"}, [&](const HttpResult& r2) { log.push_back("retry " + r2.body); });
        http.cancel(later);
        // Thrown last, so the new request and the cancel have already taken effect. The exception
        // must end in the trace and not stop poll() from delivering "second".
        throw std::runtime_error("handler failed");
    });
    const auto second = http.request({"http://127.0.0.1/second"}, [&](const HttpResult&) { log.push_back("second"); });
    later = http.request({"http://127.0.0.1/later"}, [&](const HttpResult&) { log.push_back("later"); });
    http.answer(first, HttpResult::timedOut("slow"));
    http.answer(second, HttpResult::completed(200, ""));
    http.answer(later, HttpResult::completed(200, ""));

    http.poll();  // the retry's standing answer waits for the next poll
    // "later" is missing although it was answered before the poll: the first callback cancelled it
    // while its outcome was waiting in the same round.
    EXPECT_EQ(log, (std::vector<std::string>{"first slow", "second"}));
    EXPECT_EQ(traces, (std::vector<std::string>{"Error: handler failed"}));
    http.poll();
    EXPECT_EQ(log.back(), "retry second");
    rt::setTraceSink(oldSink);
}

TEST(FakeHttpTransport, StandingAnswersTakeTheFirstMatchingPrefixAndKeepTheBodyLimit) {
    FakeHttpTransport http;
    http.setMaxBodyBytes(4);
    // Both prefixes fit /api_v1/x, and the one registered first wins. Matching is by plain text,
    // so "/api" also covers "/api_v1".
    http.answerAll("http://127.0.0.1/api", HttpResult::completed(200, "ok"));
    http.answerAll("http://127.0.0.1/", HttpResult::completed(200, "too long"));
    Outcomes api, other, open;
    http.request({"http://127.0.0.1/api_v1/x"}, api.callback());
    http.request({"http://127.0.0.1/big"}, other.callback());
    // Answers are chosen when the request is made: the two requests above keep theirs after the
    // clearing, while the same address asked for again stays open.
    http.clearStandingAnswers();
    http.request({"http://127.0.0.1/api_v1/x"}, open.callback());
    http.poll();
    ASSERT_EQ(api.got.size(), 1u);
    EXPECT_EQ(api.got[0].body, "ok");
    ASSERT_EQ(other.got.size(), 1u);
    EXPECT_EQ(other.got[0].outcome, Outcome::IoError);
    // "too long" is 8 bytes against a limit of 4, while "ok" with 2 passes. The fake applies the
    // limit as the real transport does, with the same wording.
    EXPECT_EQ(other.got[0].message, "reply larger than 4 bytes");
    EXPECT_TRUE(open.got.empty());
    EXPECT_EQ(http.waiting().size(), 1u);
}

TEST(FakeHttpTransport, TraceLinesNameTheLabelButNeverTheAddress) {
    std::vector<std::string> traces;
    auto oldSink = rt::setTraceSink([&](std::string_view l) { traces.emplace_back(l); });
    FakeHttpTransport http;
    const auto push = http.request({"http://127.0.0.1/APN/regist.php?registration_id=SECRET-TOKEN", 0, "push registration"}, {});
    // Sent without a label, so it leaves no trace line even though it fails.
    const auto quiet = http.request({"http://127.0.0.1/install/zelko_install.php?ram=1"}, {});
    http.request({"ftp://127.0.0.1/SECRET-TOKEN", 0, "odd"}, {});
    http.answer(push, HttpResult::completed(200, "OK"));
    http.answer(quiet, HttpResult::ioError("down"));
    http.poll();
    rt::setTraceSink(oldSink);
    // In the order they finished: the refusal at once, the answer later.
    EXPECT_EQ(traces, (std::vector<std::string>{"HTTP odd: security error: not an http or https address",
                                                "HTTP push registration: status 200, 2 bytes"}));
}

TEST(RuntimePollers, PumpPollsBeforeTimersAndStopsOnRemoval) {
    rt::HeadlessRuntime runtime;
    // No frames, so that advanceMs() drives only pollers and timers.
    runtime.setFrameRate(0);
    FakeHttpTransport http;
    // The second function tells the runtime whether the poller still has work; pollersBusy()
    // reports it.
    const auto poller = runtime.addPoller([&] { http.poll(); }, [&] { return http.busy(); });
    std::string log;
    EXPECT_FALSE(runtime.pollersBusy());
    const auto id = http.request({"http://127.0.0.1/a"}, [&](const HttpResult& r) { log += "reply " + r.body + ";"; });
    EXPECT_TRUE(runtime.pollersBusy());
    runtime.timers().setTimeout(10, [&] { log += "timer;"; });
    runtime.advanceMs(5);
    EXPECT_EQ(log, "");
    http.answer(id, HttpResult::completed(200, "x"));
    runtime.advanceMs(5);  // the reply and the timer fall in one pump: the reply comes first
    EXPECT_EQ(log, "reply x;timer;");
    EXPECT_FALSE(runtime.pollersBusy());

    // The refusal below waits for a poll that no longer comes, so "late;" is never logged.
    runtime.removePoller(poller);
    http.request({"ftp://127.0.0.1/"}, [&](const HttpResult&) { log += "late;"; });
    runtime.advanceMs(5);
    EXPECT_EQ(log, "reply x;timer;");
}

TEST(RuntimePollers, APollerMayRemoveItselfAndAThrowingOneIsTraced) {
    rt::HeadlessRuntime runtime;
    std::vector<std::string> traces;
    auto oldSink = rt::setTraceSink([&](std::string_view l) { traces.emplace_back(l); });
    int runs = 0;
    rt::Runtime::PollerId self = 0;
    // The poller removes itself while the pump is going through the list. The next one must still
    // run in that same pump, which the two traces from two pumps confirm.
    self = runtime.addPoller([&] {
        ++runs;
        runtime.removePoller(self);
    });
    // Throwing does not unregister a poller: it runs, and is traced, on each pump.
    runtime.addPoller([] { throw std::runtime_error("poll failed"); });
    runtime.pump();
    runtime.pump();
    rt::setTraceSink(oldSink);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(traces, (std::vector<std::string>{"Error: poll failed", "Error: poll failed"}));
}

}  // namespace
