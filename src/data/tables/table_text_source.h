#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace zelko {

// Where `Tables` reads the text of a named table block.
using TableTextSource = std::function<std::string(std::string_view name)>;

// The text blocks of the asset library (texts/<name>.txt under the asset root).
TableTextSource assetTableSource();

}  // namespace zelko
