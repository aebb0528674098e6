#pragma once
#include <cstdint>
#include <string>

namespace rt {
class TextField;
}

namespace zelko {

// How the detail panels write their figures.
namespace panel_text {

// After-values: better, worse; a room's own stress change: 0 or less, above 0; no change.
inline constexpr uint32_t PLUS_COLOR = 0x00FF00;
inline constexpr uint32_t MINUS_COLOR = 0xFF0000;
inline constexpr uint32_t MERIT_COLOR = 0x33FFCC;
inline constexpr uint32_t DEMERIT_COLOR = 0xFF9933;
inline constexpr uint32_t WHITE = 0xFFFFFF;

// "\" and the amount with a comma before every group of three digits.
std::string money(double amount);
// A figure as the runtime prints it, with binary noise below a millionth dropped.
std::string figure(double value);
// The template's mark-up with its first "AA" replaced by `value`, shown in `out`.
void fillTemplate(const rt::TextField& tmp, const std::string& value, rt::TextField& out);
// The text in the colour, which becomes the field's default format first.
void setColoured(rt::TextField& field, uint32_t color, const std::string& text);

}  // namespace panel_text
}  // namespace zelko
