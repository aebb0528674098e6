/*
 * Follows a request from its id to its callback. request() checks it and passes it to the
 * transport's start(); finish() queues the outcome in ready_; poll() lets transfers advance and
 * then delivers. The entry stays in open_ until delivery, which is how cancel() can still drop an
 * outcome that waits.
 */
#include "platform/net/http_transport.h"

#include <cmath>
#include <vector>

#include "platform/base/game_error.h"
#include "platform/base/handler_errors.h"
#include "platform/base/trace.h"
#include "platform/browser/browser.h"

namespace rt {
namespace {

std::string describe(const HttpResult& r) {
    switch (r.outcome) {
        case HttpResult::Outcome::Completed:
            return "status " + std::to_string(r.status) + ", " + std::to_string(r.body.size()) + " bytes";
        case HttpResult::Outcome::IoError:
            return "I/O error: " + r.message;
        case HttpResult::Outcome::SecurityError:
            return "security error: " + r.message;
        case HttpResult::Outcome::TimedOut:
            return "timed out: " + r.message;
    }
    return r.message;
}

}  // namespace

HttpTransport::RequestId HttpTransport::request(HttpRequest request, HttpCallback done) {
    const RequestId id = nextId_++;
    // Entered before the checks, since finish() ignores ids that are not in open_, and start() may
    // finish at once.
    open_[id] = Open{std::move(done), request.traceLabel};
    if (!isWebUrl(request.url)) {
        finish(id, HttpResult::securityError("not an http or https address"));
        return id;
    }
    // Written as a negation so that NaN takes the default as well.
    if (!(request.timeoutMs > 0)) request.timeoutMs = defaultTimeoutMs_;
    if (!(request.timeoutMs <= kMaxTimeoutMs)) {
        finish(id, HttpResult::ioError("request time-out out of range (more than a day)"));
        return id;
    }
    start(id, request);
    return id;
}

void HttpTransport::setDefaultTimeoutMs(double ms) {
    if (std::isnan(ms) || ms > kMaxTimeoutMs)
        throw GameError("HTTP default time-out " + std::to_string(ms) + " ms is out of range (up to a day)");
    defaultTimeoutMs_ = ms > 0 ? ms : kDefaultTimeoutMs;
}

void HttpTransport::cancel(RequestId id) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    // Read before the erase ends the iterator. A finished request has no transfer left to abort.
    const bool finished = it->second.finished;
    open_.erase(it);
    if (!finished) abort(id);
}

void HttpTransport::finish(RequestId id, HttpResult result) {
    auto it = open_.find(id);
    // The first outcome counts; later ones, and those of cancelled requests, are dropped.
    if (it == open_.end() || it->second.finished) return;
    it->second.finished = true;
    ready_.emplace_back(id, std::move(result));
}

void HttpTransport::poll() {
    advance();
    // Only what is ready now: outcomes of requests that callbacks start wait for the next poll.
    std::vector<std::pair<RequestId, HttpResult>> batch(std::make_move_iterator(ready_.begin()),
                                                        std::make_move_iterator(ready_.end()));
    // Emptied before the callbacks run, as they may queue new outcomes here.
    ready_.clear();
    for (auto& [id, result] : batch) {
        auto it = open_.find(id);
        if (it == open_.end()) continue;  // cancelled while waiting
        // Taken out before the call, so a callback that cancels its own id finds nothing and does
        // not destroy itself while running.
        Open o = std::move(it->second);
        open_.erase(it);
        if (!o.traceLabel.empty()) trace("HTTP " + o.traceLabel + ": " + describe(result));
        // A request without a callback still gets its trace line.
        if (!o.done) continue;
        atBoundary([&o, &r = result] { o.done(r); }, "an HTTP completion");
    }
}

}  // namespace rt
