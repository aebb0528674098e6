/*
 * Runs the app-server client over the real curl transport against an HTTP server on a thread of
 * the test process, so statuses, bodies and percent-encoding cross a true socket. The fixture
 * binds a port and waits for the server to run before a test starts, then stops it and joins its
 * thread afterwards. fetch() sends one request and polls the transport until the callback has
 * filled in the reply.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/curl_transport.h"
#include "platform/net/url_text.h"
#include "platform/runtime/headless_runtime.h"
#include "services/app_server/http_app_server_client.h"

namespace zelko::testing {
namespace {

using namespace std::chrono_literals;
using Outcome = HttpReply::Outcome;

// The client over the real transport against a local server on 127.0.0.1.
class AppServerOverCurl : public ::testing::Test {
protected:
    void SetUp() override {
        // curl reads its proxy from these variables, and a proxy set on the build machine could
        // take over requests meant for 127.0.0.1.
        for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        // One request per connection, so the second fetch of a test opens a new one.
        server_.set_keep_alive_max_count(1);
        server_.Get("/api_v1/ad_ng_list.php", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("xram=" + req.get_param_value("xram") + "\r\nb\r\n", "text/plain");
        });
        server_.Get("/APN/regist.php", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 500;
            res.set_content(req.get_param_value("registration_id"), "text/plain");
        });
        // Binding here, before the thread starts, makes the port known at once; the system picks a
        // free one, so parallel runs do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // listen_after_bind() blocks until stop(), hence the thread. The wait below keeps a test
        // from sending, or stopping the server, before it runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    void TearDown() override {
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Replies arrive from poll(), so the loop has to keep calling it. It holds its own deadline on
    // the steady clock because nothing here advances runtime_, whose timers the client uses. After
    // a failure it returns a default reply, and the caller's checks still run.
    HttpReply fetch(const std::string& address) {
        std::optional<HttpReply> got;
        client_.get(address, 3'000, [&](const HttpReply& r) { got = r; });
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (!got && std::chrono::steady_clock::now() < deadline) {
            http_.poll();
            if (!got) std::this_thread::sleep_for(1ms);
        }
        if (!got) ADD_FAILURE() << "no reply within 3 s";
        return got.value_or(HttpReply{});
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    rt::HeadlessRuntime runtime_;
    rt::CurlTransport http_;
    // Declared after the transport and the runtime it refers to, so it is destroyed before them.
    HttpAppServerClient client_{http_, runtime_.timers()};
};

TEST_F(AppServerOverCurl, RepliesComeBackWithStatusAndBody) {
    HttpReply list = fetch(url("/api_v1/ad_ng_list.php?xram=417"));
    EXPECT_EQ(list.outcome, Outcome::Complete);
    EXPECT_TRUE(list.ok());
    EXPECT_EQ(list.body, "xram=417\r\nb\r\n");

    // Sent raw, the plus would be decoded as a space, so an intact echo shows that urlEncode()
    // escaped it.
    const std::string token = "a b+c/=";
    HttpReply refused = fetch(url("/APN/regist.php?registration_id=" + rt::urlEncode(token)));
    EXPECT_EQ(refused.outcome, Outcome::Complete);
    EXPECT_EQ(refused.status, 500);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.body, token) << "the encoded token reaches the server intact";
    EXPECT_EQ(client_.openRequests(), 0u);
}

TEST_F(AppServerOverCurl, AServerThatIsGoneIsAnIoError) {
    const int port = port_;
    server_.stop();
    thread_.join();
    // TearDown joins thread_ unconditionally, and joining a thread already joined throws; an empty
    // one takes its place.
    thread_ = std::thread([] {});
    HttpReply r = fetch("http://127.0.0.1:" + std::to_string(port) + "/install/zelko_install.php");
    EXPECT_EQ(r.outcome, Outcome::IoError);
}

}  // namespace
}  // namespace zelko::testing
