/*
 * Plays the game with seeded random taps, holds and restarts until enough game days have passed,
 * the frame budget is spent or something goes wrong. Each turn lets some time pass, reads the game
 * clock and the controls on show, checks for a clock that has stood too long, and then acts once.
 * Errors come from two sides, exceptions that escape and errors reported to the handler watcher,
 * and both end the play. The result is empty on success, else the failure with the seed, frame,
 * time and last action.
 */
#include "platform/scenario/random_play.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/handler_errors.h"
#include "platform/display/display_object.h"
#include "platform/display/stage.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/scenario/tap_targets.h"

namespace rt {
namespace {

bool shown(const DisplayObject& node) {
    for (const DisplayObject* n = &node; n; n = n->parent())
        if (!n->visible) return false;
    return node.onStage();
}

// Pads to two digits: 5 becomes "05", 12 stays "12".
std::string two(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "day 3 09:05".
std::string timeText(const GameTime& t) {
    return "day " + std::to_string(t.day) + " " + two(t.hour) + ":" + two(t.minute);
}

// Puts the previous watcher back however the play ends.
class WatchedErrors {
public:
    // The watcher captures this object's address, so it must stay in place while installed.
    // `errors` is declared before `previous_` and so exists before the watcher does.
    WatchedErrors() : previous_(setHandlerErrorWatcher([this](std::string_view w) { errors.emplace_back(w); })) {}
    ~WatchedErrors() { setHandlerErrorWatcher(std::move(previous_)); }
    std::vector<std::string> errors;

private:
    HandlerErrorWatcher previous_;
};

}  // namespace

// At least 1, because the value is the range of a random draw. The frame count goes into the seed,
// so a second play later in the same runtime takes another course.
RandomPlay::RandomPlay(HeadlessRuntime& runtime, ScenarioHost& host, std::ostream* out, int actionsPerRestart)
    : runtime_(runtime), host_(host), out_(out), actionsPerRestart_(std::max(1, actionsPerRestart)),
      random_(host.seed() + static_cast<uint64_t>(runtime.frameCount())) {}

std::string RandomPlay::run(int days) {
    WatchedErrors watched;
    // Widened before multiplying so that many days do not overflow an int.
    const int64_t budget = static_cast<int64_t>(days) * kFramesPerDay;
    int64_t frames = 0, stillFrames = 0;
    // The first day of the prison in play, and the days of the prisons left before it.
    std::optional<int64_t> firstDay;
    int64_t earlierDays = 0;
    // Counts days gone by, not day numbers: a first prison played from day 1 to day 4 gives 3, and
    // a second from day 1 to day 3 brings the sum to 5.
    auto played = [&] { return earlierDays + (clock_ && firstDay ? clock_->day - *firstDay : 0); };
    std::optional<GameTime> previous;
    // The clock's present stand and its longest by day, to say where days got stuck.
    struct Stand {
        int64_t from = 0, frames = 0;
        GameTime at;
        std::string after;
    };
    std::optional<Stand> stand;
    Stand longest;
    std::vector<std::string> ruined;
    auto describe = [](const Stand& s) {
        return std::to_string(s.frames) + " frames at " + timeText(s.at) + " after " + s.after;
    };
    std::string failure;
    // Errors stopped at the handler boundary throw nothing here, so the list has to be looked at
    // after each step.
    auto fault = [&]() -> std::string {
        if (!watched.errors.empty()) return "an error reached the handler boundary: " + watched.errors.front();
        return {};
    };
    // Runs one step and says whether the play may go on. A failure the step sets itself, as the
    // restart does, is kept ahead of any watched error.
    auto guarded = [&](auto&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            failure = std::string("an error escaped the runtime: ") + e.what();
        }
        if (failure.empty()) failure = fault();
        return failure.empty();
    };

