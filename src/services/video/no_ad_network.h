#pragma once
#include "services/video/video_ad_network.h"

namespace zelko {

// A network that starts but never has an ad: the desktop has no video networks, so every
// play finds none ready and the game is never suspended for a video.
class NoAdNetwork final : public VideoAdNetwork {
public:
    Started start(const NetworkSettings& s) override { return {!s.key.empty(), !s.key_inter.empty()}; }
    void load(VideoKind, bool) override {}
    bool isReady(VideoKind) const override { return false; }
    bool show(VideoKind) override { return false; }
};

}  // namespace zelko
