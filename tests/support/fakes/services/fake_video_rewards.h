/*
 * A video mediator that plays nothing: the test sets its two readiness flags, and the log shows
 * when it was created or told of a scene change.
 */
#pragma once
#include "support/fakes/services/call_log.h"
#include "services/ads/video_rewards_plus.h"

namespace zelko::testing {

// A mediator whose readiness the test sets; playVideo/endVideo stand for a network's video.
class FakeVideoRewards final : public VideoRewardsPlus {
public:
    explicit FakeVideoRewards(CallLog& log) : log_(log) {}
    bool create(Main& m) override {
        // Kept so a test can see which entry object was passed; null means create() has not run.
        main = &m;
        log_.add("video.create");
        return false;
    }
    bool isAdAvailable_Inter() const override { return available; }
    bool isAdTiming_Inter() const override { return timing; }
    void sceneChangeInterDisp() override { log_.add("video.sceneChangeInterDisp"); }
    // Derived from auto_active_ng, not from a flag of its own, so only the value 1 counts as
    // playing.
    bool isVideoPlaying() const override { return auto_active_ng == 1; }

    Main* main = nullptr;
    bool available = false, timing = false;

private:
    CallLog& log_;
};

}  // namespace zelko::testing