    while (frames < budget) {
        const int n = 1 + below(24);
        if (!guarded([&] { pass(n); })) break;
        frames += n;
        clock_ = host_.gameClock();
        if (clock_) {
            if (!firstDay) firstDay = clock_->day;
            if (played() >= days) break;
        }
        const auto targets = tapTargets(runtime_.stage(), runtime_.input(), host_.field().node);
        // Grows only while two reads in a row show the same time and nothing can be tapped; one
        // control on show sets it back to 0.
        stillFrames = clock_ && previous && *clock_ == *previous && targets.empty() ? stillFrames + n : 0;
        // A stand lasts while every clock read shows one time, across restarts and the title.
        if (clock_) {
            // Measured from the frame where this time was first read: first seen at frame 500 and
            // still there at 620, it has stood for 120.
            if (stand && stand->at == *clock_) stand->frames = frames - stand->from;
            else stand = Stand{frames, 0, *clock_, lastAction_};
        }
        previous = clock_;
        const bool byDay = clock_ && clock_->hour < 17;
        // Kept as a copy, since the stand is replaced as soon as the clock moves on. Nights are
        // left out, as they have their own rule below.
        if (stand && byDay && stand->frames > longest.frames) longest = *stand;
        // With controls on show a standing clock is no soft lock, so by day it has a limit of its
        // own.
        if (stand && byDay && !targets.empty() && stand->frames >= kDayStandFrames) {
            failure = "the day's clock has stood for " + describe(*stand) + ", though controls show";
            break;
        }
        // A night that stands for a full day's frames is not a failure: the prison is given up and
        // a new one begun, and the report lists it.
        if (stand && !byDay && stand->frames >= kFramesPerDay) {
            ruined.push_back("a night of " + describe(*stand));
            // Must come before `firstDay` is cleared, because `played` needs it to count the days
            // of the prison being left.
            earlierDays = played();
            firstDay.reset();
            ++freshStarts_;
            lastAction_ = "a new prison";
            if (!guarded([&] { host_.startAfresh(); })) break;
            // Without this the new prison's first clock read would be compared with the old
            // prison's last.
            previous.reset();
            stand.reset();
            continue;
        }
        if (stillFrames >= kSoftLockFrames) {
            failure = "soft lock: the game clock has stood for " + std::to_string(stillFrames) +
                      " frames and nothing on screen can be tapped";
            break;
        }
        // A chance of one in `actionsPerRestart_` on each turn that gets this far; a value of 1
        // restarts on all of them.
        if (below(actionsPerRestart_) == 0) {
            const bool killed = below(2) == 1;
            lastAction_ = killed ? "a kill in the background and a new start" : "a quit and a new start";
            ++restarts_;
            if (!guarded([&] { failure = host_.restart(killed); })) break;
            // The stand is left running on purpose, so restarts cannot hide a clock that never
            // moves.
            previous.reset();
            continue;
        }
        if (!guarded([&] {
                const int kind = below(10);
                // Draws 0 to 5 tap a control if there is one, and otherwise join 6 to 8 in trying
                // the field. A 9, or a field that cannot be tapped, leads to a random point of the
                // stage.
                if (kind < 6 && !targets.empty()) {
                    const TapTarget& t = targets[static_cast<size_t>(below(static_cast<int>(targets.size())))];
                    // Noted before the tap, while the node still has its place in the tree, and so
                    // that an error raised by the tap is reported with this action.
                    lastAction_ = "tap " + pathOf(*t.node) + " at " + pointText(t.point);
                    if (below(8) == 0) {
                        // Held, as the build menu's buying wants.
                        const int held = 6 + below(30);
                        lastAction_ += ", held " + std::to_string(held) + " frames";
                        runtime_.pressAt(t.point);
                        pass(held);
                        runtime_.releaseAt(t.point);
                        // The time of the hold counts against the budget like any other.
                        frames += held;
                    } else {
                        runtime_.tapAt(t.point);
                    }
                } else if (auto tapped = kind < 9 ? tapField() : std::nullopt) {
                    lastAction_ = *tapped;
                } else {
                    const Stage& stage = runtime_.stage();
                    const Point p{random_.next() * stage.stageWidth, random_.next() * stage.stageHeight};
                    lastAction_ = "tap the stage at " + pointText(p);
                    runtime_.tapAt(p);
                }
                ++taps_;
            }))
            break;
    }

