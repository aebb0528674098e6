/*
 * Estimates text sizes from the font size and holds the one shared measurer that current() returns
 * and install() replaces.
 */
#include "platform/display/text_metrics.h"


namespace rt {
namespace {
std::shared_ptr<const TextMetrics>& installed() {
    static std::shared_ptr<const TextMetrics> m = std::make_shared<TextMetrics>();
    return m;
}
}  // namespace

double TextMetrics::width(std::string_view s, const TextFormat& f) const {
    double w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        // At size 20, "aé" is 30 wide: 10 for the letter, 20 for the first byte of é, nothing for
        // its second.
        if (c < 0x80) w += f.size * 0.5;
        else if ((c & 0xC0) != 0x80) w += f.size;  // first byte of a wide character
    }
    return w;
}

double TextMetrics::lineHeight(const TextFormat& f) const { return f.size * 1.25 + f.leading; }

double TextMetrics::ascent(const TextFormat& f) const { return f.size; }

const TextMetrics& TextMetrics::current() { return *installed(); }

void TextMetrics::install(std::shared_ptr<const TextMetrics> m) {
    // Null brings the estimate back, so current() has an object to return.
    installed() = m ? std::move(m) : std::make_shared<TextMetrics>();
}

}  // namespace rt
