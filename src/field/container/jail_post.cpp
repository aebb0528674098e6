#include "field/container/jail_post.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace zelko {

namespace {

// The step of clockwise quarter turn k, indexed by k mod 4.
constexpr std::array<CellPoint, 4> kClockwiseSteps{{{-3, 3}, {-3, -3}, {3, -3}, {3, 3}}};

// Quarter turns in 0..3; four turns bring the post home, so anticlockwise turns are counted
// as the clockwise ones that end at the same place.
int32_t quarterTurns(double rotation) {
    if (!std::isfinite(rotation)) return 0;
    const double turns = std::round(std::round(rotation) / 90);
    const auto q = static_cast<int32_t>(std::fmod(turns, 4));
    return (q + 4) % 4;
}

}  // namespace

JailPost jailPost(CellPoint jail, double rotation) {
    CellPoint post{jail.x + 2, jail.y + 5};
    const int32_t q = quarterTurns(rotation);
    for (int32_t k = 1; k <= q; ++k) {
        const CellPoint step = kClockwiseSteps[static_cast<size_t>(k % 4)];
        post.x += step.x;
        post.y += step.y;
    }
    const int32_t middle = jail.x + 2;
    const CellPoint direction = post.x == middle ? CellPoint{0, -1} : post.x < middle ? CellPoint{-1, 0} : CellPoint{1, 0};
    return {post, direction};
}

}  // namespace zelko
