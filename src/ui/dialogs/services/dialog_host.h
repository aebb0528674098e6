#pragma once

namespace zelko {

class ThreadCapture;

// What the manual, the help card and the settings dialog ask of the game scene: the holder
// they hand back to, whether its night part runs, and its one pause.
class DialogHost {
public:
    virtual ThreadCapture& popupHolder() = 0;
    virtual bool isNight() const = 0;
    virtual bool isPause() const = 0;
    virtual void pauseON() = 0;
    virtual void pauseOFF() = 0;

protected:
    ~DialogHost() = default;
};

}  // namespace zelko
