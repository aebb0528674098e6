#pragma once
#include <cstdint>

#include "people/chicken/cock_host.h"

namespace zelko::testing {

// The entry object as the chicken sees it: a tap test that answers as set, counted sounds and
// a settable suspend flag.
struct FakeCockHost : CockHost {
    bool isTap(const rt::TouchEvent&) const override { return tapPasses; }
    void cockSE() override { ++sounds; }
    int32_t chudanFlg() const override { return suspended; }

    bool tapPasses = true;
    int sounds = 0;
    int32_t suspended = 0;
};

}  // namespace zelko::testing
