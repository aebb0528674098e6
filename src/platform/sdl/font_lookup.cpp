/*
 * Picks an installed font file through fontconfig in two passes: the best match first, then the
 * whole list sorted by preference. Each candidate goes through fileOf, which accepts it only if
 * its character set really holds the sample characters, because fontconfig returns its closest
 * font even when that lacks the language asked for.
 */
#include "platform/sdl/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace rt::sdl {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Hiragana "a" and the kanji of "kanji": a face that has both can show the game's texts.
bool coversJapanese(FcPattern* font) {
    // The set still belongs to the pattern, so it is not destroyed here.
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch) return false;
    return FcCharSetHasChar(cs, 0x3042) && FcCharSetHasChar(cs, 0x6F22);
}

std::optional<FontFile> fileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !coversJapanese(font)) return std::nullopt;
    int index = 0;
    // The index stays 0 when the pattern names none. The path points into the pattern and is
    // copied into FontFile, which may therefore outlive it.
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontFile findJapaneseFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw std::runtime_error("fontconfig could not load its configuration");
    // Declared before the patterns, so the configuration is destroyed after them.
    std::unique_ptr<FcConfig, void (*)(FcConfig*)> holder(config, FcConfigDestroy);

    Pattern want(FcPatternCreate());
    FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("IPAGothic"));
    FcPatternAddString(want.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    // Matching and sorting expect a pattern that has been through both substitutions.
    FcConfigSubstitute(config, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());

    FcResult result;
    if (Pattern best{FcFontMatch(config, want.get(), &result)}) {
        if (auto f = fileOf(best.get())) return *f;
    }
    // The closest match lacks Japanese: take the first font in preference order that has it.
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(config, want.get(), FcFalse, nullptr, &result));
    // A failed sort leaves sorted null, which skips the loop and ends in the throw.
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        // This makes a new pattern that the caller owns; Pattern frees it on each round.
        Pattern font(FcFontRenderPrepare(config, want.get(), sorted->fonts[i]));
        if (!font) continue;
        if (auto f = fileOf(font.get())) return *f;
    }
    throw std::runtime_error("no font with Japanese coverage found through fontconfig (install fonts-ipafont-gothic)");
}

}  // namespace rt::sdl
