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
        RequestId id;
        std::string url;
        double timeoutMs;
        Done done;
    };
    RequestId get(const std::string& url, double timeoutMs, Done done) override {
        pending.push_back({++lastId_, url, timeoutMs, std::move(done)});
        return lastId_;
    }
    void cancel(RequestId id) override {
        std::erase_if(pending, [id](const Request& r) { return r.id == id; });
    }
    // Answers the oldest request.
    void answer(HttpReply reply) {
        Request r = std::move(pending.front());
        pending.pop_front();
        r.done(reply);
    }
    std::deque<Request> pending;

private:
    RequestId lastId_ = 0;
};

}  // namespace zelko::testing
