#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/video/video_ad_network.h"

namespace zelko::testing {

// A video network whose readiness and answers the test sets. It logs its calls as
// "<name>.start", "<name>.load <kind> <child-directed>" and "<name>.show <kind>" into a log
// the test may share between networks; the test plays the network's events with close(),
// failShow() and leaveApplication().
class ScriptedVideoNetwork final : public VideoAdNetwork {
public:
    ScriptedVideoNetwork(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    static const char* kindName(VideoKind kind) { return kind == VideoKind::Rewarded ? "rewarded" : "inter"; }

    Started start(const NetworkSettings& s) override {
        log_.push_back(name_ + ".start");
        settings = s;
        if (failStart) throw std::runtime_error(name_ + " refuses to start");
        return made.value_or(Started{!s.key.empty(), !s.key_inter.empty()});
    }
    void load(VideoKind kind, bool childDirected) override {
        log_.push_back(name_ + ".load " + kindName(kind) + (childDirected ? " child" : " adult"));
    }
    bool isReady(VideoKind kind) const override { return ready[static_cast<size_t>(kind)]; }
    bool show(VideoKind kind) override {
        log_.push_back(name_ + ".show " + kindName(kind));
        if (declineShow) return false;
        showing = true;
        return true;
    }

    // The network's events, as they arrive later on the app's thread.
    void close(VideoKind kind = VideoKind::Interstitial) {
        showing = false;
        if (onClosed) onClosed(kind);
    }
    void failShow(VideoKind kind = VideoKind::Interstitial) {
        showing = false;
        if (onShowFailed) onShowFailed(kind);
    }
    void leaveApplication() {
        if (onLeftApplication) onLeftApplication();
    }

    void setReady(VideoKind kind, bool r) { ready[static_cast<size_t>(kind)] = r; }

    // Script: start() throws; the kinds start() reports (by default those with a key); the
    // readiness per kind (rewarded, interstitial); show() declines.
    bool failStart = false;
    std::optional<Started> made;
    std::array<bool, 2> ready{};
    bool declineShow = false;

    NetworkSettings settings;
    bool showing = false;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

}  // namespace zelko::testing
