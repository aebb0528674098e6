#pragma once

namespace zelko {

class RectangleAd;
class ThreadCapture;

// What a dialog with the rectangle ad asks of the game scene: the holder it hands back to, and
// the entry object's rectangle slot, passed on by the scene.
class AdDialogHost {
public:
    virtual ThreadCapture& popupHolder() = 0;
    virtual RectangleAd& rectangleAd() = 0;

protected:
    ~AdDialogHost() = default;
};

}  // namespace zelko
