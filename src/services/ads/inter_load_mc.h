#pragma once

namespace rt {
class Clip;
}

namespace zelko {

// The interstitial transition clip: comes in over frames 2 to 10, is held at 11, asks for an
// interstitial again at 27 and removes itself at 36.
class InterLoadMC {
public:
    virtual ~InterLoadMC() = default;
    virtual rt::Clip& view() = 0;
};

}  // namespace zelko
