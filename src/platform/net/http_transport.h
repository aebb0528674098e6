#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace rt {

// One GET request.
struct HttpRequest {
    HttpRequest(std::string url, double timeoutMs = 0, std::string traceLabel = {})
        : url(std::move(url)), timeoutMs(timeoutMs), traceLabel(std::move(traceLabel)) {}

    std::string url;
    // Longest wait for the whole reply; 0 or less (or NaN) takes the transport's default, and
    // more than HttpTransport::kMaxTimeoutMs (or infinity) fails the request.
    double timeoutMs = 0;
    // When set, each outcome writes a trace line under this name. The address itself is never
    // traced: it may carry a token.
    std::string traceLabel;
};

// How a request ended.
struct HttpResult {
    enum class Outcome { Completed, IoError, SecurityError, TimedOut };
    Outcome outcome = Outcome::IoError;
    int status = 0;       // HTTP status when completed (any status, 404 too)
    std::string body;     // reply text when completed
    std::string message;  // what went wrong otherwise; never holds the address

    static HttpResult completed(int status, std::string body) { return {Outcome::Completed, status, std::move(body), {}}; }
    static HttpResult ioError(std::string message) { return {Outcome::IoError, 0, {}, std::move(message)}; }
    static HttpResult securityError(std::string message) { return {Outcome::SecurityError, 0, {}, std::move(message)}; }
    static HttpResult timedOut(std::string message) { return {Outcome::TimedOut, 0, {}, std::move(message)}; }
};

using HttpCallback = std::function<void(const HttpResult&)>;

// HTTP GET on the one thread. Outcomes reach their callbacks only from poll(), in the order
// the requests finished, never from inside request() or cancel(). Only http and https
// addresses with a host and no spaces or control characters are sent; anything else ends as
// a security error at the next poll. A reply body above maxBodyBytes() ends as an I/O error.
// A callback may start or cancel requests; what it starts is delivered by a later poll.
// Owners cancel their open requests when they go, so no callback reaches a destroyed object.
// Every request has a time-out: its own, else the transport's default.
class HttpTransport {
public:
    using RequestId = uint64_t;  // never 0
    static constexpr size_t kDefaultMaxBodyBytes = size_t{1} << 20;
    static constexpr double kDefaultTimeoutMs = 30'000;
    static constexpr double kMaxTimeoutMs = 86'400'000;  // a day

    HttpTransport() = default;
    virtual ~HttpTransport() = default;
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    RequestId request(HttpRequest request, HttpCallback done);
    // Closes a request: its callback is never called. Unknown and finished ids are ignored.
    void cancel(RequestId id);
    // Moves transfers on and delivers the outcomes that are ready. An exception from a
    // callback is traced and the other outcomes are still delivered.
    void poll();
    // Requests open or outcomes waiting for poll().
    bool busy() const { return !open_.empty(); }

    size_t maxBodyBytes() const { return maxBodyBytes_; }
    void setMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }
    double defaultTimeoutMs() const { return defaultTimeoutMs_; }
    // 0 or less restores kDefaultTimeoutMs; NaN and more than kMaxTimeoutMs raise GameError.
    void setDefaultTimeoutMs(double ms);

protected:
    // Begins an accepted request; its timeoutMs is already resolved to a positive value.
    virtual void start(RequestId id, const HttpRequest& request) = 0;
    // Drops the transfer of a request that has not finished.
    virtual void abort(RequestId id) = 0;
    // Moves transfers on; each one that ends is handed to finish().
    virtual void advance() = 0;
    // Queues the outcome of a started request for the next delivery.
    void finish(RequestId id, HttpResult result);

private:
    struct Open {
        HttpCallback done;
        std::string traceLabel;
        bool finished = false;
    };
    std::map<RequestId, Open> open_;
    std::deque<std::pair<RequestId, HttpResult>> ready_;
    RequestId nextId_ = 1;
    size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    double defaultTimeoutMs_ = kDefaultTimeoutMs;
};

}  // namespace rt
