/*
 * Turns transport requests into app-server replies and keeps one entry in open_ for each request
 * still waiting. The transport's outcome, the client's own timer and cancel() compete to finish a
 * request; the first removes the entry, and a later one finds nothing and returns. That is what
 * keeps a completion from running twice.
 */
#include "services/app_server/http_app_server_client.h"

#include <memory>
#include <utility>

namespace zelko {
namespace {

HttpReply toReply(const rt::HttpResult& r) {
    using In = rt::HttpResult::Outcome;
    using Out = HttpReply::Outcome;
    switch (r.outcome) {
        case In::Completed:
            return {Out::Complete, r.status, r.body};
        case In::SecurityError:
            return {Out::SecurityError, 0, {}};
        case In::TimedOut:
            return {Out::TimedOut, 0, {}};
        // Shares the final return, which also covers a value outside the enumeration.
        case In::IoError:
            break;
    }
    return {Out::IoError, 0, {}};
}

}  // namespace

HttpAppServerClient::HttpAppServerClient(rt::HttpTransport& transport, rt::Timers& timers)
    : transport_(transport), timers_(timers) {}

// cancel() erases the entry it is given, so taking the first one repeatedly empties the map
// without keeping an iterator across an erase.
HttpAppServerClient::~HttpAppServerClient() {
    while (!open_.empty()) cancel(open_.begin()->first);
}

AppServerClient::RequestId HttpAppServerClient::get(const std::string& url, double timeoutMs, Done done) {
    // Zero and negative limits reach the transport as 0 and set no timer here.
    const bool limited = timeoutMs > 0;
    // The transport names the request only on return; its outcome comes at a later poll.
    auto self = std::make_shared<RequestId>(0);
    const RequestId id = transport_.request(rt::HttpRequest(url, limited ? timeoutMs : 0),
                                            [this, self](const rt::HttpResult& r) { end(*self, toReply(r)); });
    *self = id;
    Open& open = open_[id];
    open.done = std::move(done);
    if (limited) {
        open.timeout = timers_.setTimeout(timeoutMs, [this, id] {
            auto it = open_.find(id);
            if (it == open_.end()) return;
            // This timer has just fired, so end() must not try to clear it.
            it->second.timeout = 0;
            transport_.cancel(id);
            end(id, HttpReply{HttpReply::Outcome::TimedOut, 0, {}});
        });
    }
    return id;
}

void HttpAppServerClient::cancel(RequestId id) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    if (it->second.timeout) timers_.clear(it->second.timeout);
    open_.erase(it);
    transport_.cancel(id);
}

void HttpAppServerClient::end(RequestId id, const HttpReply& reply) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    if (it->second.timeout) timers_.clear(it->second.timeout);
    // The completion is moved out and its entry erased before the call, so it can start or cancel
    // requests without disturbing the entry being finished.
    Done done = std::move(it->second.done);
    open_.erase(it);
    done(reply);
}

}  // namespace zelko
