#pragma once
#include <map>
#include <memory>
#include <utility>

#include "platform/sdl/font_lookup.h"

typedef struct _TTF_Font TTF_Font;

namespace rt::sdl {

// One font file opened at the pixel sizes and weights asked for. Sizes are whole pixels
// (a text format's size is its em in stage points); bold is the font's emboldened style.
class FontSet {
public:
    static constexpr int kMaxPixelSize = 512;

    // Opens the file; throws std::runtime_error naming the file when it cannot be read.
    explicit FontSet(FontFile file);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The process's Japanese font (findJapaneseFont), opened on first use and shared.
    static std::shared_ptr<FontSet> japanese();

    // The whole pixel size a size in points is drawn at: rounded, within 1..kMaxPixelSize.
    static int pixelSize(double size);
    // The face at that pixel size and weight, opened on first use; never null.
    TTF_Font* font(int pixelSize, bool bold);
    const FontFile& file() const { return file_; }

private:
    FontFile file_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace rt::sdl
