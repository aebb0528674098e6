#pragma once
#include <cstdint>

namespace zelko {

class ResultData;
class ThreadCapture;

// What the day's result asks of the game scene: the holder it hands back to, the day's record
// and the end of the result; and, passed on by the scene, the entry object's ad pacing.
class ResultHost {
public:
    virtual ThreadCapture& popupHolder() = 0;
    virtual const ResultData& getResultData() const = 0;
    // From now until night the mission check uses its after-result rules.
    virtual void notify_endResult() = 0;

    // Web ads are ready: the result ends through the save overlay.
    virtual bool sinsaCheck() const = 0;
    // A paced video interstitial; it may decline.
    virtual void interLoadPlay() = 0;
    // The save overlay (3 after the result); when it closes, or at once when it cannot
    // open, the scene calls `close_interAd` of the result.
    virtual void houchiPopStart(int32_t kind) = 0;

protected:
    ~ResultHost() = default;
};

}  // namespace zelko
