/*
 * Checks the client's contract on a scripted transport and a virtual clock: a request ends in one
 * reply, delivered after get() has returned, or in silence when it is cancelled or its client is
 * destroyed. A test sends with get(), scripts an answer or moves the clock, then looks at the
 * replies collected in Got and at whether the transport still holds the request open. Time-outs
 * can therefore be checked to the millisecond without waiting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/app_server/net_fixture.h"

namespace zelko::testing {
namespace {

using Outcome = HttpReply::Outcome;

// Collects replies in order of arrival, so a second reply to one request shows up as a count of
// two. The callback captures this: the object must stay in place and outlive the requests that use
// it.
struct Got {
    std::vector<HttpReply> replies;
    AppServerClient::Done done() {
        return [this](const HttpReply& r) { replies.push_back(r); };
    }
};

// One scripted transport result and the reply expected from it. A status of 0 goes with the
// results in which no HTTP answer came; ok is true for the 2xx rows alone, although a 404 or 302
// is Complete as well.
struct OutcomeCase {
    const char* name;
    rt::HttpResult result;
    Outcome outcome;
    int status;
    std::string body;
    bool ok;
};

TEST(HttpAppServerClient, EachTransportOutcomeArrivesLaterAsItsReply) {
    const std::vector<OutcomeCase> cases = {
        {"200", rt::HttpResult::completed(200, "a\r\nb"), Outcome::Complete, 200, "a\r\nb", true},
        {"204", rt::HttpResult::completed(204, ""), Outcome::Complete, 204, "", true},
        {"404 with a page", rt::HttpResult::completed(404, "<html>"), Outcome::Complete, 404, "<html>", false},
        {"302 not followed", rt::HttpResult::completed(302, ""), Outcome::Complete, 302, "", false},
        {"I/O error", rt::HttpResult::ioError("refused"), Outcome::IoError, 0, "", false},
        {"security error", rt::HttpResult::securityError("tls"), Outcome::SecurityError, 0, "", false},
        {"transport time-out", rt::HttpResult::timedOut("30 s"), Outcome::TimedOut, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetFixture net;
        Got got;
        net.client.get("http://127.0.0.1/x?ram=1", 0, got.done());
        EXPECT_TRUE(got.replies.empty()) << "no reply may arrive inside get()";
        // Scripts the result and advances by 0 ms, which runs the poller; the callback fires
        // there.
        net.answerLast(c.result);
        ASSERT_EQ(got.replies.size(), 1u);
        EXPECT_EQ(got.replies[0].outcome, c.outcome);
        EXPECT_EQ(got.replies[0].status, c.status);
        EXPECT_EQ(got.replies[0].body, c.body);
        EXPECT_EQ(got.replies[0].ok(), c.ok);
        EXPECT_EQ(net.client.openRequests(), 0u);
    }
}

TEST(HttpAppServerClient, ATimeOutOnTheRuntimeClockClosesTheRequest) {
    NetFixture net;
    Got got;
    net.client.get("http://127.0.0.1/slow", 10'000, got.done());
    EXPECT_EQ(net.http.last().timeoutMs, 10'000) << "the transport gets the same limit as a backstop";
    // One millisecond short of the limit; the single step below reaches 10'000 and fires the
    // time-out.
    net.runtime.advanceMs(9'999);
    EXPECT_TRUE(got.replies.empty());
    EXPECT_TRUE(net.lastOpen());
    net.runtime.advanceMs(1);
    ASSERT_EQ(got.replies.size(), 1u);
    EXPECT_EQ(got.replies[0].outcome, Outcome::TimedOut);
    EXPECT_FALSE(net.lastOpen()) << "the request is closed";
    // A further minute shows that the closed request gives no second reply.
    net.runtime.advanceMs(60'000);
    EXPECT_EQ(got.replies.size(), 1u);
}

TEST(HttpAppServerClient, AnAnswerBeforeTheTimeOutStopsIt) {
    NetFixture net;
    Got got;
    net.client.get("http://127.0.0.1/x", 10'000, got.done());
    // The answer comes at 5 s and the clock then runs to 25 s, well past the limit at 10 s, so a
    // timer left running would add a second reply.
    net.runtime.advanceMs(5'000);
    net.answerLast(rt::HttpResult::completed(200, "ok"));
    net.runtime.advanceMs(20'000);
    ASSERT_EQ(got.replies.size(), 1u);
    EXPECT_EQ(got.replies[0].outcome, Outcome::Complete);
}

TEST(HttpAppServerClient, WithoutALimitTheTransportDefaultApplies) {
    NetFixture net;
    Got got;
    net.client.get("http://127.0.0.1/x", 0, got.done());
    EXPECT_EQ(net.http.last().timeoutMs, rt::HttpTransport::kDefaultTimeoutMs);
    // Ten virtual minutes pass without a reply, as the scripted transport does not act on the
    // limit it was given.
    net.runtime.advanceMs(600'000);
    EXPECT_TRUE(got.replies.empty()) << "the client adds no time-out of its own";
}

TEST(HttpAppServerClient, CancelAndDestructionCloseOpenRequestsSilently) {
    NetFixture net;
    Got got;
    const auto first = net.client.get("http://127.0.0.1/a", 10'000, got.done());
    net.client.get("http://127.0.0.1/b", 0, got.done());
    EXPECT_NE(first, 0u);
    net.client.cancel(first);
    // Cancelling a request twice, or an id that was not handed out, must do nothing; the second
    // request stays open.
    net.client.cancel(first);
    net.client.cancel(12345);
    EXPECT_FALSE(net.http.sent()[0].open);
    EXPECT_TRUE(net.http.sent()[1].open);
    net.runtime.advanceMs(20'000);
    EXPECT_TRUE(got.replies.empty()) << "a cancelled request neither completes nor times out";

    {
        // A second client on the same transport, destroyed at the end of this block with its
        // request open. Advancing past its 10 s limit afterwards shows that its timer went with
        // it; a timer left behind would call into a destroyed object.
        HttpAppServerClient other(net.http, net.runtime.timers());
        other.get("http://127.0.0.1/c", 10'000, got.done());
    }
    EXPECT_FALSE(net.http.last().open);
    net.runtime.advanceMs(20'000);
    EXPECT_TRUE(got.replies.empty());
}

TEST(HttpAppServerClient, AnAddressThatIsNoWebAddressEndsAsASecurityError) {
    NetFixture net;
    Got got;
    net.client.get("file:///etc/passwd", 10'000, got.done());
    // No answer is scripted: the refusal arrives by itself as soon as the runtime runs.
    net.runtime.advanceMs(0);
    ASSERT_EQ(got.replies.size(), 1u);
    EXPECT_EQ(got.replies[0].outcome, Outcome::SecurityError);
    EXPECT_EQ(net.client.openRequests(), 0u);
}

}  // namespace
}  // namespace zelko::testing
