// The scenario parser on any text: it refuses a file with a GameError or yields steps that,
// written out again one a line, read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/game_error.h"
#include "platform/scenario/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<rt::ScenarioStep> steps;
    try {
        steps = rt::parseScenario(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    } catch (const rt::GameError&) {
        return 0;
    }
    std::string text;
    for (const auto& s : steps) {
        text += s.command;
        if (s.command == "expect-text") {
            text += " " + s.args[0] + " " + s.rest;
        } else {
            for (const auto& a : s.args) text += " " + a;
        }
        text += "\r\n";  // the reader drops one carriage return before each line end
    }
    const auto again = rt::parseScenario(text, "again.txt");
    if (again.size() != steps.size()) std::abort();
    for (size_t i = 0; i < steps.size(); ++i) {
        if (again[i].command != steps[i].command) std::abort();
        if (steps[i].command != "expect-text" && again[i].args != steps[i].args) std::abort();
        if (steps[i].command == "expect-text" && again[i].rest != steps[i].rest) std::abort();
    }
    return 0;
}
