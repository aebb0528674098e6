#pragma once
#include <map>

#include "platform/net/http_transport.h"
#include "platform/time/timers.h"
#include "services/app_server/app_server_client.h"

namespace zelko {

// The app-server client over an HTTP transport. A request's own time-out runs on the runtime's
// timers, so it follows the virtual clock in tests; the transport is given the same limit as a
// backstop. No address is ever traced: some carry a token. Open requests are closed when the
// client goes.
class HttpAppServerClient final : public AppServerClient {
public:
    HttpAppServerClient(rt::HttpTransport& transport, rt::Timers& timers);
    ~HttpAppServerClient() override;
    HttpAppServerClient(const HttpAppServerClient&) = delete;
    HttpAppServerClient& operator=(const HttpAppServerClient&) = delete;

    RequestId get(const std::string& url, double timeoutMs, Done done) override;
    void cancel(RequestId id) override;
    // Requests waiting for their outcome.
    size_t openRequests() const { return open_.size(); }

private:
    struct Open {
        Done done;
        rt::Timers::Id timeout = 0;
    };
    void end(RequestId id, const HttpReply& reply);

    rt::HttpTransport& transport_;
    rt::Timers& timers_;
    std::map<RequestId, Open> open_;
};

}  // namespace zelko
