#pragma once

namespace rt {

// Whether wrapped text may break a line between two neighbouring code points, by the usual
// Japanese rules:
// - a line may break before or after an ideographic character (kana, kanji, hangul, full-width
//   forms and the symbols set among them), and after a space;
// - it never breaks between two other characters, so a Latin word, a number or "1,000" stays
//   whole;
// - closing brackets and punctuation, small kana, the prolonged-sound and iteration marks never
//   start a line, and opening brackets and quotes never end one;
// - spaces stay with what precedes them.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace rt
