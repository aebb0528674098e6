/*
 * Starts the video networks from the fetched settings and runs one interstitial at a time.
 * create() stores the host and builds the fetcher, whose reply comes back through the createMaio,
 * createNend and createAdmob calls. On a scene change the timing test runs first, then the deck
 * gives the order in which networks are tried. An accepted show suspends the game, and the
 * network's later close or failure report leads to onEnd, which loads the next ad and normally
 * resumes the game.
 */
#include "services/video/video_ad_mediator.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/base/trace.h"
#include "platform/runtime/runtime.h"
#include "services/video/share_text.h"

namespace zelko {

namespace {

const char* networkName(int32_t network) {
    return network == PriorityMaioNum ? "maio" : network == PriorityNendNum ? "nend" : "AdMob";
}

}  // namespace

VideoAdMediator::VideoAdMediator(Networks networks, rt::HttpTransport& http, HostOf hostOf)
    : networks_(std::move(networks)), http_(http), hostOf_(std::move(hostOf)) {
    // The waiting time before the first interstitial counts from construction, not from the first
    // scene change.
    last_inter_sec = nowSec();
    for (int32_t n = PriorityMaioNum; n <= VIDEO_LENGTH; ++n) {
        net(n).onClosed = [this, n](VideoKind kind) { onEnd(n, kind); };
        // A network that fails after it accepted the show would leave the game suspended.
        net(n).onShowFailed = [this, n](VideoKind kind) {
            rt::trace(std::string("video: ") + networkName(n) + " failed while showing");
            onEnd(n, kind);
        };
        net(n).onLeftApplication = [this] {
            // Only on Android does leaving the app set the mark that makes _videoEnd skip its
            // resume.
            if (rt::Runtime::current().device().manufacturer.find("Android") != std::string::npos) videoLeftFlg = true;
        };
    }
}

VideoAdMediator::~VideoAdMediator() = default;

bool VideoAdMediator::create(Main& main) {
    // Owned here because host_ is only a raw pointer to it.
    ownHost_ = hostOf_(main);
    return create(*ownHost_);
}

bool VideoAdMediator::create(VideoAdHost& host) {
    // Must be set before the fetcher is built: its constructor sends the first request, and its
    // suspension check reads host_.
    host_ = &host;
    videoNG_ = std::make_unique<VideoRewardID>(*this, http_, host.domain(), host.appID(),
                                               [this] { return host_->chudanFlg() == 1; });
    return false;
}

void VideoAdMediator::createMaio(const NetworkSettings& s) { createNetwork(PriorityMaioNum, s); }
void VideoAdMediator::createNend(const NetworkSettings& s) { createNetwork(PriorityNendNum, s); }
void VideoAdMediator::createAdmob(const NetworkSettings& s) { createNetwork(PriorityAdmobNum, s); }

void VideoAdMediator::createNetwork(int32_t network, const NetworkSettings& s) {
    const auto i = static_cast<size_t>(network - 1);
    if (started_[i]) return;
    // Marked before the key check and the start, so a network without keys or one that threw is
    // not tried again by a later call.
    started_[i] = true;
    if (s.key.empty() && s.key_inter.empty()) return;
    // A kind without a key keeps its share of -1, which leaves it without cards and out of the
    // fallback order.
    if (!s.key.empty()) shares_[0][i] = shareFromText(s.share);
    if (!s.key_inter.empty()) shares_[1][i] = shareFromText(s.share_inter);
    childDirected_[i] = shareFromText(s.chd) > 0;
    VideoAdNetwork::Started made;
    // A failed start leaves created_ false for both kinds, so ready() rejects the network although
    // its shares stay set and it can still be drawn from the deck.
    try {
        made = net(network).start(s);
    } catch (const std::exception& e) {
        rt::trace(std::string("video: ") + networkName(network) + " did not start (" + e.what() + ")");
        return;
    }
    // maio's one app-wide component serves both kinds once started.
    if (network == PriorityMaioNum)
        created_[i] = {true, true};
    else
        created_[i] = {made.rewarded && !s.key.empty(), made.interstitial && !s.key_inter.empty()};
    // Loading at once gives the first play a chance to find an ad ready; after that onEnd reloads
    // the kind just shown.
    for (VideoKind kind : {VideoKind::Rewarded, VideoKind::Interstitial})
        if (created_[i][index(kind)]) net(network).load(kind, childDirected_[i]);
}

bool VideoAdMediator::isCreated(int32_t network, VideoKind kind) const {
    return created_[static_cast<size_t>(network - 1)][index(kind)];
}

int32_t VideoAdMediator::share(int32_t network, VideoKind kind) const {
    return shares_[index(kind)][static_cast<size_t>(network - 1)];
}

bool VideoAdMediator::ready(int32_t network, VideoKind kind) const {
    // The creation check comes first so that a network which did not start is never asked for
    // readiness.
    return isCreated(network, kind) && net(network).isReady(kind);
}

bool VideoAdMediator::isAdAvailable_Inter() const {
    for (int32_t n = PriorityMaioNum; n <= VIDEO_LENGTH; ++n)
        if (ready(n, VideoKind::Interstitial)) return true;
    return false;
}

bool VideoAdMediator::isAdTiming_Inter() const {
    return host_ && isInterDue(nowSec(), last_inter_sec, inter_disp_cnt_now, host_->interTiming());
}

// Tries the networks in deck order and starts the first ready one. Each call that gets past the
// guard uses up a card if the deck has any, even when no network turns out to be ready.
bool VideoAdMediator::playAd_Inter(OnAdViewed onAdViewed) {
    constexpr VideoKind kind = VideoKind::Interstitial;
    if (_isVideoPlaying || !host_) return false;
    for (int32_t n : decks_[index(kind)].order(shares_[index(kind)])) {
        if (!ready(n, kind)) continue;
        // The playing state is recorded before show(), and onEnd compares against it to recognise
        // the video's end.
        _isVideoPlaying = true;
        playing_ = n;
        playDotti = kind;
        onAdViewedFunction = std::move(onAdViewed);
        // A refusal undoes the state and ends this play: the remaining networks are not tried, and
        // the callback is dropped without being called.
        if (!net(n).isReady(kind) || !net(n).show(kind)) {
            _isVideoPlaying = false;
            playing_ = 0;
            onAdViewedFunction = nullptr;
            return false;
        }
        // Runs only after the show was accepted, so a refused show never suspends the game.
        _videoStart();
        return true;
    }
    return false;
}

void VideoAdMediator::sceneChangeInterDisp() {
    // While the app is suspended or a video plays, return before a card is drawn.
    if (!host_ || host_->chudanFlg() == 1 || _isVideoPlaying) return;
    if (!isAdTiming_Inter()) return;
    if (playAd_Inter([this](bool viewed) { inter_fin(viewed); })) {
        // Reset at the start and again in inter_fin, so the next wait runs from the end of the
        // video. Started at 1000 and closed at 1030 with a 120-second setting, the time condition
        // first holds at 1151.
        last_inter_sec = nowSec();
        inter_disp_cnt_now = 0;
    }
}

void VideoAdMediator::inter_fin(bool) {
    last_inter_sec = nowSec();
    inter_disp_cnt_now = 0;
}

void VideoAdMediator::onEnd(int32_t network, VideoKind kind) {
    // Drops reports that do not belong to the video in progress, such as a second end or one for
    // another kind.
    if (!_isVideoPlaying || network != playing_ || kind != playDotti) return;
    // The callback is taken out before it is called, so it runs once. _isVideoPlaying is still
    // true at this point, so a play requested from inside the callback is refused.
    if (auto callback = std::exchange(onAdViewedFunction, nullptr)) callback(false);
    net(network).load(kind, childDirected_[static_cast<size_t>(network - 1)]);
    _isVideoPlaying = false;
    playing_ = 0;
    _videoEnd();
}

void VideoAdMediator::_videoStart() {
    fukki_no_ad = 1;
    auto_active_ng = 1;
    host_->closeOverlaysForVideo();
    // The overlays are closed first, then the game is suspended.
    host_->_chudan();
}

void VideoAdMediator::_videoEnd() {
    fukki_no_ad = 0;
    auto_active_ng = 0;
    // When the player left the app through the ad, this end does not resume the game. The mark is
    // cleared either way, so it affects one video end only.
    if (!videoLeftFlg) host_->_active();
    videoLeftFlg = false;
}

int64_t VideoAdMediator::nowSec() const { return rt::Runtime::current().clock().unixMs() / 1000; }

}  // namespace zelko
