// The strict reader of URL-encoded replies on any text: what it accepts, encoded again pair by
// pair, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/net/url_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto vars = rt::parseUrlVariables(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!vars) return 0;
    std::string text;
    for (const auto& [name, value] : *vars) text += (text.empty() ? "" : "&") + rt::urlEncode(name) + "=" + rt::urlEncode(value);
    if (rt::parseUrlVariables(text) != vars) std::abort();
    return 0;
}
