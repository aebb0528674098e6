#pragma once
#include <string>
#include <utility>
#include <vector>

namespace rt {
class TextField;
}

namespace zelko {

// Fills placeholder words ("AA", "AAA", "AAAA") in a text field's marked-up text. The
// template is the field's mark-up when this was made; every replace starts from it, so
// repeated calls do not accumulate.
class TextReplace {
public:
    // A value: text as it stands, or a number in the runtime's decimal text.
    struct Filler {
        Filler(std::string s) : text(std::move(s)) {}
        Filler(const char* s) : text(s) {}
        Filler(double n);
        Filler(int n) : Filler(static_cast<double>(n)) {}
        std::string text;
    };

    explicit TextReplace(rt::TextField& field);

    // For each key in turn, its first occurrence becomes the value; then the field shows it.
    void replace(const std::vector<std::pair<std::string, Filler>>& arr);

    rt::TextField* targetTextField;
    const std::string baseText;
};

}  // namespace zelko
