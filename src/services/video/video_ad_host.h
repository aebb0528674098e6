#pragma once
#include <cstdint>

#include "services/app_server/server_address.h"
#include "services/video/inter_timing.h"

namespace zelko {

// What the video-ad mediator uses of the entry object.
class VideoAdHost {
public:
    virtual ~VideoAdHost() = default;
    virtual const ServerAddress& domain() const = 0;
    virtual int32_t appID() const = 0;
    // 1 while the app is suspended.
    virtual int32_t chudanFlg() const = 0;
    virtual void _chudan() = 0;
    virtual void _active() = 0;
    virtual InterTimingSettings interTiming() const = 0;
    // Before a video: the full-screen ad closes if it is up, the other-apps overlay closes if
    // it is up and disposes its web view in any case.
    virtual void closeOverlaysForVideo() = 0;
};

}  // namespace zelko
