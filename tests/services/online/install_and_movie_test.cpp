/*
 * Checks two small one-request services on the scripted transport: the install ping, which records
 * a 2xx reply in the app's save store, and the movie address, which keeps a 2xx body in memory.
 * Both put a random ram value into the query, fixed here through drawInts() so that whole
 * addresses can be compared. In either service a failure leaves no trace, and for the movie
 * address the next call asks again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/app_server/service_fixture.h"
#include "services/online/install_ping.h"
#include "services/online/movie_address.h"

namespace zelko::testing {
namespace {

const ServerAddress kDomain{"http", "127.0.0.1:8080"};

// The ping is a member of the derived part, so it goes before the client it sends through.
struct InstallPingTest : ::testing::Test, ServiceFixture {
    InstallPing ping{client};
};

TEST_F(InstallPingTest, ThePingNamesTheAppAFreshRamAndTheSystem) {
    // The two draws are the ends of the range, so the addresses below show that both 1 and 99999
    // can be sent.
    drawInts({1, 99999}, 1, 99999);
    ping._install(kDomain, "zelko", store(), 1);
    EXPECT_EQ(lastUrl(), "http://127.0.0.1:8080/install/zelko_install.php?ram=1&os=1");
    EXPECT_EQ(http.last().timeoutMs, rt::HttpTransport::kDefaultTimeoutMs) << "no limit of its own";
    ping._install(kDomain, "zelko", store(), 2);
    EXPECT_EQ(lastUrl(), "http://127.0.0.1:8080/install/zelko_install.php?ram=99999&os=2");
}

// One scripted result and whether it must leave install at 1 in the store.
struct RecordCase {
    const char* name;
    rt::HttpResult result;
    bool recorded;
};

TEST_F(InstallPingTest, OnlyA2xxReplyRecordsTheInstallOnDisk) {
    const std::vector<RecordCase> cases = {
        {"200 with any text", rt::HttpResult::completed(200, "whatever"), true},
        {"204", rt::HttpResult::completed(204, ""), true},
        {"404 page", rt::HttpResult::completed(404, "Not Found"), false},
        {"500 page", rt::HttpResult::completed(500, "error"), false},
        {"I/O error", rt::HttpResult::ioError("refused"), false},
        {"security error", rt::HttpResult::securityError("blocked"), false},
        {"transport time-out", rt::HttpResult::timedOut("30 s"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run drops what the previous case held in memory; the erase and flush then clear
        // what it wrote to disk. Without them the 404 case would still find the 1 recorded by the
        // 204 before it.
        restart();
        store().data.erase("install");
        store().flush();
        ping._install(kDomain, "zelko", store(), 2);
        answerLast(c.result);
        EXPECT_EQ(stored("install"), c.recorded ? 1 : 0);
        // Reading again in a new run shows that the record reached the disk and not just the store
        // in memory.
        restart();
        EXPECT_EQ(stored("install"), c.recorded ? 1 : 0) << "as written to disk";
    }
}

// The fixture is a local object here, so that the ping can end in an inner block while the client
// lives on to be inspected.
TEST(InstallPingLifetime, GoingAwayClosesThePingInFlight) {
    ServiceFixture f;
    {
        InstallPing ping(f.client);
        ping._install(kDomain, "zelko", f.store(), 2);
    }
    EXPECT_FALSE(f.http.last().open);
    EXPECT_EQ(f.client.openRequests(), 0u);
}

struct MovieCase {
    const char* name;
    rt::HttpResult result;
    std::string url;  // the address held afterwards
};

// The 404 row matters most: its page is a body like any other and would be held as a movie address
// if the status were not checked.
TEST(MovieAddress, A2xxReplyBecomesTheAddressAndAFailureLeavesItEmpty) {
    const std::vector<MovieCase> cases = {
        {"200", rt::HttpResult::completed(200, "http://cdn.example/op.mp4"), "http://cdn.example/op.mp4"},
        {"200 empty", rt::HttpResult::completed(200, ""), ""},
        {"404 page", rt::HttpResult::completed(404, "<html>404</html>"), ""},
        {"I/O error", rt::HttpResult::ioError("refused"), ""},
        {"security error", rt::HttpResult::securityError("blocked"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so that no address or request carries over.
        ServiceFixture f;
        f.drawInts({42}, 1, 99999);
        zelko::MovieAddress movie(f.client);
        EXPECT_EQ(movie.movie_url(), "");
        movie._get_movie_url(kDomain, 86);
        EXPECT_EQ(f.lastUrl(), "http://127.0.0.1:8080/api_v1/get_movie_urlstall.php?ram=42&app_id=86");
        f.answerLast(c.result);
        EXPECT_EQ(movie.movie_url(), c.url);
    }
}

// The first call ends in an I/O error and leaves the address empty, so the second sends a new
// request, two in all, and its body "m" is held.
TEST(MovieAddress, AFailedRequestIsAskedAgainOnTheNextCall) {
    ServiceFixture f;
    zelko::MovieAddress movie(f.client);
    movie._get_movie_url(kDomain, 86);
    f.answerLast(rt::HttpResult::ioError("down"));
    movie._get_movie_url(kDomain, 86);
    ASSERT_EQ(f.http.sent().size(), 2u);
    f.answerLast(rt::HttpResult::completed(200, "m"));
    EXPECT_EQ(movie.movie_url(), "m");
}

}  // namespace
}  // namespace zelko::testing
