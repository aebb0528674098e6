#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/net/http_transport.h"
#include "services/ads/video_rewards_plus.h"
#include "services/video/network_settings.h"
#include "services/video/play_deck.h"
#include "services/video/video_ad_host.h"
#include "services/video/video_ad_network.h"
#include "services/video/video_network.h"
#include "services/video/video_reward_id.h"

namespace zelko {

// The video-ad manager: creates the three networks from the server's settings, paces the
// interstitials and suspends the game while a video plays. Only interstitials are played.
class VideoAdMediator final : public VideoRewardsPlus, public VideoNetworks {
public:
    using Networks = std::array<std::unique_ptr<VideoAdNetwork>, VIDEO_LENGTH>;  // maio, nend, AdMob
    // Makes the mediator's view of the entry object.
    using HostOf = std::function<std::unique_ptr<VideoAdHost>(Main&)>;
    using OnAdViewed = std::function<void(bool viewed)>;

    VideoAdMediator(Networks networks, rt::HttpTransport& http, HostOf hostOf);
    ~VideoAdMediator() override;

    // Keeps the host and starts the settings fetch; false (no network exists yet).
    bool create(Main& main) override;
    bool create(VideoAdHost& host);

    // VideoNetworks: each network is started at most once.
    void createMaio(const NetworkSettings& s) override;
    void createNend(const NetworkSettings& s) override;
    void createAdmob(const NetworkSettings& s) override;

    bool isAdAvailable_Inter() const override;
    bool isAdTiming_Inter() const override;
    // True when a video was started.
    bool playAd_Inter(OnAdViewed onAdViewed);
    void sceneChangeInterDisp() override;
    void inter_fin(bool viewed);
    bool isVideoPlaying() const override { return _isVideoPlaying; }
    bool inPlayingVideo() const { return _isVideoPlaying; }

    // Whether the network exists for the kind, and its share of the kind (-1 without a key).
    bool isCreated(int32_t network, VideoKind kind) const;
    int32_t share(int32_t network, VideoKind kind) const;
    const PlayDeck& deck(VideoKind kind) const { return decks_[index(kind)]; }
    VideoRewardID* videoNG() const { return videoNG_.get(); }

    // 1 from a video's start to its end.
    int32_t fukki_no_ad = 0;

private:
    static size_t index(VideoKind kind) { return kind == VideoKind::Rewarded ? 0 : 1; }
    void createNetwork(int32_t network, const NetworkSettings& s);
    bool ready(int32_t network, VideoKind kind) const;
    void onEnd(int32_t network, VideoKind kind);
    void _videoStart();
    void _videoEnd();
    int64_t nowSec() const;
    VideoAdNetwork& net(int32_t network) const { return *networks_[static_cast<size_t>(network - 1)]; }

    Networks networks_;
    rt::HttpTransport& http_;
    HostOf hostOf_;
    std::unique_ptr<VideoAdHost> ownHost_;
    VideoAdHost* host_ = nullptr;
    std::unique_ptr<VideoRewardID> videoNG_;
    std::array<bool, VIDEO_LENGTH> started_{};
    std::array<std::array<bool, 2>, VIDEO_LENGTH> created_{};
    std::array<bool, VIDEO_LENGTH> childDirected_{};
    std::array<VideoShares, 2> shares_{VideoShares{-1, -1, -1}, VideoShares{-1, -1, -1}};
    std::array<PlayDeck, 2> decks_;
    OnAdViewed onAdViewedFunction;
    bool _isVideoPlaying = false;
    bool videoLeftFlg = false;
    // The network number and kind of the video in progress.
    int32_t playing_ = 0;
    VideoKind playDotti = VideoKind::Interstitial;
};

}  // namespace zelko
