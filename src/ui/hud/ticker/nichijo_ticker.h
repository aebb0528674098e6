#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/hud/services/nichijo_mc.h"

namespace rt {
class TextField;
}

namespace zelko {

// The notice ticker: a one-line strip that comes in (from "startFrame"), repeats its loop part
// (from "loopFrame", 13 frames, checked on frame 28) as long as the notice lasts and goes out
// (from "endFrame", hidden on frame 38). Its art is the editor clip "NichijoMC", held as the
// child "art"; the loop and end labels are read by their place in the clip's label list.
class NichijoTicker final : public NichijoMC {
public:
    static constexpr int32_t ONE_LOOP_FRAME = 13;
    static constexpr int32_t kLoopCheckFrame = 28;
    static constexpr int32_t kFinishFrame = 38;

    // Hidden and stopped.
    NichijoTicker();

    void _init(Main&) override { _init(); }
    void _init();
    // Kept and written at once, also while a notice shows.
    void setNaiyou(const std::string& str) override;
    // From 1 frame up, the repeats to make are ceil(frames / 13); below 1 the notice stands
    // until closed and the counters stay as they are.
    void setTime(int32_t viewFrame) override;
    void _start() override;
    // From the loop part: out at once. Before it: at the next loop check. Else nothing.
    void _end() override;
    void loop_checker();
    void _remove() override {}

    rt::Clip& art() const { return *art_; }
    const std::string& naiyou() const { return naiyou_; }
    bool started() const { return startFlg; }
    int32_t loopCount() const { return loopCnt; }
    int32_t loopMax() const { return loopMax_; }
    int32_t loopFrame() const;
    int32_t endFrame() const;

private:
    void finish();

    std::shared_ptr<rt::Clip> art_;
    rt::TextField& naiyouText_;
    std::string naiyou_;
    bool startFlg = false;
    int32_t viewFrame_ = 0;
    int32_t loopCnt = 0;
    int32_t loopMax_ = 0;
    bool endYoyaku = false;
};

}  // namespace zelko
