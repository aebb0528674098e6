#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "header_fixture.h"

namespace zelko::testing {
namespace {

using Calls = std::vector<std::string>;

// What the scene is doing when a control is tapped.
struct SceneState {
    // Labels failures, and the settings test also compares it with "free" to pick the one state
    // that allows a tap, so renaming that row changes an expectation.
    const char* name;
    bool chapters, tutorial, paused, busy;
};

void apply(FakeHeaderHost& host, const SceneState& c) {
    host.chapters = c.chapters;
    host.tutorial = c.tutorial;
    host.paused = c.paused;
    host.busy = c.busy;
}

// Each row after "free" sets exactly one flag, so a wrong refusal points to a single cause.
const SceneState kStates[] = {
    {"free", false, false, false, false},   {"chapter clip", true, false, false, false},
    {"tutorial", false, true, false, false}, {"paused", false, false, true, false},
    {"busy", false, false, false, true},
};

class HeaderControls : public HeaderTest {
protected:
    // Taps a control of the bar; what the scene heard and whether the effect played.
    Calls tapped(const std::string& path, const char* effect, bool& played) {
        // The log and the effects are cleared before the tap; otherwise the result would include
        // what an earlier tap left behind.
        host->calls.clear();
        quiet();
        EXPECT_TRUE(tap(path)) << path;
        played = heard(effect);
        return host->calls;
    }
    // Only the middle entry is set, and that alone unlocks the settings button; the opposite
    // pattern {1, 0, 1} leaves it locked.
    void unlockSettings() { host->store.set("tutorial_data", rt::Array{0, 1, 0}); }
};

// The stress box needs a free scene; the other-apps button only a scene that is not busy.
TEST_F(HeaderControls, TheStressBoxAndTheOtherAppsButtonRefuseSilently) {
    struct Control {
        const char* path;
        const char* effect;
        const char* call;
        bool (*refused)(const SceneState&);
    };
    const Control controls[] = {
        {"stressMC", "clickSound", "call_help Stress",
         [](const SceneState& c) { return c.chapters || c.tutorial || c.paused || c.busy; }},
        {"jisha_btn", "openSound", "call_jisha", [](const SceneState& c) { return c.busy; }},
    };
    open();
    for (const Control& control : controls) {
        for (const SceneState& c : kStates) {
            apply(*host, c);
            bool played = false;
            const Calls calls = tapped(control.path, control.effect, played);
            const bool refused = control.refused(c);
            EXPECT_EQ(calls, refused ? Calls{} : Calls{control.call}) << control.path << ", " << c.name;
            EXPECT_EQ(played, !refused) << control.path << ", " << c.name;
        }
    }
}

TEST_F(HeaderControls, TheSettingsButtonWaitsForTheBuildTutorialOrAJail) {
    open();
    bool played = false;
    EXPECT_EQ(tapped("setting_btn", "openSound", played), Calls{}) << "a fresh game";
    EXPECT_FALSE(played);
    EXPECT_EQ(runtime.label("_header.art.setting_btn"), "offFrame");

    host->store.set("tutorial_data", rt::Array{1, 0, 1});
    EXPECT_EQ(tapped("setting_btn", "openSound", played), Calls{}) << "only other steps done";

    unlockSettings();
    EXPECT_EQ(tapped("setting_btn", "openSound", played), Calls{"onClickSetting"});
    EXPECT_TRUE(played);
    EXPECT_EQ(runtime.label("_header.art.setting_btn"), "onFrame");
    // The tap leaves the button on "onFrame"; it goes back only when setSettingBtnFrame is called.
    bar->setSettingBtnFrame("offFrame");
    EXPECT_EQ(runtime.label("_header.art.setting_btn"), "offFrame");

    for (const SceneState& c : kStates) {
        if (c.chapters) continue;  // not a reason for this button
        apply(*host, c);
        const Calls calls = tapped("setting_btn", "openSound", played);
        const bool free = std::string(c.name) == "free";
        EXPECT_EQ(calls, free ? Calls{"onClickSetting"} : Calls{}) << c.name;
        EXPECT_EQ(played, free) << c.name;
    }
}

TEST_F(HeaderControls, AJailUnlocksTheSettingsButtonToo) {
    // The room is seeded before loaded(), and open() then keeps that state. The tutorial data is
    // left alone, so the room by itself must unlock the button.
    seedRooms({{1, 0, "Room", 1}});
    loaded();
    ASSERT_EQ(state().getRoomNum("Room"), 1);
    open();
    bool played = false;
    EXPECT_EQ(tapped("setting_btn", "openSound", played), Calls{"onClickSetting"});
}

TEST_F(HeaderControls, TheClockSwitchesTheSpeedWhateverTheSceneIsDoing) {
    open();
    // All four flags are set at once, so any check of the scene's state in the clock's handler
    // would show up here.
    apply(*host, {"everything", true, true, true, true});
    bool played = false;
    EXPECT_EQ(tapped("clockMC", "clickSound", played), Calls{"toQuickMode"});
    EXPECT_TRUE(played);
    EXPECT_TRUE(bar->isQuickMode());
    EXPECT_EQ(runtime.label("_header.art.clockMC.quick_btn"), "quickFrame");
    EXPECT_EQ(tapped("clockMC", "clickSound", played), Calls{"toDefaultSpeed"});
    EXPECT_TRUE(played);
    EXPECT_FALSE(bar->isQuickMode());
    EXPECT_EQ(runtime.label("_header.art.clockMC.quick_btn"), "defaultFrame");
}

TEST_F(HeaderControls, RemovalReleasesTheTapsAndEveryList) {
    open();
    // Unlocked first, so that the settings button's silence comes from the removal and not from
    // its lock.
    unlockSettings();
    bar->_remove();
    for (const char* control : {"stressMC", "jisha_btn", "setting_btn", "clockMC"}) {
        bool played = true;
        EXPECT_EQ(tapped(control, "openSound", played), Calls{}) << control;
        EXPECT_FALSE(heard("clickSound")) << control;
    }
    EXPECT_EQ(host->dayNight.size(), 0u);
    EXPECT_EQ(host->quickMode.size(), 0u);
    // With the bar off the state's notices, the text keeps the 0 it showed at opening instead of
    // turning to 7.
    state().setPrisoner(3, 7);
    EXPECT_EQ(text("inUseMC.useMCin.use_txt"), "0");
}

}  // namespace
}  // namespace zelko::testing
