#pragma once
#include <string>

namespace rt::sdl {

// A font file and the face inside it (collections hold several).
struct FontFile {
    std::string path;
    int index = 0;
};

// The game's Japanese font through fontconfig: IPAGothic, else the best font that covers
// Japanese kana and kanji. Throws std::runtime_error when no installed font covers Japanese.
FontFile findJapaneseFont();

}  // namespace rt::sdl
