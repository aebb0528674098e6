#pragma once
#include "services/online/remote_notifier.h"

namespace zelko {

// The desktop has no remote notifications: no style is supported, so nothing is subscribed.
class DesktopNotifier final : public RemoteNotifier {
public:
    bool supportsNotifications() const override { return false; }
    void subscribe(TokenHandler) override {}
};

}  // namespace zelko
