#pragma once
#include <cstdint>

namespace zelko {

class Main;

// The video-ad mediator over the three networks (one for the application). While a video
// plays it keeps the entry object suspended and resumes it when the video ends.
class VideoRewardsPlus {
public:
    virtual ~VideoRewardsPlus() = default;
    // Keeps the entry object and starts fetching the settings; true when a network is ready.
    virtual bool create(Main& main) = 0;
    virtual bool isAdAvailable_Inter() const = 0;
    virtual bool isAdTiming_Inter() const = 0;
    // Plays an interstitial now if the timing test passes and none plays.
    virtual void sceneChangeInterDisp() = 0;
    virtual bool isVideoPlaying() const = 0;

    // 1 while a video plays.
    int32_t auto_active_ng = 0;
    // Unix seconds of the last interstitial (at first the creation).
    int64_t last_inter_sec = 0;
    int32_t inter_disp_cnt_now = 0;
    // Set to 1 by every scene start; nothing reads it yet.
    int32_t inter_check_flg = 0;
};

}  // namespace zelko
