#pragma once
#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;  // extra space between lines
    bool operator==(const TextFormat&) const = default;
};

// One stretch of text in one format; a run with lineBreak set ends its line.
struct TextRun {
    std::string text;  // UTF-8
    TextFormat format;
    bool lineBreak = false;
};

}  // namespace rt
