/*
 * Parses share texts strictly, so a partly numeric text counts as no number rather than as its
 * leading digits.
 */
#include "services/video/share_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/util/my_util.h"
#include "platform/base/int32.h"

namespace zelko {

std::optional<double> shareNumber(std::string_view text) {
    const std::string t = MyUtil::trim(text);
    if (t.empty()) return 0.0;
    errno = 0;
    char* end = nullptr;
    const double n = std::strtod(t.c_str(), &end);
    // The whole text must be consumed: "50%" stops at the percent sign and gives nullopt. errno,
    // cleared above, reports a range error.
    if (errno != 0 || end != t.c_str() + t.size() || !std::isfinite(n)) return std::nullopt;
    return n;
}

int32_t shareFromText(std::string_view text) { return rt::toInt32(shareNumber(text).value_or(0)); }

}  // namespace zelko
