#pragma once

namespace rt {
class DisplayObject;
}

namespace zelko {

// The rectangle ad slot that a dialog carries (the entry object's 300 by 250 slot) as the
// dialog drives it, with the entry object's answer whether web ads are ready.
class RectangleAd {
public:
    virtual void _reload() = 0;
    // Lays the slot at a stage rectangle; loads nothing.
    virtual void _set_location(double x, double y, double width, double height) = 0;
    virtual void _start() = 0;
    virtual void _stop() = 0;
    // Web ads are ready (`sinsaCheck` of the entry object).
    virtual bool sinsaCheck() const = 0;

protected:
    ~RectangleAd() = default;
};

// With web ads ready, starts the slot and shows the frame around it; otherwise hides the
// frame. True when web ads are ready.
bool openRectangleBox(RectangleAd& ad, rt::DisplayObject& frame);

}  // namespace zelko
