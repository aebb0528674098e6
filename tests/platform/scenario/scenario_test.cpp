/*
 * Runs scenario texts against a headless runtime and compares the list of failures, each with its
 * file and line. Parsing throws on a malformed line before anything runs; running collects failed
 * expectations and goes on, but a tap that cannot be made ends the run. The tests tell the two
 * apart by frame counts and by what the click listeners heard.
 */
#include <gtest/gtest.h>

#include "boxes.h"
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
    // An expected text is kept raw after the single space that ends the node name: the second
    // space and the "# kept" belong to it. For frames the same sign starts a comment.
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
                                                  "s.txt:4: label is shown", "s.txt:6: tap: no node nowhere"}));
}

// tap and hold land where a player's finger would: on the centre of a node the screen shows and
// nothing covers. A refused tap stops the run and reaches nothing.
TEST(Scenario, TapsOnlyWhatAPlayerCouldTap) {
    using rt::testing::box;
    rt::HeadlessRuntime r;
    std::vector<std::string> heard;
    std::vector<rt::Subscription> subs;
    auto onClick = [&](rt::DisplayObject& o) {
        // The box's returned pointer is often a temporary here; the parent keeps the node alive
        // for the captured reference.
        subs.push_back(o.listen(rt::kClick, [&heard, &o](rt::Event&) { heard.push_back(o.name); }));
        return &o;
    };
    rt::Stage& st = r.stage();
    onClick(*box(st, "half_out", 600, 100, 60, 60));  // centre (630, 130): on the stage
    // Its centre is at 620 + 30 = 650, past the 640 wide stage, though its left edge still shows.
    // The next two boxes miss at the bottom (970 of 960) and at the left (-50).
    onClick(*box(st, "right", 620, 200, 60, 60));
    onClick(*box(st, "below", 100, 940, 60, 60));
    onClick(*box(st, "left", -80, 300, 60, 60));
    auto hidden = box(st, "hidden", 0, 400, 100, 100);
    hidden->visible = false;
    onClick(*box(*hidden, "btn", 10, 10, 50, 50));
    onClick(*box(st, "shut", 200, 400, 100, 100))->visible = false;
    onClick(*box(st, "under", 300, 600, 100, 100));
    // Covers y 600 to 660, which takes in the centre of under at (350, 650). The lower 40 of under
    // stay free, but only the centre is tried, so the tap is refused.
    onClick(*box(st, "cover", 300, 600, 100, 60));
    // A holder that keeps its children from input takes the taps on them.
    auto holder = box(st, "holder", 0, 700, 200, 200);
    holder->mouseChildren = false;
    onClick(*holder);
    // A tap on face lands on the holder instead. That is accepted, as the holder is its ancestor,
    // unlike cover, which is a stranger to under.
    box(*holder, "face", 50, 50, 100, 100);

    struct Case {
        std::string step, failure, heard;
    };
    const Case cases[] = {
        {"tap half_out", "", "half_out"},
        {"hold half_out 200", "", "half_out"},
        {"tap holder.face", "", "holder"},
        {"tap right", "tap: the centre of right (650, 230) is off the stage", ""},
        {"tap below", "tap: the centre of below (130, 970) is off the stage", ""},
        {"hold left 100", "hold: the centre of left (-50, 330) is off the stage", ""},
        {"tap hidden.btn", "tap: hidden.btn is not shown (hidden is hidden)", ""},
        {"tap shut", "tap: shut is not shown", ""},
        {"tap under", "tap: a tap on the centre of under (350, 650) reaches cover instead", ""},
        {"tap cover", "", "cover"},
    };
    rt::ScenarioRunner runner(r);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        heard.clear();
        const int64_t before = r.frameCount();
        // The added frames step is a probe: it runs only if the step before it was carried out.
        const auto failures = runner.run(rt::parseScenario(c.step + "\nframes 1\n", "s.txt"), "s.txt");
        EXPECT_EQ(failures, c.failure.empty() ? std::vector<std::string>{} : std::vector<std::string>{"s.txt:1: " + c.failure});
        EXPECT_EQ(heard, c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard});
        // The count stays the same exactly when a failure is expected. A hold that works may run
        // frames of its own, so the check asks only whether the count moved.
        EXPECT_EQ(r.frameCount() == before, !c.failure.empty()) << "a refused tap ends the run";
    }
    // tapat still taps any stage point, covered or not.
    heard.clear();
    // The same point at which the tap on under was refused.
    EXPECT_TRUE(runner.run(rt::parseScenario("tapat 350 650\n", "s.txt"), "s.txt").empty());
    EXPECT_EQ(heard, std::vector<std::string>{"cover"});
}

// The waits run frames until their node changes, and fail after their bound.
TEST(Scenario, WaitsUntilANodeHidesOrReadsAText) {
    rt::HeadlessRuntime r;
    auto t = std::make_shared<rt::TextField>();
    t->name = "label";
    r.stage().addChild(t);
    auto sub = r.frames().listen(rt::kEnterFrame, [&](rt::Event&) {
        // The node changes at fixed frames, so the first wait must end at frame 5 and the second
        // at frame 9.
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
    // The third wait finds the label hidden already and takes no frame. The last one uses up the
    // default bound of 2400, which gives 9 + 2400.
    EXPECT_EQ(r.frameCount(), 9 + 2400);

    t->visible = true;
    // The frame count is long past 9, so the listener does not hide the label again and the stated
    // bound of 3 runs out.
    auto stuck = rt::parseScenario("until-hidden label 3\n", "s.txt");
    EXPECT_EQ(runner.run(stuck, "s.txt"), (std::vector<std::string>{"s.txt:1: label was still shown after 3 frames"}));
}

}  // namespace
