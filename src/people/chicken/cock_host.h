#pragma once
#include <cstdint>

namespace rt {
class TouchEvent;
}  // namespace rt

namespace zelko {

// What the chicken needs of the entry object: its tap test, the chicken's sound and whether
// the app is suspended.
class CockHost {
public:
    virtual ~CockHost() = default;

    // A release close enough, in place and time, to the last press.
    virtual bool isTap(const rt::TouchEvent& release) const = 0;
    // Plays the effect "cockSound".
    virtual void cockSE() = 0;
    // 1 while the app is suspended.
    virtual int32_t chudanFlg() const = 0;
};

}  // namespace zelko
