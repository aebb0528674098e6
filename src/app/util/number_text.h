#pragma once
#include <string>

namespace zelko {

// A number as the runtime prints it: the shortest digits that read back as the same number,
// no thousands separators, whole numbers without a point, plain notation from 1e-6 up to
// 1e21 and exponent notation ("1.5e+21", "1e-7") beyond; "NaN", "Infinity", "-Infinity".
std::string numberToText(double v);

}  // namespace zelko
