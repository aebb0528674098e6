#include "platform/display/line_breaking.h"

#include <algorithm>
#include <iterator>

namespace rt {
namespace {

// Sorted, for binary search.
constexpr char32_t kNoStart[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}', U'¢', U'°', U'»',
    U'‐', U'–', U'’', U'”', U'‰', U'′', U'″', U'‼', U'⁇', U'⁈', U'⁉', U'℃',
    U'、', U'。', U'〃', U'々', U'〉', U'》', U'」', U'』', U'】', U'〕', U'〗', U'〙', U'〜', U'〟',
    U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ゕ', U'ゖ', U'゛', U'゜', U'ゝ', U'ゞ',
    U'゠', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ', U'・', U'ー', U'ヽ',
    U'ヾ', U'！', U'％', U'）', U'，', U'．', U'：', U'；', U'？', U'］', U'｝', U'～', U'｠', U'｡', U'｣', U'､',
    U'･', U'ｧ', U'ｨ', U'ｩ', U'ｪ', U'ｫ', U'ｬ', U'ｭ', U'ｮ', U'ｯ', U'ｰ', U'ﾞ', U'ﾟ', U'￠',
};

constexpr char32_t kNoEnd[] = {
    U'(', U'[', U'{', U'«', U'‘', U'“', U'〈', U'《', U'「', U'『', U'【', U'〔', U'〖', U'〘', U'〝',
    U'＄', U'（', U'［', U'｛', U'｟', U'｢', U'￡', U'￥',
};

template <size_t N>
bool among(const char32_t (&set)[N], char32_t c) {
    return std::binary_search(std::begin(set), std::end(set), c);
}

bool noStart(char32_t c) { return among(kNoStart, c) || (c >= 0x31F0 && c <= 0x31FF); }  // small katakana ㇰ..ㇿ

bool noEnd(char32_t c) { return among(kNoEnd, c); }

// Characters that lines may break around: the scripts and forms written without spaces.
bool ideographic(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)       // hangul jamo
           || (c >= 0x2190 && c <= 0x2BFF)    // arrows, shapes and symbols (→ ○ ★ ♪)
           || (c >= 0x2E80 && c <= 0xA4CF)    // CJK punctuation, kana, kanji, yi
           || (c >= 0xAC00 && c <= 0xD7A3)    // hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width and half-width forms
           || (c >= 0x1F000 && c <= 0x1FAFF)  // emoji
           || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || noStart(after) || noEnd(before)) return false;
    return before == U' ' || ideographic(before) || ideographic(after);
}

}  // namespace rt
