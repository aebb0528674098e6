#pragma once
#include <deque>
#include <string>
#include <utility>

#include "services/app_server/app_server_client.h"

namespace zelko::testing {

// Keeps each request until the test answers it, so completions come later, as they do.
class FakeAppServer final : public AppServerClient {
public:
    struct Request {
        std::string url;
        double timeoutMs;
        Done done;
    };
    void get(const std::string& url, double timeoutMs, Done done) override {
        pending.push_back({url, timeoutMs, std::move(done)});
    }
    // Answers the oldest request.
    void answer(HttpReply reply) {
        Request r = std::move(pending.front());
        pending.pop_front();
        r.done(reply);
    }
    std::deque<Request> pending;
};

}  // namespace zelko::testing
