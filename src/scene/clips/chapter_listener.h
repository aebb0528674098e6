#pragma once

namespace zelko {

// The scene's operations that the chapter clips call from their last scripted frame.
class ChapterListener {
public:
    virtual ~ChapterListener() = default;
    // The standby intro ended (it has hidden itself).
    virtual void standbyStartMC_end() = 0;
    // The day-start clip ended (it has hidden itself).
    virtual void startMC_end() = 0;
    // The day-end clip ended (it has hidden itself).
    virtual void endMC_fin() = 0;
    // The arrival clips reached their end; the scene stops and hides them.
    virtual void comingMissionEnd() = 0;
    virtual void youbouArriveEnd() = 0;
};

}  // namespace zelko
