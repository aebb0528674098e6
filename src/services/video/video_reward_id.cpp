/*
 * Fetches the video settings with retries and hands them to the network receiver. Each attempt
 * ends in onReply or onTimeout; success sets Done, while failure goes through fail() to Waiting or
 * Parked. The repeating beat then starts the next attempt, and state_ decides whether a beat acts
 * at all. The runtime's device and timers must exist before construction, because the constructor
 * already sends a request.
 */
#include "services/video/video_reward_id.h"

#include <exception>
#include <optional>
#include <utility>

#include "app/util/my_util.h"
#include "platform/base/trace.h"
#include "platform/runtime/runtime.h"
#include "services/video/video_settings.h"

namespace zelko {

// os is declared before url and so is initialised first, which the address needs. The timer
// handlers are set before attempt() starts the timeout.
VideoRewardID::VideoRewardID(VideoNetworks& networks, rt::HttpTransport& http, const ServerAddress& domain,
                             int32_t appID, std::function<bool()> appSuspended)
    : os(videoPlatformNumber(rt::Runtime::current().device())),
      url(videoSettingsUrl(domain, appID, os)),
      networks_(networks),
      http_(http),
      appSuspended_(std::move(appSuspended)),
      timeout_timer(rt::Runtime::current().timers(), kTimeoutMs, 1),
      send_timer(rt::Runtime::current().timers(), kRetryMs) {
    timeout_timer.onTimer = [this] { onTimeout(); };
    send_timer.onTimer = [this] { onBeat(); };
    attempt();
}

// The reply handler captures this, so a pending request must not outlive the object.
VideoRewardID::~VideoRewardID() { http_.cancel(request_); }

void VideoRewardID::_fukki() {
    chudanFlg = 0;
    // Only the state changes here; the request itself goes out on the next beat.
    if (state_ == State::Parked) state_ = State::Waiting;
    send_timer.start();
}

void VideoRewardID::attempt() {
    state_ = State::Fetching;
    const std::string address = url + "&xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
    request_ = http_.request({address, kTimeoutMs, "video settings"}, [this](const rt::HttpResult& r) { onReply(r); });
    // Reset before each start so that every attempt gets the full 10 seconds.
    timeout_timer.reset();
    timeout_timer.start();
}

void VideoRewardID::onReply(const rt::HttpResult& result) {
    request_ = 0;
    timeout_timer.stop();
    switch (result.outcome) {
        case rt::HttpResult::Outcome::Completed:
            if (result.status < 200 || result.status >= 300) {
                fail("HTTP status " + std::to_string(result.status));
                return;
            }
            // An unreadable reply counts as a failed attempt and is retried, just like a network
            // error.
            try {
                read(result.body);
            } catch (const std::exception& e) {
                fail(e.what());
            }
            return;
        case rt::HttpResult::Outcome::IoError: fail("I/O error: " + result.message); return;
        case rt::HttpResult::Outcome::SecurityError: fail("security error: " + result.message); return;
        case rt::HttpResult::Outcome::TimedOut: fail("timed out: " + result.message); return;
    }
}

void VideoRewardID::onTimeout() {
    // Cancelled before failing, so the abandoned request does not compete with the next attempt.
    http_.cancel(request_);
    request_ = 0;
    fail("no reply within 10 seconds");
}

void VideoRewardID::read(const std::string& body) {
    const std::optional<VideoSettings> settings = readVideoSettings(body, isIOSPlatform(os), MyUtil::checkJP());
    // An empty reply, or a platform without video networks, creates nothing but still ends in Done
    // below. An exception skips those lines and leaves the retries going.
    if (settings && videoNetworksSupported(rt::Runtime::current().device())) {
        networks_.createMaio(settings->maio);
        networks_.createNend(settings->nend);
        networks_.createAdmob(settings->admob);
    }
    state_ = State::Done;
    send_timer.stop();
}

void VideoRewardID::fail(const std::string& why) {
    rt::trace("video settings: attempt failed (" + why + ")");
    if (appSuspended_()) {
        chudanFlg = 1;
        state_ = State::Parked;
    } else {
        state_ = State::Waiting;
    }
    // The beat keeps its own rhythm: with the first failure at 0 s, the retry goes out at 15 s; if
    // that times out at 25 s, the next one follows at 30 s.
    send_timer.start();
}

void VideoRewardID::onBeat() {
    if (state_ == State::Parked) {
        // Still suspended: stay parked and look again on the next beat.
        if (appSuspended_()) return;
        chudanFlg = 0;
    } else if (state_ != State::Waiting) {
        return;
    }
    attempt();
}

}  // namespace zelko
