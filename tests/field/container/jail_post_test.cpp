/*
 * Runs jailPost over a table of rotations: quarter turns, their equivalents beyond a full turn,
 * near misses and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "field/container/jail_post.h"

namespace zelko {
namespace {

// The post of a jail at (10, 12) by the jail's rotation.
TEST(JailPost, ThePostStaysOneCellOutsideTheTurnedDoor) {
    struct Case {
        double rotation;
        CellPoint post, direction;
    };
    // Equivalent turns must agree: 270 gives what -90 gives, and 450 what 90 gives. 89.6 counts as
    // 90, and NaN as no turn.
    const Case cases[] = {
        {0, {12, 17}, {0, -1}},    {90, {9, 14}, {-1, 0}},    {180, {12, 11}, {0, -1}},
        {-180, {12, 11}, {0, -1}}, {-90, {15, 14}, {1, 0}},   {270, {15, 14}, {1, 0}},
        {-270, {9, 14}, {-1, 0}},  {360, {12, 17}, {0, -1}},  {450, {9, 14}, {-1, 0}},
        {89.6, {9, 14}, {-1, 0}},  {-90.4, {15, 14}, {1, 0}}, {NAN, {12, 17}, {0, -1}},
    };
    for (const auto& c : cases) {
        const JailPost at = jailPost({10, 12}, c.rotation);
        EXPECT_EQ(at.post, c.post) << c.rotation;
        EXPECT_EQ(at.direction, c.direction) << c.rotation;
    }
}

}  // namespace
}  // namespace zelko
