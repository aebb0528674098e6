#pragma once
#include <cstdint>

namespace zelko {

// The frame-rate measure of the loading gate: frames are counted in windows; once
// fps / 2 * 0.7 frames have arrived, a window of 500 ms or less is healthy and a longer one is
// slow. The sixth slow window in a row asks for low display quality and starts the count again.
class LoadingGate {
public:
    enum class Verdict { Counting, Healthy, Slow, SixthSlow };

    int32_t fps = 24;          // the runtime's frame rate read at the switch
    int32_t fpsCnt = 0;        // frames in the current window
    int64_t fpsCheckTime = 0;  // runtime milliseconds at the window's start
    int32_t fpsRetryCnt = 0;   // slow windows in a row, kept across switches

    void startWindow(int64_t nowMs) {
        fpsCheckTime = nowMs;
        fpsCnt = 0;
    }

    // Counts one frame. A healthy verdict leaves the window as it is (a scene not ready is
    // asked again next frame); a slow one has started a new window.
    Verdict count(int64_t nowMs) {
        ++fpsCnt;
        if (fpsCnt < fps / 2.0 * 0.7) return Verdict::Counting;
        if (nowMs - fpsCheckTime <= 500) {
            fpsRetryCnt = 0;
            return Verdict::Healthy;
        }
        startWindow(nowMs);
        if (++fpsRetryCnt > 5) {
            fpsRetryCnt = 0;
            return Verdict::SixthSlow;
        }
        return Verdict::Slow;
    }
};

}  // namespace zelko
