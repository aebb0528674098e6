#pragma once
#include <functional>
#include <string_view>

namespace rt {

// Plain-text debug output. Lines go to stderr unless a sink is installed (tests capture them).
void trace(std::string_view line);
using TraceSink = std::function<void(std::string_view)>;
// Installs a sink and returns the previous one; an empty sink restores stderr.
TraceSink setTraceSink(TraceSink sink);

}  // namespace rt
