#pragma once

namespace zelko {

// Push registration on iOS.
class QmPushIOS {
public:
    virtual ~QmPushIOS() = default;
    // Subscribes to remote notifications and registers the token with the push server;
    // ignored within 60 seconds of the previous call.
    virtual void _regist() = 0;
};

}  // namespace zelko
