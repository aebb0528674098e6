/*
 * Opens one font file at many pixel sizes and caches the handles by size and boldness. The set
 * owns every handle: a pointer from font() holds only until a later call empties the full cache,
 * so callers should ask again instead of keeping it.
 */
#include "platform/sdl/font_set.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt::sdl {
namespace {
// Fonts kept open at once; sizes change while text is scaled, so old ones are let go.
constexpr size_t kMaxOpen = 48;
}  // namespace

FontSet::FontSet(FontFile file) : file_(std::move(file)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    TTF_Font* probe = TTF_OpenFontIndex(file_.path.c_str(), 16, file_.index);
    if (!probe) {
        // The message is copied before TTF_Quit, which must run here because a throwing
        // constructor gets no destructor call.
        std::string why = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot open font " + file_.path + ": " + why);
    }
    fonts_[{16, false}] = probe;
}

FontSet::~FontSet() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

std::shared_ptr<FontSet> FontSet::japanese() {
    static std::shared_ptr<FontSet> shared;
    // If the lookup throws, shared stays empty and the next call tries again.
    if (!shared) shared = std::make_shared<FontSet>(findJapaneseFont());
    return shared;
}

int FontSet::pixelSize(double size) {
    // Written as a negation so that NaN also gives 1; 0.4 gives 1 and 12.5 gives 13.
    if (!(size >= 1)) return 1;
    return static_cast<int>(std::lround(std::min(size, static_cast<double>(kMaxPixelSize))));
}

TTF_Font* FontSet::font(int pixelSize, bool bold) {
    // Clamping before the key is built lets all oversized requests share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // With 48 open, a request for a new size closes them all and starts over.
    if (fonts_.size() >= kMaxOpen) {
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.index);
    if (!f) throw std::runtime_error("cannot open font " + file_.path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    // The style belongs to the handle, hence separate handles for bold and regular.
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

}  // namespace rt::sdl
