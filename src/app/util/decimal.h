#pragma once
#include <cmath>

namespace zelko {

// A figure with its binary noise rounded off at the sixth decimal, so that values exact in
// decimal read as such: 0.29 * 100 gives 29, not 28.999999999999996.
inline double dropBinaryNoise(double v) { return std::round(v * 1e6) / 1e6; }

}  // namespace zelko
