/*
 * Builds a table of easing curves once, on the first lookup, and returns them by name. A kind is
 * written as its In form, and its Out and InOut forms are derived by mirroring and halving. Bounce
 * goes the other way: its In form comes from bounceOut().
 */
#include "platform/time/easing.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "platform/base/game_error.h"

namespace rt {
namespace {

constexpr double pi = std::numbers::pi;

double bounceOut(double t) {
    // Four parabolas of equal width factor; each shift of t centres an arc on its low point, and
    // the added constant is that point's height. The first arc reaches 7.5625 / 2.75² = 1 where
    // the second begins.
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// Builds Out and InOut from an In curve.
Easing outOf(Easing in) {
    // Turns the curve half a turn about its middle: for quad, t = 0.25 gives 1 - 0.75² = 0.4375.
    return [in](double t) { return 1 - in(1 - t); };
}
Easing inOutOf(Easing in) {
    return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

const std::map<std::string, Easing, std::less<>>& table() {
    static const std::map<std::string, Easing, std::less<>> names = [] {
        std::map<std::string, Easing, std::less<>> m;
        std::map<std::string, Easing> ins = {
            {"quad", [](double t) { return t * t; }},
            {"cubic", [](double t) { return t * t * t; }},
            {"quart", [](double t) { return t * t * t * t; }},
            {"quint", [](double t) { return t * t * t * t * t; }},
            {"sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
            {"expo", [](double t) { return t == 0 ? 0.0 : std::pow(2, 10 * (t - 1)); }},
            {"circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
            {"back", [](double t) { return t * t * (2.70158 * t - 1.70158); }},
            {"elastic",
             [](double t) {
                 // At t = 0 the formula gives about -0.0005, so the ends are returned as they are.
                 if (t == 0 || t == 1) return t;
                 const double p = 0.3, s = p / 4;
                 double u = t - 1;
                 return -(std::pow(2, 10 * u) * std::sin((u - s) * (2 * pi) / p));
             }},
            {"bounce", [](double t) { return 1 - bounceOut(1 - t); }},
        };
        m["linear"] = [](double t) { return t; };
        for (auto& [name, in] : ins) {
            m[name + "In"] = in;
            // Deriving this from the In form would only mirror bounceOut() twice.
            m[name + "Out"] = name == "bounce" ? Easing(bounceOut) : outOf(in);
            m[name + "InOut"] = inOutOf(in);
        }
        return m;
    }();
    return names;
}

}  // namespace

Easing easingByName(std::string_view name) {
    auto it = table().find(name);
    if (it == table().end()) throw GameError("unknown easing: " + std::string(name));
    return it->second;
}

}  // namespace rt
