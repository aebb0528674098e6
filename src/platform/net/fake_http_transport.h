#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http_transport.h"

namespace rt {

// A transport for tests: it records every request sent and answers only when told, or from
// standing answers. Answers, like real ones, reach the callbacks at the next poll().
class FakeHttpTransport final : public HttpTransport {
public:
    struct Sent {
        RequestId id;
        std::string url;
        double timeoutMs;  // as resolved (the default when the request gave none)
        bool open;         // neither answered nor cancelled yet
    };

    // Every request that was sent, oldest first. Addresses that are not http or https are
    // refused before sending and do not appear.
    const std::vector<Sent>& sent() const { return sent_; }
    // The last request sent; throws when there is none.
    const Sent& last() const;
    // The ids of the requests that wait for an answer, oldest first.
    std::vector<RequestId> waiting() const;

    // Answers an open request. A completed body above maxBodyBytes() becomes an I/O error,
    // as on the wire. Answering a closed or unknown request is a mistake of the test and throws.
    void answer(RequestId id, HttpResult result);
    // From now on, answers every request whose address starts with `urlPrefix` (the first
    // matching rule, in the order given) as soon as it is sent.
    void answerAll(std::string urlPrefix, HttpResult result);
    void clearStandingAnswers() { standing_.clear(); }

protected:
    void start(RequestId id, const HttpRequest& request) override;
    void abort(RequestId id) override;
    void advance() override {}

private:
    Sent* find(RequestId id);
    std::vector<Sent> sent_;
    std::vector<std::pair<std::string, HttpResult>> standing_;
};

}  // namespace rt
