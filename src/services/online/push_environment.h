#pragma once
#include <string>
#include <string_view>

namespace zelko {

// The push environment named by the application descriptor: "production", "development", or
// "" when it names neither. White space is dropped first, then one commented-out entry of each
// word, so a commented production entry does not count.
std::string pushEnvironment(std::string_view descriptor);

}  // namespace zelko
