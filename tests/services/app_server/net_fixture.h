#pragma once
#include <string>

#include "platform/net/fake_http_transport.h"
#include "platform/runtime/headless_runtime.h"
#include "services/app_server/http_app_server_client.h"

namespace zelko::testing {

// The app-server client over a scripted transport, polled by a headless runtime on its
// virtual clock.
struct NetFixture {
    rt::HeadlessRuntime runtime;
    rt::FakeHttpTransport http;
    rt::Runtime::PollerId poller = runtime.addPoller([this] { http.poll(); }, [this] { return http.busy(); });
    HttpAppServerClient client{http, runtime.timers()};

    ~NetFixture() { runtime.removePoller(poller); }

    // Answers the last request sent and lets the answer arrive.
    void answerLast(rt::HttpResult result) {
        http.answer(http.last().id, std::move(result));
        runtime.advanceMs(0);
    }
    std::string lastUrl() const { return http.last().url; }
    bool lastOpen() const { return !http.sent().empty() && http.last().open; }
};

}  // namespace zelko::testing
