#pragma once

namespace zelko {

class DialogHost;

// A dialog's hold on the scene's pause: taken only by day and when the game is not paused
// already, and released only when this dialog took it.
class DayPause {
public:
    void take(DialogHost& scene);
    void release(DialogHost& scene);
    bool held() const { return myPauseFlg; }

private:
    bool myPauseFlg = false;
};

}  // namespace zelko
