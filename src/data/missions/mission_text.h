#pragma once
#include <string>
#include <string_view>

namespace zelko {

// The text with the first occurrence of `word` replaced by `by`; unchanged without one.
inline std::string replaceFirst(std::string text, std::string_view word, std::string_view by) {
    auto at = text.find(word);
    if (at != std::string::npos) text.replace(at, word.size(), by);
    return text;
}

}  // namespace zelko
