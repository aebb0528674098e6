/*
 * Formats a double in two stages: to_chars supplies the shortest digits and a decimal exponent,
 * then the exponent decides where the point goes or whether exponent notation is used. NaN,
 * infinities and zero return early.
 */
#include "app/util/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace zelko {

std::string numberToText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 and so loses its sign here.
    if (v == 0) return "0";
    std::string sign = v < 0 ? "-" : "";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    size_t e = sci.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    int k = static_cast<int>(digits.size());
    // 1234.5 arrives as 1.2345e+03: digits 12345, k = 5, n = 4, so the point goes after the fourth
    // digit.
    int n = std::atoi(sci.c_str() + e + 1) + 1;  // value = 0.digits x 10^n
    if (k <= n && n <= 21) return sign + digits + std::string(n - k, '0');
    if (0 < n && n <= 21) return sign + digits.substr(0, n) + "." + digits.substr(n);
    // For 0.00012, n is -3, which puts three zeros between the point and 12.
    if (-6 < n && n <= 0) return sign + "0." + std::string(-n, '0') + digits;
    std::string exp = (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    if (k == 1) return sign + digits + exp;
    return sign + digits.substr(0, 1) + "." + digits.substr(1) + exp;
}

}  // namespace zelko
