#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/text_format.h"

namespace rt {

// Parses the mark-up of text fields: <font color="#RRGGBB" size="N">, <b>, <br>, <p> (a line
// break at its end), the entities &lt; &gt; &amp; &quot; &apos; and &#N;, and line breaks in the
// text itself. Unknown tags are dropped; an unclosed tag ends at the end of the text.
std::vector<TextRun> parseMarkup(std::string_view markup, const TextFormat& base);
// The plain text of runs: line breaks as "\r".
std::string plainText(const std::vector<TextRun>& runs);
// Escapes plain text so that it reads back unchanged as mark-up.
std::string escapeMarkup(std::string_view plain);

}  // namespace rt
