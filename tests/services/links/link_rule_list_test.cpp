/*
 * Checks how the link rule list is fetched, retried, parsed and matched. Creating a LinkRuleList
 * sends the first request; a failed attempt is repeated on a 15 s timer until a 2xx reply ends the
 * fetching for that run. The reply's lines go into the store's data under kListKey, where
 * get_ng_list() and isNgLink() read them, so tests can also plant values there directly. Draws and
 * stored values that the first attempt should see must be set before create().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/value/value.h"
#include "services/app_server/service_fixture.h"
#include "services/links/link_rule_list.h"

namespace zelko::testing {
namespace {

using List = std::vector<std::string>;

// The list lives in the derived part, so it is destroyed before the client, timers and stores of
// ServiceFixture that it was built on.
struct LinkRuleListTest : ::testing::Test, ServiceFixture {
    const ServerAddress domain{"http", "127.0.0.1:8080"};
    std::unique_ptr<LinkRuleList> list;

    LinkRuleList& create() {
        list = std::make_unique<LinkRuleList>(client, runtime.timers(), domain, store(LinkRuleList::kStoreName));
        return *list;
    }
    size_t sentCount() const { return http.sent().size(); }
};

TEST_F(LinkRuleListTest, EachAttemptAsksForTheListWithAFreshXram) {
    // The draws take both ends of the range, 1 and 1000, and one value between, one for each
    // attempt.
    drawInts({1, 1000, 417}, 1, 1000);
    create();
    EXPECT_EQ(list->url(), "http://127.0.0.1:8080/api_v1/ad_ng_list.php");
    ASSERT_EQ(sentCount(), 1u) << "the first attempt is made at creation";
    EXPECT_EQ(lastUrl(), "http://127.0.0.1:8080/api_v1/ad_ng_list.php?xram=1");
    EXPECT_EQ(http.last().timeoutMs, LinkRuleList::kTimeoutMs);
    answerLast(rt::HttpResult::ioError("refused"));
    runtime.advanceMs(15'000);
    EXPECT_EQ(lastUrl(), "http://127.0.0.1:8080/api_v1/ad_ng_list.php?xram=1000");
    answerLast(rt::HttpResult::securityError("blocked"));
    runtime.advanceMs(15'000);
    EXPECT_EQ(lastUrl(), "http://127.0.0.1:8080/api_v1/ad_ng_list.php?xram=417");
}

struct ReplyCase {
    const char* name;
    std::string body;
    List expected;  // the list after the reply, which started as {"old"}
};

// The body is trimmed of spaces and line ends as a whole, then split at CR LF. So "a\r\nb\r\n"
// becomes "a\r\nb" and gives two entries, while "  a \r\n b\t\r\n" loses its leading spaces and
// last line end but keeps the tab, where the trim stops. A body with nothing left after the trim
// does not touch the list.
TEST_F(LinkRuleListTest, AReplyReplacesTheListByItsCrLfLinesOrLeavesIt) {
    const std::vector<ReplyCase> cases = {
        {"trailing line end trimmed first", "a\r\nb\r\n", {"a", "b"}},
        {"only line ends", "\r\n\r\n \r\n", {"old"}},
        {"empty", "", {"old"}},
        {"blank line kept as an empty entry", "a\r\n\r\nb", {"a", "", "b"}},
        {"a bare line feed does not split", "a\nb\r\nc", {"a\nb", "c"}},
        {"pieces keep their inner spaces", "  a \r\n b\t\r\n", {"a ", " b\t"}},
        {"one fragment", "imobile.example", {"imobile.example"}},
        {"several CRs", "a\r\r\nb", {"a\r", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of the previous case goes first, so that it is not around when its stored value
        // is replaced.
        list.reset();
        // Starting from a known entry tells a list left alone from one replaced by an empty one.
        store(LinkRuleList::kStoreName).data.set(LinkRuleList::kListKey, rt::Array{rt::Value("old")});
        create();
        answerLast(rt::HttpResult::completed(200, c.body));
        EXPECT_EQ(list->get_ng_list(), c.expected);
        EXPECT_TRUE(list->done());
        const size_t sent = sentCount();
        // Long enough for four retry ticks, had the timer been left running.
        runtime.advanceMs(60'000);
        EXPECT_EQ(sentCount(), sent) << "a completed attempt is the last of the run";
    }
}

// The retry timer starts with the first failure, here the time-out at 10 s, and ticks at 25 s and
// 40 s. The second failure at 26 s does not restart it; if it did, the third attempt would come at
// 41 s.
TEST_F(LinkRuleListTest, FailuresRetryOnTheFifteenSecondTickUntilOneCompletes) {
    create();  // t = 0
    // A server that answers only after 12 seconds: the attempt is closed at 10 s.
    runtime.advanceMs(10'000);
    EXPECT_FALSE(http.sent()[0].open) << "the timed-out request is closed";
    EXPECT_EQ(sentCount(), 1u);
    runtime.advanceMs(14'999);  // 24.999 s
    EXPECT_EQ(sentCount(), 1u);
    runtime.advanceMs(1);  // 25 s: the retry timer started at 10 s ticks
    ASSERT_EQ(sentCount(), 2u);
    runtime.advanceMs(1'000);  // 26 s
    answerLast(rt::HttpResult::ioError("reset"));
    runtime.advanceMs(13'999);  // 39.999 s
    EXPECT_EQ(sentCount(), 2u) << "the timer keeps its cadence from its first start";
    runtime.advanceMs(1);  // 40 s
    ASSERT_EQ(sentCount(), 3u);
    answerLast(rt::HttpResult::completed(200, "x.example\r\n"));
    runtime.advanceMs(120'000);
    EXPECT_EQ(sentCount(), 3u);
    EXPECT_EQ(list->get_ng_list(), List{"x.example"});
}

TEST_F(LinkRuleListTest, AnErrorPageIsNoListAndIsRetried) {
    create();
    // A 404 is a completed transport result, so the outcome alone is not enough to accept a body:
    // the status must be 2xx too.
    answerLast(rt::HttpResult::completed(404, "<html>\r\n<title>404 Not Found</title>\r\n</html>"));
    EXPECT_EQ(list->get_ng_list(), List{}) << "the error page's lines must not become link rules";
    EXPECT_FALSE(list->done());
    runtime.advanceMs(15'000);
    ASSERT_EQ(sentCount(), 2u);
    answerLast(rt::HttpResult::completed(200, "a"));
    EXPECT_EQ(list->get_ng_list(), List{"a"});
}

TEST_F(LinkRuleListTest, ARunWithoutAStoredListStartsEmptyAndNeverWritesTheStore) {
    MyFileObject& ng = store(LinkRuleList::kStoreName);
    EXPECT_FALSE(ng.data.contains(LinkRuleList::kListKey));
    create();
    // Creation puts an empty array under the key, so later readers find a list even before the
    // first reply.
    ASSERT_NE(ng.data.get(LinkRuleList::kListKey), nullptr);
    EXPECT_TRUE(ng.data.get(LinkRuleList::kListKey)->isArray());
    EXPECT_EQ(list->get_ng_list(), List{});
    EXPECT_FALSE(list->isNgLink("http://anything.example/"));

    answerLast(rt::HttpResult::completed(200, "a.example\r\nb.example"));
    // The list was given a store of the current process, so it must go before restart() destroys
    // that process.
    list.reset();
    restart();
    EXPECT_FALSE(store(LinkRuleList::kStoreName).data.contains(LinkRuleList::kListKey))
        << "the list is kept in memory only";
}

TEST_F(LinkRuleListTest, AListThatIsNoArrayReadsAsEmpty) {
    create();
    // The value is replaced behind the list's back, which works because get_ng_list() reads the
    // store at the call instead of keeping a copy.
    store(LinkRuleList::kStoreName).data.set(LinkRuleList::kListKey, rt::Value("a.example"));
    EXPECT_EQ(list->get_ng_list(), List{});
    store(LinkRuleList::kStoreName).data.erase(LinkRuleList::kListKey);
    EXPECT_EQ(list->get_ng_list(), List{});
    // An entry that is no string reads as "" and is not dropped, so the others keep their
    // positions.
    store(LinkRuleList::kStoreName).data.set(LinkRuleList::kListKey, rt::Array{rt::Value(3.0), rt::Value("b")});
    EXPECT_EQ(list->get_ng_list(), (List{"", "b"}));
}

TEST_F(LinkRuleListTest, ALinkMatchesATrimmedNonEmptyFragmentAnywhere) {
    create();
    answerLast(rt::HttpResult::completed(200, "sp.imobile.example\r\n\r\n  click \r\n \t"));
    EXPECT_EQ(list->get_ng_list(), (List{"sp.imobile.example", "", "  click ", " \t"}));
    struct Case {
        const char* url;
        bool ng;
    } cases[] = {
        {"http://sp.imobile.example/ad?id=1", true},
        {"http://other.example/?r=sp.imobile.example", true},
        {"http://other.example/click", true},
        {"http://other.example/", false},
        {"http://other.example/tab\there", true},  // "\t" is kept: only spaces and line ends are trimmed
    };
    for (const auto& c : cases) EXPECT_EQ(list->isNgLink(c.url), c.ng) << c.url;
}

TEST_F(LinkRuleListTest, GoingAwayClosesTheAttemptInFlight) {
    create();
    list.reset();
    EXPECT_FALSE(http.last().open);
    // Covers both the attempt's time-out and several retry ticks; neither may fire for a destroyed
    // list.
    runtime.advanceMs(60'000);
    EXPECT_EQ(sentCount(), 1u);
}

}  // namespace
}  // namespace zelko::testing
