#pragma once

namespace rt {
class Clip;
}

namespace zelko {

// The save overlay clip: a hidden child of the entry object until it opens.
class InterAdMC {
public:
    virtual ~InterAdMC() = default;
    virtual rt::Clip& view() = 0;
    // Opens it (closing the full-screen overlays, suspending the ad slots, showing the 600 by
    // 500 slot on it); false when it was open already.
    virtual bool _start() = 0;
    virtual bool isOpen() const = 0;
    // Hides it and stops its slot, without the hand-back to the entry object that its close
    // button makes.
    virtual void closeSilently() = 0;
};

}  // namespace zelko
