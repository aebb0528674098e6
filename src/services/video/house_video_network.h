#pragma once
#include "platform/time/timers.h"
#include "services/video/video_ad_network.h"

namespace zelko {

// The house's own video network, for whole-game checks of the interstitial road: it serves
// only interstitials, always has one ready, and a shown one closes `kShowMs` later on the
// timers; nothing is drawn. The timers must outlive it.
class HouseVideoNetwork final : public VideoAdNetwork {
public:
    static constexpr double kShowMs = 2000;

    explicit HouseVideoNetwork(rt::Timers& timers) : timers_(timers) {}
    ~HouseVideoNetwork() override;
    HouseVideoNetwork(const HouseVideoNetwork&) = delete;
    HouseVideoNetwork& operator=(const HouseVideoNetwork&) = delete;

    Started start(const NetworkSettings& s) override { return {false, !s.key_inter.empty()}; }
    void load(VideoKind, bool) override {}
    bool isReady(VideoKind kind) const override { return kind == VideoKind::Interstitial && showing_ == 0; }
    bool show(VideoKind kind) override;

private:
    rt::Timers& timers_;
    rt::Timers::Id showing_ = 0;
};

}  // namespace zelko