    const int64_t daysPlayed = played();
    // `firstDay` is empty just after a new prison begins, so the count of new prisons also proves
    // that a clock was seen.
    const bool sawClock = firstDay || freshStarts_ > 0;
    // Reached with no failure only when the days were played or the budget ran out. A play in
    // which no clock ever appeared is not failed here.
    if (failure.empty() && sawClock && daysPlayed < days) {
        failure = "the game clock went on by " + std::to_string(daysPlayed) + " of " + std::to_string(days) +
                  " days in " + std::to_string(frames) + " frames";
        if (longest.frames > 0) failure += "; by day it stood longest, " + describe(longest);
    }
    if (out_) {
        *out_ << "random play, seed " << host_.seed() << ": ";
        if (sawClock) *out_ << daysPlayed << " of " << days << " game days";
        else *out_ << "no game clock appeared";
        *out_ << " in " << frames << " frames, " << taps_ << " taps, " << restarts_ << " restarts, " << freshStarts_
              << " new prisons\n";
        for (const auto& r : ruined) *out_ << "  a new prison after " << r << "\n";
    }
    return failure.empty() ? failure : failure + " (" + where() + ")";
}

void RandomPlay::pass(int frames) {
    // Time, not frames: while a video ad holds the game, its frames stop and only time goes on.
    runtime_.advanceMs(frames * 1000.0 / kFrameRate);
}

// Taps the centre of a random field cell within the stage's view and returns its description, or
// nullopt without tapping when the field is missing, hidden or empty.
std::optional<std::string> RandomPlay::tapField() {
    const PlayField f = host_.field();
    if (!f.node || !shown(*f.node) || f.columns <= 0 || f.rows <= 0 || !(f.cellSize > 0)) return std::nullopt;
    const Stage& stage = runtime_.stage();
    // The box starts inside out so that the first corner sets all four sides. All four stage
    // corners are mapped, as a turned field could have its extremes at any of them.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (Point corner : {Point{0, 0}, Point{stage.stageWidth, 0}, Point{0, stage.stageHeight},
                         Point{stage.stageWidth, stage.stageHeight}}) {
        const Point local = f.node->globalToLocal(corner);
        minX = std::min(minX, local.x);
        maxX = std::max(maxX, local.x);
        minY = std::min(minY, local.y);
        maxY = std::max(maxY, local.y);
    }
    auto cell = [&](double p, int32_t count) {
        // With cells of 32 and 10 columns, 100 falls in cell 3, while -5 is clamped to 0 and 400
        // to 9.
        return std::clamp(static_cast<int32_t>(std::floor(p / f.cellSize)), 0, count - 1);
    };
    const int32_t c0 = cell(minX, f.columns), c1 = cell(maxX, f.columns);
    const int32_t r0 = cell(minY, f.rows), r1 = cell(maxY, f.rows);
    // The + 1 makes both ends possible: columns 3 to 5 give a draw among three.
    const int32_t cx = c0 + below(c1 - c0 + 1), cy = r0 + below(r1 - r0 + 1);
    const Point p = f.node->localToGlobal({(cx + 0.5) * f.cellSize, (cy + 0.5) * f.cellSize});
    // A cell cut by the stage's edge can have its centre outside, and clamping yields a cell even
    // when the field is wholly out of view.
    if (p.x < 0 || p.y < 0 || p.x >= stage.stageWidth || p.y >= stage.stageHeight) return std::nullopt;
    runtime_.tapAt(p);
    return "tap field cell (" + std::to_string(cx) + ", " + std::to_string(cy) + ") at " + pointText(p);
}

std::string RandomPlay::where() const {
    const std::string when = clock_ ? timeText(*clock_) : "no game clock";
    return "seed " + std::to_string(host_.seed()) + ", frame " + std::to_string(runtime_.frameCount()) + ", " + when +
           ", last action: " + lastAction_;
}

}  // namespace rt
