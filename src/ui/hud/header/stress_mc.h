#pragma once
#include <cstdint>

namespace rt {
class Clip;
class TextField;
}  // namespace rt

namespace zelko {

// The top bar's stress box: the riot percentage in `per_txt` and the stress base in
// `fumanMC.in_txt`. The box takes taps as one control.
class StressMC {
public:
    // The highest riot percentage shown; the scene's day status clamps with it too.
    static constexpr int32_t stress_limit = 999;

    explicit StressMC(rt::Clip& art);

    // Shows min(v, 999) followed by "%".
    void setStress(int32_t v);
    int32_t stress() const { return stress_; }

    rt::Clip& art() const { return art_; }
    rt::TextField& fumanText() const { return fumanText_; }

private:
    rt::Clip& art_;
    rt::TextField& perText_;
    rt::TextField& fumanText_;
    int32_t stress_ = 0;
};

}  // namespace zelko
