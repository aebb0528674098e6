#pragma once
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
// thread, never from inside get().
class AppServerClient {
public:
    using Done = std::function<void(const HttpReply&)>;
    virtual ~AppServerClient() = default;
    virtual void get(const std::string& url, double timeoutMs, Done done) = 0;
};

}  // namespace zelko
