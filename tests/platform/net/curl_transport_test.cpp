/*
 * Runs the curl transport against real sockets on the loopback address. The fixture serves
 * well-formed replies from a server thread, while the test thread sends a request and drives the
 * transport by calling poll() until the callback has stored an outcome. The atomic release_ is
 * shared by both threads and lets handlers that are still waiting finish early. For replies broken
 * at the byte level, a second small server writes prepared strings straight to the socket and
 * closes it.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/curl_transport.h"
#include "platform/net/url_text.h"

namespace {

using rt::CurlTransport;
using rt::HttpResult;
using Outcome = rt::HttpResult::Outcome;
using namespace std::chrono_literals;

constexpr size_t kMiB = size_t{1} << 20;

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
    // Binding to port 0 makes the kernel pick a free port, and getsockname() reads back which one.
    // The socket never listens and is closed again, so a connection to that port is refused.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

// A local server on an ephemeral port of 127.0.0.1, and a transport polled until outcomes come.
class CurlTransportTest : public ::testing::Test {
protected:
    // The order matters: handlers are registered before the server runs, the port is bound before
    // the thread starts so that url() can use it, and the wait for is_running() keeps a test from
    // sending or stopping too early.
    void SetUp() override {
        // Only the loopback address is ever reached: no proxy from the environment.
        for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        // One request per connection, so that stopping waits for no idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // The multi-byte text and the CRLF show that the body comes through byte for byte, with no
        // conversion of line ends or characters.
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("獄舎ゼルコ\r\nline", "text/plain; charset=utf-8");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("q"), "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Waits at most 300 x 10 ms = 3 s, and leaves within about 10 ms once release_ is set.
            for (int i = 0; i < 300 && !release_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 * kMiB, 'x'), "text/plain");
        });
        server_.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
            // No length ahead: only counting the bytes as they come can stop it.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // The offset is the number of bytes sent so far, so a client that keeps reading
                // gets 128 chunks of 64 KiB, 8 MiB in all.
                if (offset >= 8 * kMiB) {
                    sink.done();
                    return true;
                }
                const std::string chunk(64 * 1024, 'y');
                // The write fails once the client has hung up; returning that result ends the
                // stream early.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        // Set before stop(), so that a handler still in its /slow loop returns soon and join()
        // does not have to sit out the 3 s.
        release_ = true;
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Sends one request and polls until its outcome arrives.
    HttpResult fetch(rt::HttpRequest request) {
        std::optional<HttpResult> got;
        http_.request(std::move(request), [&](const HttpResult& r) { got = r; });
        // Callbacks may come only from poll(): a caller can finish its own bookkeeping after
        // request() before any outcome reaches it.
        EXPECT_FALSE(got) << "an outcome arrived inside request()";
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (!got && std::chrono::steady_clock::now() < deadline) {
            http_.poll();
            if (!got) std::this_thread::sleep_for(1ms);
        }
        if (!got) ADD_FAILURE() << "no outcome within 3 s";
        return got.value_or(HttpResult::ioError("no outcome"));
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Atomic because the test thread sets it while handlers on the server's threads read it.
    std::atomic<bool> release_{false};
    CurlTransport http_;
};

TEST_F(CurlTransportTest, ARepliedRequestCompletesWithItsStatusAndBody) {
    HttpResult ok = fetch({url("/hello")});
    EXPECT_EQ(ok.outcome, Outcome::Completed);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "獄舎ゼルコ\r\nline");

    // A 404 is still Completed: the outcome tells whether a whole reply arrived, and the status is
    // left for the caller to judge.
    HttpResult missing = fetch({url("/missing")});
    EXPECT_EQ(missing.outcome, Outcome::Completed);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");

    HttpResult redirected = fetch({url("/to-hello")});
    EXPECT_EQ(redirected.status, 200);
    EXPECT_EQ(redirected.body, "獄舎ゼルコ\r\nline");
    EXPECT_FALSE(http_.busy());
}

TEST_F(CurlTransportTest, AnEncodedQueryReachesTheServerIntact) {
    // Holds the characters that would change the query if sent raw: "&" would end the value, "#"
    // would cut off the rest, and "+" would be read back as a space.
    const std::string text = "獄舎 ゼルコ&a=b+c%/?#\n";
    HttpResult r = fetch({url("/echo?q=" + rt::urlEncode(text))});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, text);
}

TEST_F(CurlTransportTest, ASlowReplyTimesOut) {
    // 150 ms lies far below both the 3 s the handler may wait and the 3 s that fetch() allows, so
    // the transport's own time-out has to end this request.
    HttpResult r = fetch({url("/slow"), 150});
    EXPECT_EQ(r.outcome, Outcome::TimedOut);
    EXPECT_EQ(r.message, "no reply within 150 ms");
}

TEST_F(CurlTransportTest, AReplyAboveTheLimitIsAnIoError) {
    http_.setMaxBodyBytes(kMiB);
    // /big announces its 2 MiB in a Content-Length, while /stream sends chunks without one, so the
    // limit must hold both for a declared size and for a running count. In both cases the bytes
    // already received are dropped.
    for (const char* path : {"/big", "/stream"}) {
        HttpResult r = fetch({url(path)});
        EXPECT_EQ(r.outcome, Outcome::IoError) << path;
        EXPECT_EQ(r.message, "reply larger than 1048576 bytes") << path;
        EXPECT_TRUE(r.body.empty()) << path;
    }
    // The limit can be changed between requests: the same 2 MiB body that failed at 1 MiB passes
    // at 3 MiB.
    http_.setMaxBodyBytes(3 * kMiB);
    EXPECT_EQ(fetch({url("/big")}).body.size(), 2 * kMiB);
}

TEST_F(CurlTransportTest, ARefusedConnectionIsAnIoErrorThatNamesNoAddress) {
    const int port = closedPort();
    HttpResult r = fetch({"http://127.0.0.1:" + std::to_string(port) + "/x?token=SECRET"});
    EXPECT_EQ(r.outcome, Outcome::IoError);
    EXPECT_FALSE(r.message.empty());
    // The detailed error text of libcurl usually names host and port, so handing it on unchanged
    // would fail here.
    EXPECT_EQ(r.message.find("127.0.0.1"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find(std::to_string(port)), std::string::npos) << r.message;
}

TEST_F(CurlTransportTest, OtherSchemesAreSecurityErrorsAlsoThroughARedirect) {
    HttpResult direct = fetch({"file:///etc/hostname"});
    EXPECT_EQ(direct.outcome, Outcome::SecurityError);
    // The target of a redirect is known only when the reply comes, so checking the scheme of the
    // requested URL alone would miss this case.
    HttpResult redirected = fetch({url("/to-file")});
    EXPECT_EQ(redirected.outcome, Outcome::SecurityError);
    EXPECT_TRUE(redirected.body.empty());
}

TEST_F(CurlTransportTest, CancelledAndOpenTransfersAreDroppedCleanly) {
    bool called = false;
    const auto id = http_.request({url("/slow")}, [&](const HttpResult&) { called = true; });
    // Some 20 ms of polling gets the transfer under way, so that cancel() meets a live connection
    // and not just a queued request.
    for (int i = 0; i < 20; ++i) {
        http_.poll();
        std::this_thread::sleep_for(1ms);
    }
    http_.cancel(id);
    EXPECT_FALSE(http_.busy());
    // A request still open when its transport goes is dropped without a callback.
    {
        CurlTransport other;
        other.request({url("/slow")}, [&](const HttpResult&) { called = true; });
        other.poll();
    }
    // Lets the waiting handlers answer. The fetch that follows polls the same transport, which
    // gives a cancelled callback the chance to fire wrongly before the last check.
    release_ = true;
    EXPECT_EQ(fetch({url("/hello")}).status, 200);
    EXPECT_FALSE(called);
}

// A server on 127.0.0.1 that answers each connection with the next of its raw replies, byte
// for byte, and then closes it: replies that no well-behaved server library would send.
class RawServer {
public:
    // The socket is listening and the port is known before the thread starts, so a client may
    // connect as soon as the constructor returns; the kernel queues it until accept() runs.
    explicit RawServer(std::deque<std::string> replies) : replies_(std::move(replies)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener_, 4);
        socklen_t len = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawServer() {
        // Wakes the thread blocked in accept(), which then fails and ends serve(). Closing the
        // descriptor alone need not wake it, and join() would hang.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void serve() {
        for (;;) {
            const int c = accept(listener_, nullptr, nullptr);
            if (c < 0) return;
            std::string request;
            char buf[1024];
            // Reads up to the blank line that ends the request headers. Closing a socket with
            // unread input can reset the connection and lose the reply on its way to the client.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            std::string reply;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // With no replies left, the connection is closed without a byte, just as for an
                // empty reply.
                if (!replies_.empty()) {
                    reply = std::move(replies_.front());
                    replies_.pop_front();
                }
            }
            // MSG_NOSIGNAL turns a client that has already gone into an error return; otherwise
            // SIGPIPE would end the whole test process.
            send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(c);
        }
    }
    std::mutex mutex_;
    std::deque<std::string> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A completed reply is one whose status line and headers arrived whole: a reply cut anywhere
// inside its headers is an I/O error, never a completed 200 with an empty body.
TEST_F(CurlTransportTest, AReplyCutInsideItsHeadersIsAnIoError) {
    // What decides is whether the promised data arrived. "abc" without a length is complete when
    // the connection closes, but "abc" after Content-Length: 9 is 6 bytes short, so it is an I/O
    // error and the partial body is dropped. The redirect case uses two replies: its first closes
    // the connection, so the client connects again for /next and gets the truncated one.
    const struct {
        const char* what;
        std::deque<std::string> replies;
        Outcome outcome;
        const char* body;
    } cases[] = {
        {"nothing at all", {""}, Outcome::IoError, ""},
        {"cut in the status line", {"HTTP/1.1 20"}, Outcome::IoError, ""},
        {"cut after the status line", {"HTTP/1.1 200 OK\r\n"}, Outcome::IoError, ""},
        {"cut after a header", {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"}, Outcome::IoError, ""},
        {"cut inside a header", {"HTTP/1.1 200 OK\r\nContent-Ty"}, Outcome::IoError, ""},
        {"whole headers, no body", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"}, Outcome::Completed, ""},
        {"whole headers, body to the close", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nabc"}, Outcome::Completed, "abc"},
        {"body shorter than its length", {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc"}, Outcome::IoError, ""},
        {"a redirect to a reply cut in its headers",
         {"HTTP/1.1 302 Found\r\nLocation: /next\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
          "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"},
         Outcome::IoError, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, so no unused reply or connection carries over to the next.
        RawServer raw(c.replies);
        HttpResult r = fetch({raw.url("/list")});
        EXPECT_EQ(r.outcome, c.outcome) << r.status << " " << r.message;
        EXPECT_EQ(r.body, c.body);
    }
}

}  // namespace
