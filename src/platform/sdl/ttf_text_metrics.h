#pragma once
#include <memory>

#include "platform/display/text_metrics.h"
#include "platform/sdl/font_set.h"

namespace rt::sdl {

// Text layout measured with the font the renderer draws with, at the whole pixel size the
// format's size rounds to.
class TtfTextMetrics final : public TextMetrics {
public:
    explicit TtfTextMetrics(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}
    double width(std::string_view utf8, const TextFormat& f) const override;
    double lineHeight(const TextFormat& f) const override;
    double ascent(const TextFormat& f) const override;

    // Installs the metrics of the process's Japanese font for every text field laid out from now on.
    static void installJapanese();

private:
    std::shared_ptr<FontSet> fonts_;
};

}  // namespace rt::sdl
