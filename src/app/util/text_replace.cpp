/*
 * Fills a working copy of the stored template key by key, then writes the result to the field,
 * which is held by pointer and must outlive this object.
 */
#include "app/util/text_replace.h"

#include "app/util/number_text.h"
#include "platform/display/text_field.h"

namespace zelko {

TextReplace::Filler::Filler(double n) : text(numberToText(n)) {}

TextReplace::TextReplace(rt::TextField& field) : targetTextField(&field), baseText(field.htmlText()) {}

void TextReplace::replace(const std::vector<std::pair<std::string, Filler>>& arr) {
    std::string work = baseText;
    for (const auto& [key, value] : arr) {
        // find matches an empty key at position 0, which would insert the value before the text.
        if (key.empty()) continue;
        // Later keys also search values already filled in, and AA matches inside AAA, so the order
        // of the pairs matters.
        size_t at = work.find(key);
        if (at != std::string::npos) work.replace(at, key.size(), value.text);
    }
    targetTextField->setHtmlText(work);
}

}  // namespace zelko
