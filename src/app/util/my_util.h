#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/runtime/runtime.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

// The game's shared static helpers.
class MyUtil {
public:
    using Grid = std::vector<std::vector<int32_t>>;

    // A random integer from nMin to nMax, both included: floor(r * (nMax - nMin + 1)) + nMin.
    static int32_t xGetRandom(int32_t nMin, int32_t nMax);

    // The same elements in a uniformly random order; the argument is left as it is.
    template <class T>
    static std::vector<T> shuffle(const std::vector<T>& list) {
        std::vector<T> copy = list, result;
        result.reserve(list.size());
        while (!copy.empty()) {
            auto index = static_cast<size_t>(rt::Runtime::current().random().next() * static_cast<double>(copy.size()));
            result.push_back(std::move(copy[index]));
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return result;
    }

    // The number's text with a comma before every group of three digits counted from the
    // right of each run of digits.
    static std::string split3degitNumber(double n);

    // Opens the address in the system browser; every failure is ignored.
    static void webOpen(const std::string& url);

    // Without leading and trailing spaces, line feeds and carriage returns (tabs stay).
    static std::string trim(std::string_view s);

    // True exactly when the user-interface language code is "ja".
    static bool checkJP();

    // The object's position plus those of its ancestors up to the first that is not a clip.
    static rt::Point localToStage(const rt::DisplayObject& clip);

    static double _absXY(rt::Point p, rt::Point q);
    // |a - b| with the fraction cut.
    static int32_t _abs2pt(double a, double b);

    // The turns take a rectangular grid and raise a GameError for a ragged one.
    // A quarter turn clockwise: result[i][j] = input[R - 1 - j][i].
    static Grid around2dArray(const Grid& grid);
    // A quarter turn anticlockwise: result[i][j] = input[j][C - 1 - i].
    static Grid around2dArrayReverse(const Grid& grid);
};

}  // namespace zelko
