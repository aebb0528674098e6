#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/headless_runtime.h"
#include "platform/scenario/scenario_host.h"
#include "platform/value/value.h"

namespace rt {

// The longest a scenario may run in one step: a day of frames at 24 a second, or a day.
inline constexpr int kMaxScenarioFrames = 24 * 86'400;
inline constexpr double kMaxScenarioMs = 86'400'000;

// A whole-game check as data: one command a line, '#' starts a comment. Counts and frame
// numbers are whole numbers from 0 to kMaxScenarioFrames, times from 0 to kMaxScenarioMs and
// points finite; anything else (nan and inf included) is an error of the file.
//   frames N                  run N frames
//   wait MS                   let MS milliseconds pass (timers and frames within)
//   tap PATH                  tap the centre of a node (instance path from the stage) as a
//                             player would: a node hidden (or under a hidden one), whose
//                             centre is off the stage or whose centre's tap reaches something
//                             outside it stops the run
//   tapat X Y                 tap a stage point
//   press X Y | move X Y | release X Y
//   hold PATH MS              press on a node (refused as tap refuses), keep it down for MS,
//                             release
//   until-visible PATH [N]    run frames until the node is shown (at most N, default 240)
//   until-hidden PATH [N]     run frames until the node is not shown (at most N, default 240)
//   until-text PATH TEXT      run frames until the node reads TEXT, the rest of the line
//                             (at most 2400)
//   expect-visible PATH | expect-hidden PATH
//   expect-text PATH TEXT     the rest of the line; "\r" in the text stands for a line break
//   expect-frame PATH N | expect-label PATH NAME
//   deactivate | activate | exiting
//   shot FILE                 save the stage as PNG (relative to the runner's folder)
//   dump [PATH]               print the tree below the node (the stage): names, classes, frames
// Commands that need the game behind the runner (a ScenarioHost):
//   restart [killed]          quit the game (killed: send it to the background and end it
//                             there) and start it again on its store, which must reopen to the
//                             state last saved
//   expect-store KEY JSON     the store's key holds the value (the rest of the line, as JSON;
//                             null as an array item is a hole, see storeValueFromJson); KEY may
//                             index into arrays: fieldContains[1][4]
//   random-play DAYS          tap random controls and field cells for DAYS game days (see
//                             RandomPlay)
// Before the game starts, at the head of the file only (see ScenarioSetup):
//   seed N                    the game's random source starts from seed N
//   store FILE                write the keys of a JSON object (FILE relative to the scenario's
//                             folder) into the game's store
//   store-set KEY JSON        write one key (the rest of the line, as JSON)
// In store files and store-set, too, null as an array item is a hole.
struct ScenarioStep {
    int line = 0;
    std::string command;
    std::vector<std::string> args;
    std::string rest;  // expect-text, expect-store, store-set: the rest of the line after the first argument
};

// Parses a scenario; an error names the file, the line, the command and what is wrong.
std::vector<ScenarioStep> parseScenario(const std::string& text, const std::string& file);

// What a scenario asks for before the game starts: the seed, and keys for the store, applied
// in the order given (a later key replaces an earlier one).
struct ScenarioSetup {
    std::optional<uint64_t> seed;
    Object store;
};

// A seed as `seed N` states it: a whole number from 0 to 2^64 - 1, or none.
std::optional<uint64_t> parseSeed(std::string_view text);

// Takes the setup commands off the head of the steps; store files are read relative to
// `folder`. An error names the file, the line and what is wrong.
ScenarioSetup takeSetup(std::vector<ScenarioStep>& steps, const std::filesystem::path& folder,
                        const std::string& file);

class ScenarioRunner {
public:
    // Without a host, the commands that need the game fail.
    explicit ScenarioRunner(HeadlessRuntime& runtime, std::filesystem::path baseDir = ".",
                            std::ostream* out = nullptr, ScenarioHost* host = nullptr)
        : runtime_(runtime), base_(std::move(baseDir)), out_(out), host_(host) {}

    // Runs every step; returns the failures ("file:line: what"), empty when all held. A failed
    // expectation does not stop the run; an impossible step (a tap on a missing node) does.
    std::vector<std::string> run(const std::vector<ScenarioStep>& steps, const std::string& file);

private:
    std::string step(const ScenarioStep& s);
    ScenarioHost& host(const ScenarioStep& s) const;
    HeadlessRuntime& runtime_;
    std::filesystem::path base_;
    std::ostream* out_;
    ScenarioHost* host_;
};

}  // namespace rt
