/*
 * Checks two rules of video pacing: turning a share text into a whole number, and deciding from
 * elapsed seconds and a display count whether an interstitial is due.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/video/inter_timing.h"
#include "services/video/share_text.h"

namespace zelko {
namespace {

// Surrounding white space is dropped and the fraction cut towards zero, so -2.5 gives -2; text
// after the number, as in 30%, makes the whole 0.
TEST(ShareText, IntegerPartOfTheNumberElseZero) {
    struct Case {
        const char* text;
        int32_t share;
    };
    for (const Case& c : std::vector<Case>{{"50", 50}, {"", 0}, {" 30\r\n", 30}, {"12.9", 12}, {"-1", -1},
                                           {"-2.5", -2}, {"abc", 0}, {"30%", 0}, {"inf", 0}, {"nan", 0}})
        EXPECT_EQ(shareFromText(c.text), c.share) << c.text;
    EXPECT_EQ(shareNumber(""), 0.0);
    EXPECT_FALSE(shareNumber("x1"));
}

// Time counts only above 120 seconds, the count from countMax on. So 120 seconds with 0/0 is due
// under "or" by the count alone, and 121 with 0/1 by the time alone.
TEST(InterTiming, AndNeedsBothOtherWordsEither) {
    struct Case {
        int64_t elapsed;
        int32_t countNow, countMax;
        const char* word;
        bool due;
    };
    const int64_t last = 1'767'225'600;
    for (const Case& c : std::vector<Case>{{121, 0, 0, "and", true},
                                           {120, 0, 0, "and", false},
                                           {0, 0, 0, "and", false},
                                           {500, 0, 1, "and", false},
                                           {120, 0, 0, "or", true},
                                           {121, 0, 1, "or", true},
                                           {10, 0, 1, "or", false},
                                           {10, 2, 1, "", true},
                                           {-30, 0, 0, "and", false}}) {
        InterTimingSettings s{120, c.countMax, c.word};
        EXPECT_EQ(isInterDue(last + c.elapsed, last, c.countNow, s), c.due)
            << c.elapsed << " " << c.countNow << "/" << c.countMax << " " << c.word;
    }
}

}  // namespace
}  // namespace zelko
