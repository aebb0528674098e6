// The text-field mark-up parser on any text, and the escaping round trip: plain text escaped
// and parsed again reads as it was, with its line ends as "\r".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/display/text_markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const rt::TextFormat base;
    (void)rt::plainText(rt::parseMarkup(text, base));

    std::string expected;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        expected += text[i] == '\n' ? '\r' : text[i];
    }
    if (rt::plainText(rt::parseMarkup(rt::escapeMarkup(text), base)) != expected) std::abort();
    return 0;
}
