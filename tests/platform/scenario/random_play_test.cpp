/*
 * Tests the finding of tap targets, the random play and the scenario commands that need a game,
 * all against a fake game whose members each test sets directly. A random-play test puts listening
 * boxes on the stage, gives the game a clock that is mostly worked out from the frame count, and
 * runs for some days. The run returns an empty string on success and otherwise the text of the
 * failure, while its report goes to a string stream. Frames, not real time, move these clocks, so
 * a clock that never changes can stand for a stuck game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "boxes.h"
#include "platform/base/game_error.h"
#include "platform/display/container.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/scenario/random_play.h"
#include "platform/scenario/scenario.h"
#include "platform/scenario/tap_targets.h"

namespace {

using rt::Container;

using rt::testing::box;

// A game as the random play sees it: a clock to read, a field to tap and a store to restart on.
class FakeGame final : public rt::ScenarioHost {
public:
    // Fixed, because the failure texts checked below quote "seed 11".
    uint64_t seed() const override { return 11; }
    // Counts the two kinds of restart apart. An empty answer means that all is well; other text
    // becomes the failure of the play.
    std::string restart(bool killed) override {
        ++(killed ? kills : quits);
        return restartAnswer;
    }
    void startAfresh() override {
        ++freshStarts;
        // The hook lets a test change its clock at the moment the new game starts.
        if (onAfresh) onAfresh();
    }
    std::optional<rt::Value> stored(const std::string& key) override {
        const rt::Value* v = store.get(key);
        // A missing key gives nullopt, which differs from a key that holds the null value.
        return v ? std::optional<rt::Value>(*v) : std::nullopt;
    }
    // Until a test sets the clock function, the game reports that it has no clock.
    std::optional<rt::GameTime> gameClock() override { return clock ? clock() : std::nullopt; }
    rt::PlayField field() override { return playField; }

    std::function<std::optional<rt::GameTime>()> clock;
    rt::PlayField playField;
    rt::Object store;
    std::string restartAnswer;
    std::function<void()> onAfresh;
    int quits = 0, kills = 0, freshStarts = 0;
};

std::vector<std::string> paths(const std::vector<rt::TapTarget>& targets) {
    std::vector<std::string> out;
    for (const auto& t : targets) out.push_back(rt::pathOf(*t.node));
    return out;
}

TEST(TapTargets, AreTheShownListenersThatATapReaches) {
    rt::HeadlessRuntime r;
    std::vector<rt::Subscription> subs;
    // The handlers do nothing: listening for a tap event is what makes a node a candidate.
    auto onTap = [&](rt::DisplayObject& o, const char* type) { subs.push_back(o.listen(type, [](rt::Event&) {})); };

    auto scene = box(r.stage(), "scene", 0, 0, 640, 960);
    onTap(*scene, rt::kPress);  // hears every tap on the field it holds
    auto field = box(*scene, "field", 0, 0, 640, 960);
    onTap(*field, rt::kPress);
    onTap(*box(*field, "cell", 30, 300, 30, 30), rt::kClick);
    auto bar = box(r.stage(), "bar", 0, 0, 640, 100);
    onTap(*box(*bar, "menu_btn", 10, 10, 80, 80), rt::kClick);
    onTap(*box(*bar, "help_btn", 100, 10, 80, 80), rt::kRelease);
    auto hidden = box(*bar, "hidden_btn", 200, 10, 80, 80);
    onTap(*hidden, rt::kClick);
    hidden->visible = false;
    onTap(*box(*bar, "covered_btn", 300, 10, 80, 80), rt::kClick);
    // Spans x 290 to 390 and y 0 to 100, all of covered_btn, so no point of that button is free.
    box(*bar, "cover", 290, 0, 100, 100);
    // Half covered: a point of its grid is still free.
    onTap(*box(*bar, "half_btn", 400, 10, 80, 80), rt::kClick);
    // Hides x 400 to 460 of a button that ends at 480, which leaves a free strip 20 wide.
    box(*bar, "half_cover", 400, 10, 60, 80);
    auto sealed = box(*bar, "sealed", 500, 10, 80, 80);
    // A tap on inner_btn now targets sealed, and neither sealed nor the bar listens, so the button
    // is left out.
    sealed->mouseChildren = false;
    onTap(*box(*sealed, "inner_btn", 0, 0, 40, 40), rt::kClick);
    // Starts at x 700, beyond the right edge of the 640 wide stage.
    onTap(*box(*bar, "offstage_btn", 700, 10, 80, 80), rt::kClick);

    // Naming the field drops the field, the cell inside it and the scene that holds it. The order
    // of the list is checked as well.
    EXPECT_EQ(paths(rt::tapTargets(r.stage(), r.input(), field.get())),
              (std::vector<std::string>{"bar.menu_btn", "bar.help_btn", "bar.half_btn"}));
    // Without a field, the scene and the field count as controls too.
    EXPECT_EQ(paths(rt::tapTargets(r.stage(), r.input())),
              (std::vector<std::string>{"scene", "scene.field", "scene.field.cell", "bar.menu_btn", "bar.help_btn",
                                        "bar.half_btn"}));
}

// The button listeners capture this, so a Play stays where it was built.
struct Play {
    rt::HeadlessRuntime runtime;
    FakeGame game;
    std::ostringstream out;
    std::vector<rt::Subscription> subs;
    int taps = 0;

    std::shared_ptr<Container> button(const std::string& name, std::function<void()> action = {}) {
        auto b = box(runtime.stage(), name, 100, 100, 200, 200);
        subs.push_back(b->listen(rt::kClick, [this, action](rt::Event&) {
            // Counted before the action runs, so that a tap whose action throws is counted too.
            ++taps;
            if (action) action();
        }));
        return b;
    }
    // Restarts come far more often than in a real play, so that every play has some.
    std::string run(int days) { return rt::RandomPlay(runtime, game, &out, 100).run(days); }
};

TEST(RandomPlay, PlaysItsDaysAndRestartsOnTheWay) {
    Play p;
    p.button("next_btn");
    // A day passes every 2000 frames.
    p.game.clock = [&] { return rt::GameTime{1 + p.runtime.frameCount() / 2000, 12, 0}; };
    // The clock starts on day 1 and reaches day 4 at frame 6000 (1 + 6000 / 2000), which is three
    // days passed.
    EXPECT_EQ(p.run(3), "");
    EXPECT_EQ(p.game.clock()->day, 4);
    EXPECT_GT(p.taps, 50);
    EXPECT_GT(p.game.quits + p.game.kills, 0);
    EXPECT_NE(p.out.str().find("3 of 3 game days"), std::string::npos) << p.out.str();
}

TEST(RandomPlay, WithoutAGameClockNothingIsASoftLockAndNoDaysPass) {
    Play p;
    EXPECT_EQ(p.run(1), "");
    // With no clock to read, the play spends about one day's budget of frames and ends without a
    // failure; the report alone mentions the missing clock. The margin of 60 lets the run end a
    // little off the budget.
    EXPECT_NEAR(static_cast<double>(p.runtime.frameCount()), rt::RandomPlay::kFramesPerDay, 60);
    EXPECT_NE(p.out.str().find("no game clock appeared"), std::string::npos) << p.out.str();
}

TEST(RandomPlay, FailsOnEachKindOfFault) {
    struct Case {
        const char* name;
        std::function<void(Play&)> arrange;
        std::string expect;
        bool clockMoves = false;  // within the hour; else it stands at 9:00
        // The last case sets 1 << 30, which makes a restart all but impossible during its play.
        // The other cases keep 100, and the store case needs that, since its fault shows only at a
        // restart.
        int actionsPerRestart = 100;
    };
    const std::vector<Case> cases = {
        {"a handler's error", [](Play& p) { p.button("bad_btn", [] { throw rt::GameError("no such room"); }); },
         "an error reached the handler boundary: no such room"},
        {"a soft lock",
         [](Play& p) {
             // The only button hides itself on its first click. From then on the screen offers no
             // control while the clock stands still.
             auto b = p.button("last_btn");
             p.subs.push_back(b->listen(rt::kClick, [b](rt::Event&) { b->visible = false; }));
         },
         "soft lock: the game clock has stood for "},
        {"a store that did not reopen",
         [](Play& p) {
             p.button("next_btn");
             p.game.restartAnswer = "the store reopened with money = 0, saved as 1500";
         },
         "the store reopened with money = 0, saved as 1500"},
        {"days that do not pass", [](Play& p) { p.button("idle_btn"); }, "the game clock went on by 0 of 1 days",
         true},
        {"a clock that stands by day while controls show", [](Play& p) { p.button("idle_btn"); },
         "the day's clock has stood for 7", false, 1 << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play p;
        // When the clock moves, the minute is the frame count modulo 60 while day and hour stay at
        // 1 and 9. The clock is then never seen as standing, yet no day passes.
        p.game.clock = [&] {
            return rt::GameTime{1, 9, c.clockMoves ? static_cast<int32_t>(p.runtime.frameCount() % 60) : 0};
        };
        c.arrange(p);
        const std::string failure = rt::RandomPlay(p.runtime, p.game, &p.out, c.actionsPerRestart).run(1);
        // rfind from position 0 tests for a prefix, since the rest of the text holds frame
        // numbers. The checks after it ask that every failure names the seed, the frame and the
        // game time.
        EXPECT_EQ(failure.rfind(c.expect, 0), 0u) << failure;
        EXPECT_NE(failure.find("seed 11, frame "), std::string::npos) << failure;
        EXPECT_NE(failure.find("day 1 09:"), std::string::npos) << failure;
    }
}

// A night that lasts a day's budget is a ruined prison: the play starts a new one and counts
// the days of both.
TEST(RandomPlay, StartsANewPrisonWhenANightNeverEnds) {
    Play p;
    p.button("idle_btn");
    // Empty until the play asks for a new game; the clock stands at day 3, 17:00 as long as it is.
    std::optional<int64_t> anewAt;
    p.game.onAfresh = [&] { anewAt = p.runtime.frameCount(); };
    p.game.clock = [&] {
        if (!anewAt) return rt::GameTime{3, 17, 0};
        // Days count from 1 again at the frame of the new start: 4000 frames later the day is 3,
        // so two days have passed and run(2) can end. The stuck night adds none.
        return rt::GameTime{1 + (p.runtime.frameCount() - *anewAt) / 2000, 12, static_cast<int32_t>(p.runtime.frameCount() % 60)};
    };
    EXPECT_EQ(p.run(2), "");
    EXPECT_EQ(p.game.freshStarts, 1);
    EXPECT_NE(p.out.str().find("2 of 2 game days"), std::string::npos) << p.out.str();
    EXPECT_NE(p.out.str().find("1 new prisons"), std::string::npos) << p.out.str();
}

TEST(RandomPlay, TapsTheCellsOfTheFieldThatTheScreenShows) {
    Play p;
    // At half scale, a stage point s lies at 600 + 2s across and 120 + 2s down in the field's own
    // coordinates. The 640 wide stage thus shows x 600 to 1880, and the cell centre (615, 135)
    // sits at stage point (7.5, 7.5).
    auto field = box(p.runtime.stage(), "field", -300, -60, 84 * 30, 69 * 30);
    field->scaleX = field->scaleY = 0.5;
    std::vector<rt::Point> centres;
    p.subs.push_back(field->listen(rt::kClick, [&](rt::Event& e) {
        auto& t = static_cast<rt::TouchEvent&>(e);
        // Cells are 30 wide and high, so a centre leaves a remainder of 15 on both axes.
        const rt::Point h = field->globalToLocal({t.stageX, t.stageY});
        // Taps on random stage points land on the field too; the cell taps hit cell centres.
        if (std::fmod(h.x, 30) == 15 && std::fmod(h.y, 30) == 15) centres.push_back(h);
    }));
    p.game.playField = {field.get(), 84, 69, 30};
    p.game.clock = [&] {
        return rt::GameTime{1 + p.runtime.frameCount() / 3000, 9, static_cast<int32_t>(p.runtime.frameCount() % 60)};
    };
    EXPECT_EQ(p.run(1), "");
    // An assertion that stops the test, because the loop below would check nothing on an empty
    // list.
    ASSERT_GT(centres.size(), 20u);
    for (rt::Point h : centres) {
        // Within the part of the field on the 640 by 960 stage.
        EXPECT_GE(h.x, 600);
        EXPECT_LT(h.x, 600 + 1280);
        EXPECT_GE(h.y, 120);
    }
}

TEST(ScenarioGameCommands, RestartStoreExpectationsAndRandomPlayGoThroughTheHost) {
    rt::HeadlessRuntime r;
    FakeGame game;
    game.store.set("money", 1500);
    auto steps = rt::parseScenario(
        "restart\n"
        "restart killed\n"
        "expect-store money 1500\n"
        "expect-store money 99\n"
        "expect-store days 1\n",
        "s.txt");
    std::ostringstream out;
    rt::ScenarioRunner runner(r, ".", &out, &game);
    EXPECT_EQ(runner.run(steps, "s.txt"),
              (std::vector<std::string>{"s.txt:4: the store holds money = 1500.0, not 99.0", "s.txt:5: the store has no days"}));
    for (const char* bad : {"random-play 0\n", "random-play 2.5\n", "random-play nan\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(rt::parseScenario(bad, "s.txt"), rt::GameError);
    }
    // Counted over the single run so far, which held one plain restart and one killed.
    EXPECT_EQ(game.quits, 1);
    EXPECT_EQ(game.kills, 1);

    // Places index into arrays, and a stated null item is a hole: not the null value.
    rt::Array entry;
    // Setting index 1 of an empty array leaves index 0 as a hole.
    entry.set(1, "Room");
    // Slot 0 starts with a hole and slot 1 with a real null value. Both print as [null,"Room"], so
    // the failure message has to spell out the difference.
    game.store.set("slots", rt::Array{rt::Value(entry), rt::Value(rt::Array{rt::Value(), "Room"})});
    EXPECT_EQ(runner.run(rt::parseScenario("expect-store slots[0] [null, \"Room\"]\n"
                                           "expect-store slots[0][1] \"Room\"\n"
                                           "expect-store slots[1] [null, \"Room\"]\n"
                                           "expect-store slots[0][0] null\n"
                                           "expect-store slots[2] []\n",
                                           "s.txt"),
                         "s.txt"),
              (std::vector<std::string>{
                  "s.txt:3: the store holds slots[1] = [null,\"Room\"] (a null there is not a hole), not [null,\"Room\"]",
                  "s.txt:4: the store has no slots[0][0]", "s.txt:5: the store has no slots[2]"}));
    // A bad index is refused while parsing, before any step runs.
    EXPECT_THROW(rt::parseScenario("expect-store slots[x] 1\n", "s.txt"), rt::GameError);

    // Without a game the command is reported as a failure of its line and is not thrown.
    rt::ScenarioRunner alone(r);
    EXPECT_EQ(alone.run(rt::parseScenario("restart\n", "s.txt"), "s.txt"),
              (std::vector<std::string>{"s.txt:1: restart: restart needs the game, and this runner drives none"}));
}

}  // namespace
