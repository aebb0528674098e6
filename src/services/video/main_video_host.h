#pragma once
#include "services/video/video_ad_host.h"

namespace zelko {

class Main;

// The entry object as the video-ad manager sees it. The entry object must outlive it.
class MainVideoHost final : public VideoAdHost {
public:
    explicit MainVideoHost(Main& main) : main_(main) {}

    const ServerAddress& domain() const override;
    int32_t appID() const override;
    int32_t chudanFlg() const override;
    void _chudan() override;
    void _active() override;
    // The entry object's values: 120 seconds, a count of 0, "and".
    InterTimingSettings interTiming() const override;
    // Closes whichever of the full-screen ad and the other-apps overlay is up, and drops the
    // other-apps page's web view in any case.
    void closeOverlaysForVideo() override;

private:
    Main& main_;
};

}  // namespace zelko
