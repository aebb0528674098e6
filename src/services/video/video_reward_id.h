#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/http_transport.h"
#include "platform/time/timers.h"
#include "services/app_server/server_address.h"
#include "services/video/network_settings.h"

namespace zelko {

// Fetches the video-ad settings once per run and creates the networks from the reply. The
// first attempt is sent from the constructor; each attempt has 10 seconds. After a failure the
// next attempt waits for the next beat of a 15-second timer started at the first failure. A
// failure while the app is suspended parks the fetch; a parked fetch tries again at the first
// beat after the app has resumed. A reply that was read (an empty one too) ends the fetching.
class VideoRewardID {
public:
    enum class State { Fetching, Waiting, Parked, Done };

    static constexpr double kTimeoutMs = 10'000;
    static constexpr double kRetryMs = 15'000;

    // `appSuspended` answers whether the entry object is suspended (its chudanFlg is 1).
    VideoRewardID(VideoNetworks& networks, rt::HttpTransport& http, const ServerAddress& domain, int32_t appID,
                  std::function<bool()> appSuspended);
    ~VideoRewardID();
    VideoRewardID(const VideoRewardID&) = delete;
    VideoRewardID& operator=(const VideoRewardID&) = delete;

    // Restarts a parked fetch: clears the mark and keeps the retry beat running.
    void _fukki();

    State state() const { return state_; }
    // The platform number asked with.
    const int32_t os;
    // The request address without its cache-busting value.
    const std::string url;
    // 1 while the fetch is parked.
    int32_t chudanFlg = 0;

private:
    void attempt();
    void onReply(const rt::HttpResult& result);
    void onTimeout();
    void onBeat();
    void fail(const std::string& why);
    void read(const std::string& body);

    VideoNetworks& networks_;
    rt::HttpTransport& http_;
    std::function<bool()> appSuspended_;
    State state_ = State::Fetching;
    rt::HttpTransport::RequestId request_ = 0;
    rt::Timer timeout_timer;
    rt::Timer send_timer;
};

}  // namespace zelko
