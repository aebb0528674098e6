#include <gtest/gtest.h>

#include "platform/base/game_error.h"
#include "platform/display/text_field.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/scenario/scenario.h"

namespace {

TEST(Scenario, ParseErrorsNameTheFileAndLine) {
    struct Case {
        std::string text;
        std::string expect;
    };
    const std::vector<Case> cases = {
        {"frames 1\nfly away\n", "s.txt:2: unknown command \"fly\""},
        {"# comment\n\ntapat 10\n", "s.txt:3: tapat takes 2 arguments"},
        {"wait\n", "s.txt:1: wait takes 1 arguments"},
        // Counts and times are refused unless they are numbers in range.
        {"wait nan\n", "s.txt:1: wait: \"nan\" is not a time from 0 to 86400000 ms"},
        {"wait -1\n", "s.txt:1: wait: \"-1\" is not a time from 0 to 86400000 ms"},
        {"frames 1e10\n", "s.txt:1: frames: \"1e10\" is not a whole number from 0 to 2073600"},
        {"frames 1.5\n", "s.txt:1: frames: \"1.5\" is not a whole number from 0 to 2073600"},
        {"hold a.b inf\n", "s.txt:1: hold: \"inf\" is not a time from 0 to 86400000 ms"},
        {"until-visible a.b nan\n", "s.txt:1: until-visible: \"nan\" is not a whole number from 0 to 2073600"},
        {"expect-frame a.b 4e9\n", "s.txt:1: expect-frame: \"4e9\" is not a whole number from 0 to 2073600"},
        {"tapat 10 infinity\n", "s.txt:1: tapat: \"infinity\" is not a finite coordinate"},
        {"press x 1\n", "s.txt:1: press: \"x\" is not a number"},
    };
    for (const auto& c : cases) {
        try {
            rt::parseScenario(c.text, "s.txt");
            ADD_FAILURE() << c.text;
        } catch (const rt::GameError& e) {
            EXPECT_EQ(std::string(e.what()), c.expect);
        }
    }
    auto steps = rt::parseScenario("expect-text a.b  two words # kept\nframes 2 # comment\n", "s.txt");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].rest, " two words # kept");
    EXPECT_EQ(steps[1].args, std::vector<std::string>{"2"});
}

TEST(Scenario, RunsStepsAndReportsEachFailedExpectation) {
    rt::HeadlessRuntime r;
    auto t = std::make_shared<rt::TextField>();
    t->name = "label";
    t->setText("こんにちは");
    r.stage().addChild(t);
    int clicks = 0;
    auto sub = t->listen(rt::kClick, [&](rt::Event&) { t->setText("押した"); ++clicks; });
    auto steps = rt::parseScenario(
        "expect-text label こんにちは\n"
        "tap label\n"
        "expect-text label 違う\n"
        "expect-hidden label\n"
        "frames 3\n"
        "tap nowhere\n"
        "frames 1\n",
        "s.txt");
    rt::ScenarioRunner runner(r);
    auto failures = runner.run(steps, "s.txt");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(r.frameCount(), 3);  // the run stopped at the impossible tap
    EXPECT_EQ(failures, (std::vector<std::string>{"s.txt:3: label reads \"押した\", not \"違う\"",
                                                  "s.txt:4: label is shown", "s.txt:6: tap: no shown node nowhere"}));
}

// The waits run frames until their node changes, and fail after their bound.
TEST(Scenario, WaitsUntilANodeHidesOrReadsAText) {
    rt::HeadlessRuntime r;
    auto t = std::make_shared<rt::TextField>();
    t->name = "label";
    r.stage().addChild(t);
    auto sub = r.frames().listen(rt::kEnterFrame, [&](rt::Event&) {
        if (r.frameCount() == 5) t->setText("五 frames");
        if (r.frameCount() == 9) t->visible = false;
    });
    auto steps = rt::parseScenario(
        "until-text label 五 frames\n"
        "until-hidden label\n"
        "until-hidden label 3\n"
        "until-text label never\n",
        "s.txt");
    rt::ScenarioRunner runner(r);
    auto failures = runner.run(steps, "s.txt");
    EXPECT_EQ(failures, (std::vector<std::string>{"s.txt:4: label did not read \"never\" within 2400 frames"}));
    EXPECT_EQ(r.frameCount(), 9 + 2400);

    t->visible = true;
    auto stuck = rt::parseScenario("until-hidden label 3\n", "s.txt");
    EXPECT_EQ(runner.run(stuck, "s.txt"), (std::vector<std::string>{"s.txt:1: label was still shown after 3 frames"}));
}

}  // namespace
