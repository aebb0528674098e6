/*
 * Turns the text of a scenario into checked steps and plays them one by one on a headless runtime.
 * parseScenario refuses unknown commands, wrong argument counts and malformed numbers before
 * anything runs. takeSetup then cuts the setup steps off the head of the list and returns their
 * seed and store keys, and ScenarioRunner::run plays the remaining steps in file order. Failures
 * travel two ways: a step returns a message when an expectation did not hold and the run goes on,
 * while an exception ends the run.
 */
#include "platform/scenario/scenario.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/scenario/random_play.h"
#include "platform/scenario/store_notation.h"
#include "platform/scenario/tap_targets.h"
#include "platform/sdl/offscreen.h"
#include "platform/value/value_json.h"

namespace rt {
namespace {

// How long until-text waits: 100 s at 24 frames a second, more than a whole game day.
constexpr int kUntilTextFrames = 2400;

// Commands and the number of arguments each takes (min, max).
const std::map<std::string, std::pair<size_t, size_t>>& commands() {
    // The limits count words split at white space, so the text commands allow up to 99 although
    // step reads only the first word and the rest of the line. A minimum of 1 for expect-text lets
    // a scenario expect an empty text, while expect-store and store-set need at least one word of
    // JSON.
    static const std::map<std::string, std::pair<size_t, size_t>> c = {
        {"frames", {1, 1}},         {"wait", {1, 1}},          {"tap", {1, 1}},           {"tapat", {2, 2}},
        {"press", {2, 2}},          {"move", {2, 2}},          {"release", {2, 2}},       {"hold", {2, 2}},
        {"until-visible", {1, 2}},  {"expect-visible", {1, 1}}, {"expect-hidden", {1, 1}}, {"expect-text", {1, 99}},
        {"expect-frame", {2, 2}},   {"expect-label", {2, 2}},  {"deactivate", {0, 0}},    {"activate", {0, 0}},
        {"exiting", {0, 0}},        {"shot", {1, 1}},          {"dump", {0, 1}},
        {"restart", {0, 1}},        {"expect-store", {2, 99}}, {"random-play", {1, 1}},
        {"seed", {1, 1}},           {"store", {1, 1}},         {"store-set", {2, 99}},
        {"until-hidden", {1, 2}},   {"until-text", {1, 99}},
    };
    return c;
}

// Commands whose last argument is the rest of the line.
bool takesRest(const std::string& command) {
    // parseScenario reads args[0] of these commands without a further check, so each needs a
    // minimum of at least one argument in the table.
    return command == "expect-text" || command == "until-text" || command == "expect-store" ||
           command == "store-set";
}

// Commands that set up the game before it starts.
bool isSetup(const std::string& command) { return command == "seed" || command == "store" || command == "store-set"; }

// The whole word must be the number: for "12x" the parse ends at the x, short of the end, and
// throws. "inf" and "nan" do parse, so each caller has to rule them out itself.
double number(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) throw GameError("\"" + s + "\" is not a number");
    return v;
}

// A coordinate of the stage: any finite number.
double coordinate(const std::string& s) {
    const double v = number(s);
    if (!std::isfinite(v)) throw GameError("\"" + s + "\" is not a finite coordinate");
    return v;
}

// A frame count or frame number: a whole number from 0 to a day of frames.
int count(const std::string& s) {
    const double v = number(s);
    // The range is tested as a negated "inside", because every comparison with NaN is false and
    // NaN is thus refused too. The test stands before the cast, which is then sure to fit an int.
    // "2.5" fails the floor test, while "1e2" passes as 100.
    if (!(v >= 0 && v <= kMaxScenarioFrames) || v != std::floor(v))
        throw GameError("\"" + s + "\" is not a whole number from 0 to " + std::to_string(kMaxScenarioFrames));
    return static_cast<int>(v);
}

// Milliseconds: from 0 to a day.
double milliseconds(const std::string& s) {
    const double v = number(s);
    // NaN fails this negated test as it does in count, but fractions such as 0.5 are allowed here.
    if (!(v >= 0 && v <= kMaxScenarioMs))
        throw GameError("\"" + s + "\" is not a time from 0 to " + std::to_string(static_cast<int64_t>(kMaxScenarioMs)) + " ms");
    return v;
}

// Game days of a random play: a whole number from 1 to 10,000.
int days(const std::string& s) {
    const double v = number(s);
    if (!(v >= 1 && v <= 10000) || v != std::floor(v)) throw GameError("\"" + s + "\" is not a whole number of days from 1 to 10000");
    return static_cast<int>(v);
}

// What each numeric argument of a command must be, checked when the file is read.
void checkNumbers(const ScenarioStep& s) {
    const std::string& c = s.command;
    const auto& a = s.args;
    // The results are dropped, since these calls matter only for what they throw; step converts
    // the same words again when it runs. Indexing is in bounds because parseScenario checks the
    // argument count first.
    if (c == "frames") count(a[0]);
    else if (c == "wait") milliseconds(a[0]);
    else if (c == "tapat" || c == "press" || c == "move" || c == "release") coordinate(a[0]), coordinate(a[1]);
    else if (c == "hold") milliseconds(a[1]);
    else if ((c == "until-visible" || c == "until-hidden") && a.size() > 1) count(a[1]);
    else if (c == "expect-frame") count(a[1]);
    else if (c == "random-play") days(a[0]);
    else if (c == "expect-store") storePlace(a[0]);
}

void dumpTree(std::ostream& out, const DisplayObject& o, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << (o.name.empty() ? "(unnamed)" : o.name) << " ["
        << o.className();
    // The casts are separate tests, not a chain, because one node can be both a Clip and a
    // Container and then gets its frames printed and its children listed.
    if (auto* c = dynamic_cast<const Clip*>(&o)) out << " " << c->currentFrame() << "/" << c->totalFrames();
    if (auto* t = dynamic_cast<const TextField*>(&o)) out << " \"" << t->text() << "\"";
    // This is the node's own flag: a child under a hidden parent carries no mark unless it is
    // switched off itself.
    out << "]" << (o.visible ? "" : " hidden") << "\n";
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        for (const auto& ch : c->children()) dumpTree(out, *ch, depth + 1);
    }
}

