#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace zelko {

// A share as the server writes it, read as a number: spaces, CR and LF around it are allowed
// and an empty text is 0; nullopt for a text that is no finite number.
std::optional<double> shareNumber(std::string_view text);

// The integer part of the share; a text that is no number gives 0.
int32_t shareFromText(std::string_view text);

}  // namespace zelko
