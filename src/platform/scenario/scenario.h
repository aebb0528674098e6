#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/headless_runtime.h"

namespace rt {

// The longest a scenario may run in one step: a day of frames at 24 a second, or a day.
inline constexpr int kMaxScenarioFrames = 24 * 86'400;
inline constexpr double kMaxScenarioMs = 86'400'000;

// A whole-game check as data: one command a line, '#' starts a comment. Counts and frame
// numbers are whole numbers from 0 to kMaxScenarioFrames, times from 0 to kMaxScenarioMs and
// points finite; anything else (nan and inf included) is an error of the file.
//   frames N                  run N frames
//   wait MS                   let MS milliseconds pass (timers and frames within)
//   tap PATH                  tap the centre of a node (instance path from the stage)
//   tapat X Y                 tap a stage point
//   press X Y | move X Y | release X Y
//   hold PATH MS              press on a node, keep it down for MS, release
//   until-visible PATH [N]    run frames until the node is shown (at most N, default 240)
//   expect-visible PATH | expect-hidden PATH
//   expect-text PATH TEXT     the rest of the line; "\r" in the text stands for a line break
//   expect-frame PATH N | expect-label PATH NAME
//   deactivate | activate | exiting
//   shot FILE                 save the stage as PNG (relative to the runner's folder)
//   dump [PATH]               print the tree below the node (the stage): names, classes, frames
struct ScenarioStep {
    int line = 0;
    std::string command;
    std::vector<std::string> args;
    std::string rest;  // expect-text: the text after the path, to the end of the line
};

// Parses a scenario; an error names the file, the line, the command and what is wrong.
std::vector<ScenarioStep> parseScenario(const std::string& text, const std::string& file);

class ScenarioRunner {
public:
    explicit ScenarioRunner(HeadlessRuntime& runtime, std::filesystem::path baseDir = ".",
                            std::ostream* out = nullptr)
        : runtime_(runtime), base_(std::move(baseDir)), out_(out) {}

    // Runs every step; returns the failures ("file:line: what"), empty when all held. A failed
    // expectation does not stop the run; an impossible step (a tap on a missing node) does.
    std::vector<std::string> run(const std::vector<ScenarioStep>& steps, const std::string& file);

private:
    std::string step(const ScenarioStep& s);
    HeadlessRuntime& runtime_;
    std::filesystem::path base_;
    std::ostream* out_;
};

}  // namespace rt
