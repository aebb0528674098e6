#pragma once
#include <memory>
#include <string_view>

#include "platform/display/text_format.h"

namespace rt {

// Measures text for layout. The default is an estimate from the font size (half an em for
// ASCII, a full em otherwise); the desktop backend installs the real font's metrics.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double width(std::string_view utf8, const TextFormat& f) const;
    virtual double lineHeight(const TextFormat& f) const;
    virtual double ascent(const TextFormat& f) const;

    static const TextMetrics& current();
    static void install(std::shared_ptr<const TextMetrics> m);
};

}  // namespace rt
