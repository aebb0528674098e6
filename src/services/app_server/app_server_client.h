#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace zelko {

// The outcome of one GET request.
struct HttpReply {
    enum class Outcome { Complete, IoError, SecurityError, TimedOut };
    Outcome outcome = Outcome::IoError;
    int status = 0;    // HTTP status when complete
    std::string body;  // reply text when complete

    bool ok() const { return outcome == Outcome::Complete && status >= 200 && status < 300; }
};

// Plain GET requests to the app server. The completion always arrives later on the runtime's
// thread, never from inside get() or cancel().
class AppServerClient {
public:
    using Done = std::function<void(const HttpReply&)>;
    using RequestId = uint64_t;  // never 0
    virtual ~AppServerClient() = default;
    // timeoutMs above 0: the request is closed after that long on the runtime's clock and ends
    // as TimedOut; otherwise the transport's own limit applies.
    virtual RequestId get(const std::string& url, double timeoutMs, Done done) = 0;
    // Closes a request: its completion never arrives. Unknown and finished ids are ignored.
    virtual void cancel(RequestId id) = 0;
};

}  // namespace zelko
