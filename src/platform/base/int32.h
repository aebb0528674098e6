#pragma once
#include <cmath>
#include <cstdint>

namespace rt {

// A number stored as a 32-bit integer: the fraction is cut, NaN and infinities become 0,
// and values outside the range wrap as the runtime's int conversion does.
inline int32_t toInt32(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<uint32_t>(m);
    return static_cast<int32_t>(u);
}

}  // namespace rt
