#pragma once
#include <string>

namespace zelko {

// The second collection of static helpers.
class Utility {
public:
    // "<font color='" + color + "'>" + message + "</font>"
    static std::string getColorHtmlText(const std::string& message, const std::string& color) {
        return "<font color='" + color + "'>" + message + "</font>";
    }
};

}  // namespace zelko