std::string unescape(std::string s) {
    // Each backslash and r, two characters, become one carriage return. The search resumes at that
    // character, which cannot begin a new match, so the loop ends.
    for (size_t i = 0; (i = s.find("\\r", i)) != std::string::npos;) s.replace(i, 2, "\r");
    return s;
}

}  // namespace

std::vector<ScenarioStep> parseScenario(const std::string& text, const std::string& file) {
    std::vector<ScenarioStep> steps;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    bool running = false;
    while (std::getline(in, raw)) {
        ++n;
        // Files with CRLF line ends leave a carriage return here. It must go before the rest of
        // the line is taken, or an expected text would end in it and never match.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Only the copy used for splitting words loses the comment; raw stays whole for the
        // commands that take the rest of the line.
        auto hash = raw.find('#');
        std::string line = raw.substr(0, hash);
        std::istringstream words(line);
        ScenarioStep s;
        s.line = n;
        // Blank and comment lines give no step, yet n has counted them, so messages point at the
        // real line.
        if (!(words >> s.command)) continue;
        for (std::string w; words >> w;) s.args.push_back(w);
        auto where = [&] { return file + ":" + std::to_string(n) + ": "; };
        auto found = commands().find(s.command);
        if (found == commands().end()) throw GameError(where() + "unknown command \"" + s.command + "\"");
        auto [lo, hi] = found->second;
        // The count is made after the comment cut: "expect-text a.b #3" has one argument here,
        // which is enough, and still gets "#3" as its text below.
        if (s.args.size() < lo || s.args.size() > hi)
            throw GameError(where() + s.command + " takes " + std::to_string(lo) +
                            (lo == hi ? "" : " to " + std::to_string(hi)) + " arguments");
        if (isSetup(s.command) && running)
            throw GameError(where() + s.command + " sets up the game: it must come before every other command");
        // Once set, this stays set, so setup steps can only form an unbroken head of the list,
        // which is what takeSetup relies on.
        running = running || !isSetup(s.command);
        try {
            checkNumbers(s);
        } catch (const GameError& e) {
            throw GameError(where() + s.command + ": " + e.what());
        }
        if (takesRest(s.command)) {
            // The text runs to the end of the line, "#" included.
            auto at = raw.find(s.args[0], raw.find(s.command) + s.command.size()) + s.args[0].size();
            // Exactly one separator is skipped; further spaces belong to the text. The search for
            // the argument starts behind the command, since a path such as "text" also occurs
            // inside "expect-text". For "expect-text a.b Day 1" the path starts at 12, at becomes
            // 15 and the rest from 16 is "Day 1". A line that ends with the path gives an empty
            // text.
            s.rest = at < raw.size() ? raw.substr(at + 1) : "";
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

std::optional<uint64_t> parseSeed(std::string_view text) {
    uint64_t seed = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // An unsigned parse takes no minus sign and reports values above 2^64 - 1 as out of range, so
    // both give none, as do empty text and trailing characters.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return seed;
}

ScenarioSetup takeSetup(std::vector<ScenarioStep>& steps, const std::filesystem::path& folder,
                        const std::string& file) {
    ScenarioSetup setup;
    size_t taken = 0;
    // Stops at the first step that is not setup; taken outlives the loop to say how many steps to
    // erase.
    for (; taken < steps.size() && isSetup(steps[taken].command); ++taken) {
        const ScenarioStep& s = steps[taken];
        const std::string where = file + ":" + std::to_string(s.line) + ": ";
        try {
            if (s.command == "seed") {
                // A malformed seed passes parseScenario and is only refused here.
                setup.seed = parseSeed(s.args[0]);
                if (!setup.seed) throw GameError("\"" + s.args[0] + "\" is not a seed");
            } else if (s.command == "store") {
                const std::filesystem::path path = folder / s.args[0];
                std::ifstream in(path);
                if (!in) throw GameError(path.string() + " cannot be read");
                std::stringstream text;
                text << in.rdbuf();
                Value keys = storeValueFromJson(text.str());
                if (!keys.isObject()) throw GameError(path.string() + " holds no JSON object");
                for (auto& [key, value] : keys.asObject()) setup.store.set(key, value);
            } else {
                // The key is used literally: no indices are split off, unlike in expect-store.
                setup.store.set(s.args[0], storeValueFromJson(s.rest));
            }
        } catch (const GameError& e) {
            throw GameError(where + s.command + ": " + e.what());
        }
    }
    // Reached only when every setup step succeeded; after an error the caller's list is unchanged.
    steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(taken));
    return setup;
}

std::vector<std::string> ScenarioRunner::run(const std::vector<ScenarioStep>& steps, const std::string& file) {
    std::vector<std::string> failures;
    for (const auto& s : steps) {
        std::string where = file + ":" + std::to_string(s.line) + ": ";
        try {
            std::string failed = step(s);
            if (!failed.empty()) failures.push_back(where + failed);
        } catch (const std::exception& e) {
            failures.push_back(where + s.command + ": " + e.what());
            // The steps after this one would build on something that did not happen, so their
            // results would mean nothing.
            break;
        }
    }
    return failures;
}

// Returns an empty string when the step held, a message when an expectation failed, and throws
// when the step could not be carried out.
std::string ScenarioRunner::step(const ScenarioStep& s) {
    const auto& a = s.args;
    const std::string& c = s.command;
    // The arguments are read only when this is called, so commands with fewer than two never touch
    // a[1].
    auto point = [&] { return Point{coordinate(a[0]), coordinate(a[1])}; };
    // Where a player's tap on the node lands; a node a player could not tap stops the run.
    auto aim = [&](const std::string& path) {
        DisplayObject* o = runtime_.find(path);
        if (!o) throw GameError("no node " + path);
        PlayerTap tap = playerTap(runtime_.stage(), runtime_.input(), *o);
        if (!tap.refusal.empty()) throw GameError(tap.refusal);
        return tap.point;
    };
    if (c == "frames") runtime_.stepFrames(count(a[0]));
    else if (c == "wait") runtime_.advanceMs(milliseconds(a[0]));
    else if (c == "tap") runtime_.tapAt(aim(a[0]));
    else if (c == "tapat") runtime_.tapAt(point());
    else if (c == "press") runtime_.pressAt(point());
    else if (c == "move") runtime_.moveTo(point());
    else if (c == "release") runtime_.releaseAt(point());
    else if (c == "hold") {
        // The point is worked out once, before the press, so the release lands on the same stage
        // point even if the node moves meanwhile.
        Point p = aim(a[0]);
        runtime_.pressAt(p);
        runtime_.advanceMs(milliseconds(a[1]));
        runtime_.releaseAt(p);
    } else if (c == "until-visible") {
        int max = a.size() > 1 ? count(a[1]) : 240;
        // Visibility is tested before each frame, so a node already shown costs no frame, and once
        // more after the loop because the last frame may have brought it up. With N = 0 this is a
        // plain check.
        for (int i = 0; i < max && !runtime_.visible(a[0]); ++i) runtime_.stepFrames(1);
        if (!runtime_.visible(a[0])) return a[0] + " was not shown within " + std::to_string(max) + " frames";
    } else if (c == "until-hidden") {
        int max = a.size() > 1 ? count(a[1]) : 240;
        for (int i = 0; i < max && runtime_.visible(a[0]); ++i) runtime_.stepFrames(1);
        if (runtime_.visible(a[0])) return a[0] + " was still shown after " + std::to_string(max) + " frames";
    } else if (c == "until-text") {
        // A missing node fails at once instead of using up the whole wait.
        if (!runtime_.find(a[0])) return "no node " + a[0];
        const std::string want = unescape(s.rest);
        for (int i = 0; i < kUntilTextFrames && runtime_.text(a[0]) != want; ++i) runtime_.stepFrames(1);
        if (runtime_.text(a[0]) != want)
            return a[0] + " did not read \"" + want + "\" within " + std::to_string(kUntilTextFrames) + " frames";
    } else if (c == "expect-visible") {
        if (!runtime_.visible(a[0])) return a[0] + " is not shown";
    } else if (c == "expect-hidden") {
        if (runtime_.visible(a[0])) return a[0] + " is shown";
    } else if (c == "expect-text") {
        if (!runtime_.find(a[0])) return "no node " + a[0];
        std::string want = unescape(s.rest), got = runtime_.text(a[0]);
        if (got != want) return a[0] + " reads \"" + got + "\", not \"" + want + "\"";
    } else if (c == "expect-frame") {
        int got = runtime_.frame(a[0]);
        if (got != count(a[1])) return a[0] + " is on frame " + std::to_string(got) + ", not " + a[1];
    } else if (c == "expect-label") {
        std::string got = runtime_.label(a[0]);
        if (got != a[1]) return a[0] + " is at label \"" + got + "\", not \"" + a[1] + "\"";
    } else if (c == "deactivate") runtime_.sendDeactivate();
    else if (c == "activate") runtime_.sendActivate();
    else if (c == "exiting") runtime_.sendExiting();
    else if (c == "dump") {
        const DisplayObject* root = a.empty() ? &runtime_.stage() : runtime_.find(a[0]);
        // The path is checked even when there is no stream to print to, so a wrong path stops the
        // run either way.
        if (!root) throw GameError("no node " + a[0]);
        if (out_) dumpTree(*out_, *root, 0);
    } else if (c == "restart") {
        if (!a.empty() && a[0] != "killed") throw GameError("restart takes \"killed\" or nothing, not \"" + a[0] + "\"");
        // The host's message counts as a failed expectation: the run goes on after a restart that
        // went wrong.
        return host(s).restart(!a.empty());
    } else if (c == "expect-store") {
        const StorePlace place = storePlace(a[0]);
        const Value want = storeValueFromJson(s.rest);
        const std::optional<Value> key = host(s).stored(place.key);
        // got points into key, which therefore has to stay alive until the messages below are
        // built.
        const Value* got = key ? valueAt(*key, place.indices) : nullptr;
        if (!got) return "the store has no " + a[0];
        if (!(*got == want)) {
            std::string gotText = valueToJson(*got), wantText = valueToJson(want);
            // A hole, the null value and NaN all write as null.
            if (gotText == wantText) gotText += " (a null there is not a hole)";
            return "the store holds " + a[0] + " = " + gotText + ", not " + wantText;
        }
    } else if (c == "random-play") {
        return RandomPlay(runtime_, host(s), out_).run(days(a[0]));
    } else if (isSetup(c)) {
        // Reached only when the steps were handed to the runner without going through takeSetup.
        throw GameError(c + " sets up the game before it starts; take it off with takeSetup");
    } else if (c == "shot") {
        const auto& st = runtime_.stage();
        sdl::renderToPng(st, static_cast<int>(st.stageWidth), static_cast<int>(st.stageHeight), (base_ / a[0]).string());
    }
    return {};
}

ScenarioHost& ScenarioRunner::host(const ScenarioStep& s) const {
    // Throwing, not returning a message, makes run stop at the first command that needs a host.
    if (!host_) throw GameError(s.command + " needs the game, and this runner drives none");
    return *host_;
}

}  // namespace rt
