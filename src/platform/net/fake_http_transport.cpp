/*
 * Records requests in sent_ and answers them on demand or by standing rules. Both ways go through
 * answer(), which closes the record and queues the outcome with finish().
 */
#include "platform/net/fake_http_transport.h"

#include <stdexcept>

namespace rt {

const FakeHttpTransport::Sent& FakeHttpTransport::last() const {
    if (sent_.empty()) throw std::logic_error("no HTTP request was sent");
    // The reference holds until the next request is sent, which may move the vector's elements.
    return sent_.back();
}

std::vector<HttpTransport::RequestId> FakeHttpTransport::waiting() const {
    std::vector<RequestId> ids;
    for (const auto& s : sent_)
        if (s.open) ids.push_back(s.id);
    return ids;
}

FakeHttpTransport::Sent* FakeHttpTransport::find(RequestId id) {
    for (auto& s : sent_)
        if (s.id == id) return &s;
    return nullptr;
}

void FakeHttpTransport::answer(RequestId id, HttpResult result) {
    Sent* s = find(id);
    if (!s || !s->open) throw std::logic_error("HTTP request " + std::to_string(id) + " is not waiting for an answer");
    s->open = false;
    // A body of exactly the limit still passes.
    if (result.outcome == HttpResult::Outcome::Completed && result.body.size() > maxBodyBytes())
        result = HttpResult::ioError("reply larger than " + std::to_string(maxBodyBytes()) + " bytes");
    finish(id, std::move(result));
}

void FakeHttpTransport::answerAll(std::string urlPrefix, HttpResult result) {
    standing_.emplace_back(std::move(urlPrefix), std::move(result));
}

void FakeHttpTransport::start(RequestId id, const HttpRequest& request) {
    // Recorded before the rules are tried, because answer() looks the id up in sent_.
    sent_.push_back({id, request.url, request.timeoutMs, true});
    for (const auto& [prefix, result] : standing_) {
        if (request.url.starts_with(prefix)) {
            answer(id, result);
            // One answer per request: a second matching rule would find it closed and throw.
            return;
        }
    }
}

void FakeHttpTransport::abort(RequestId id) {
    // The record stays in sent_, so a test can still see the cancelled request.
    if (Sent* s = find(id)) s->open = false;
}

}  // namespace rt
