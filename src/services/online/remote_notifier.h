#pragma once
#include <functional>
#include <string>

namespace zelko {

// The system's remote-notification service as push registration sees it. The token arrives
// later through the event queue, never from inside subscribe(). Notifications and status
// events have no effect in this game, so they are not offered.
class RemoteNotifier {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    virtual ~RemoteNotifier() = default;
    // At least one notification style (alert, badge, sound) is supported.
    virtual bool supportsNotifications() const = 0;
    // Subscribes with the default options; each token handed over goes to the handler.
    virtual void subscribe(TokenHandler onToken) = 0;
};

}  // namespace zelko
