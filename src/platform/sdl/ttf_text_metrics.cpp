/*
 * Measures text by asking SDL_ttf about the font that fonts_ gives for the format's rounded pixel
 * size and boldness.
 */
#include "platform/sdl/ttf_text_metrics.h"

#include <SDL_ttf.h>

#include <string>

namespace rt::sdl {

double TtfTextMetrics::width(std::string_view utf8, const TextFormat& f) const {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    // A view need not end in a null, hence the copy; a failed measurement falls back to the base
    // class.
    if (TTF_SizeUTF8(fonts_->font(FontSet::pixelSize(f.size), f.bold), std::string(utf8).c_str(), &w, &h) != 0)
        return TextMetrics::width(utf8, f);
    return w;
}

double TtfTextMetrics::lineHeight(const TextFormat& f) const {
    return TTF_FontHeight(fonts_->font(FontSet::pixelSize(f.size), f.bold)) + f.leading;
}

double TtfTextMetrics::ascent(const TextFormat& f) const {
    return TTF_FontAscent(fonts_->font(FontSet::pixelSize(f.size), f.bold));
}

void TtfTextMetrics::installJapanese() { TextMetrics::install(std::make_shared<TtfTextMetrics>(FontSet::japanese())); }

}  // namespace rt::sdl
