#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/scenario/scenario_host.h"
#include "platform/time/random.h"

namespace rt {

class HeadlessRuntime;

// Plays the game at random on the host's seed, as a restless player would: between runs of 1
// to 24 frames it taps a random control (found from the display tree, see tapTargets), a
// random cell of the field that the screen shows, or a random point of the stage, and now and
// then quits or kills the game and starts it again. It stops once the game clock has gone on
// by the days asked for, counted over every prison it played, or after a budget of frames for
// each of them.
//
// The play fails, and stops at once, on an error that reaches the runtime's handler boundary
// or escapes the runtime, on a soft lock (a game clock that has not moved for 30 seconds while
// no control was shown), on a day whose clock has stood for 5 minutes although controls show
// (the random taps close any dialog far sooner, so none of them can move it on), and on a
// store that does not reopen to the state last saved. A night that lasts a day's budget is a
// prison the random taps have ruined (no rooms, no money): the play starts afresh on the
// prepared store and goes on. While no game clock is up (the title, the loading gate) nothing
// counts as a soft lock, and no days pass.
class RandomPlay {
public:
    // Budgets and waits count frames of the game's 24 a second.
    static constexpr int kFrameRate = 24;
    static constexpr int kFramesPerDay = 24 * 60 * 20;
    static constexpr int kSoftLockFrames = 24 * 30;
    static constexpr int kDayStandFrames = 24 * 60 * 5;
    // On average one restart in this many actions (about one in 30,000 frames).
    static constexpr int kActionsPerRestart = 2500;

    // Its choices come from the host's seed and the runtime's frame count, so two plays of one
    // run differ and every run repeats.
    RandomPlay(HeadlessRuntime& runtime, ScenarioHost& host, std::ostream* out = nullptr,
               int actionsPerRestart = kActionsPerRestart);

    // Empty when the play held, else what went wrong and where (seed, frame, game time, last
    // action). A summary goes to `out`.
    std::string run(int days);

private:
    int below(int n) { return static_cast<int>(random_.next() * n); }
    // Lets the time of that many frames pass.
    void pass(int frames);
    // Taps a random cell of the field that the screen shows; what it tapped, or none.
    std::optional<std::string> tapField();
    std::string where() const;

    HeadlessRuntime& runtime_;
    ScenarioHost& host_;
    std::ostream* out_;
    int actionsPerRestart_;
    SeededRandom random_;
    std::optional<GameTime> clock_;
    std::string lastAction_ = "none";
    int64_t taps_ = 0, restarts_ = 0, freshStarts_ = 0;
};

}  // namespace rt
