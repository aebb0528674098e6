#pragma once

namespace rt {
class Clip;
}

namespace zelko {

// The interstitial transition clip: comes in over frames 2 to 10, is held at 11, asks for an
// interstitial again at 27 and at 36 removes itself from the entry object and clears the
// entry object's `interLoadMC`.
class InterLoadMC {
public:
    virtual ~InterLoadMC() = default;
    virtual rt::Clip& view() = 0;
};

}  // namespace zelko
