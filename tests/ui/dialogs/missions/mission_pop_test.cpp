/*
 * Drives the two-tab mission list as a player and the scene would, and checks its rows, tabs,
 * scrolling, closing and removal. The fixture initialises the list, fills both tabs through the
 * two data setters and then calls run. From there the tests tap and drag through the runtime and
 * read the results back from display parts, the scroller and the calls recorded by the host. The
 * setters already build the rows, so row checks can come before run, while the mask and the
 * scroller are checked after it.
 */
#include "ui/dialogs/missions/mission_pop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/my_scroll.h"
#include "data/missions/mission_factory.h"
#include "platform/base/game_error.h"
#include "platform/display/text_field.h"
#include "ui/dialogs/info/info_fixture.h"
#include "ui/dialogs/missions/cleared_box.h"
#include "ui/dialogs/missions/mission_mc.h"

namespace zelko::testing {
namespace {

// The trailing dot lets a child's name be appended directly, as in kBox + "close_btn".
const std::string kBox = "mission_pop.art.inBox.";

class MissionListTest : public InfoDialogOf<MissionPop> {
protected:
    // A reference to the base fixture's pointer, not a copy, so it follows whatever dialog holds.
    std::shared_ptr<MissionPop>& list = dialog;

    void SetUp() override {
        // The base goes first because the _init below dereferences main and host.
        InfoDialogOf::SetUp();
        list->_init(*main, *host);
    }
    static std::vector<std::shared_ptr<MissionData>> held(int n) {
        std::vector<std::shared_ptr<MissionData>> missions;
        // The first argument cycles through 1, 2 and 3, so held(5) asks for 1, 2, 3, 1, 2 and
        // neighbouring rows differ.
        for (int i = 0; i < n; ++i) missions.push_back(MissionFactory::getBuildMission(1 + i % 3, 1, 1));
        return missions;
    }
    // n lines: rooms of rank 1 to n cleared 1 to n times.
    static MissionLog cleared(int n) {
        MissionLog::Counts rooms;
        for (int i = 0; i < n; ++i) rooms.push_back(i + 1);
        return MissionLog(rooms, {}, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0);
    }
    // What the scene does on its mission button.
    void open(int heldRows, const MissionLog& log) {
        list->setMissionIchiranData(held(heldRows));
        list->setClearedIchiranData(log);
        list->run();
    }
    bool shown(const char* child) { return runtime->visible(kBox + child); }
    // The child must exist, as the result of find is dereferenced at once.
    rt::DisplayObject& part(const char* child) { return *runtime->find(kBox + child); }
};

// Which sign and bar each tab shows for its number of rows; the rows are 60 high, so five make
// 300 (under the band's 302) and six make 360.
struct ListCase {
    const char* name;
    int32_t tab;
    int rows;
    // The sign belongs to the held missions alone: an empty log leaves it hidden, as the EmptyLog
    // case expects.
    bool notHave;
    bool bar;
};

class MissionListRows : public MissionListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MissionListRows, SignAndScrollBarFollowTheRowsOfTheTab) {
    const ListCase& c = GetParam();
    const bool challenge = c.tab == MissionPop::CHALLENGE;
    // The tab under test gets the case's rows and the other gets 2, so a sign or bar that followed
    // the wrong list would show. EmptyLog, for example, has 2 held missions beside 0 log lines and
    // must show no sign.
    list->setMissionIchiranData(held(challenge ? c.rows : 2));
    list->setClearedIchiranData(cleared(challenge ? 2 : c.rows));
    list->run();
    // A new list opens on the challenge tab, so only the cleared cases need a tap.
    if (!challenge) {
        ASSERT_TRUE(runtime->tap(kBox + "cleared_btn"));
    }

    EXPECT_TRUE(runtime->visible("mission_pop"));
    EXPECT_EQ(shown("notHaveMC"), c.notHave);
    EXPECT_EQ(shown("_depthbar"), c.bar);
    EXPECT_EQ(shown("_depthbox"), c.bar);
    EXPECT_EQ(shown("missionContainer"), challenge);
    EXPECT_EQ(shown("clearedContainer"), !challenge);
    rt::DisplayObject& holder = part(challenge ? "missionContainer" : "clearedContainer");
    // The one mask moves with the tab: the shown holder has it and the hidden one has none.
    EXPECT_EQ(holder.mask().get(), &part("maskMC"));
    EXPECT_EQ(part(challenge ? "clearedContainer" : "missionContainer").mask(), nullptr);
    ASSERT_NE(list->scroll(), nullptr);
    // The scroller works on the shown holder and is started even where the bar stays hidden, as
    // with no rows or five.
    EXPECT_EQ(list->scroll()->TargetContainer.get(), &holder);
    EXPECT_TRUE(list->scroll()->startFlg);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissionListRows,
                         ::testing::Values(ListCase{"NoHeldMission", MissionPop::CHALLENGE, 0, true, false},
                                           ListCase{"HeldJustUnderTheBand", MissionPop::CHALLENGE, 5, false, false},
                                           ListCase{"HeldTallerThanTheBand", MissionPop::CHALLENGE, 6, false, true},
                                           ListCase{"EmptyLog", MissionPop::CLEARED, 0, false, false},
                                           ListCase{"LogJustUnderTheBand", MissionPop::CLEARED, 5, false, false},
                                           ListCase{"LogTallerThanTheBand", MissionPop::CLEARED, 6, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionListTest, RowsStandOneBelowTheOtherWithTheirTextsAndTakeNoTaps) {
    const auto missions = held(3);
    list->setMissionIchiranData(missions);
    // A count of 0 gives no line, so rank 1 is skipped and three lines remain: the room of rank 2
    // with 2, then the two single counts, 1 and 4.
    const MissionLog log({0, 2}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 1, 4);
    list->setClearedIchiranData(log);

    ASSERT_EQ(list->missionRows().size(), 3u);
    auto& holder = static_cast<rt::Container&>(part("missionContainer"));
    for (size_t i = 0; i < 3; ++i) {
        const MissionMC& row = *list->missionRows()[i];
        const double h = row.height();
        EXPECT_DOUBLE_EQ(h, 60);
        // A row's y is its centre: with a height of 60 the three stand at 30, 90 and 150.
        EXPECT_DOUBLE_EQ(row.y, static_cast<double>(i + 1) * h - h / 2);
        EXPECT_EQ(row.jouken(), missions[i]->getJouken());
        EXPECT_EQ(row.clearedFlg(), missions[i]->getClearedFlg());
        EXPECT_FALSE(row.mouseEnabled);
        // Each later row lies beneath the ones before it.
        EXPECT_EQ(holder.getChildIndex(list->missionRows()[i].get()), static_cast<int>(2 - i));
    }
    // The path leads to the third mission's row, which lies at child index 0.
    EXPECT_EQ(runtime->text(kBox + "missionContainer.mission_mc.art.naiyou_txt"), missions[2]->getJouken());

    const auto lines = log.Output();
    ASSERT_EQ(list->clearedRows().size(), 3u);
    auto& clearedHolder = static_cast<rt::Container&>(part("clearedContainer"));
    const std::vector<std::string> counts = {"2回", "1回", "4回"};
    for (size_t i = 0; i < 3; ++i) {
        // Log rows are stacked in the same reverse order, so line i is child 2 - i.
        auto& row = static_cast<rt::Container&>(*clearedHolder.getChildAt(static_cast<int>(2 - i)));
        EXPECT_EQ(row.findAs<rt::TextField>("art.naiyou_txt")->text(), lines[i].getJoken());
        EXPECT_EQ(row.findAs<rt::TextField>("art.cnt_txt")->text(), counts[i]);
    }
    EXPECT_EQ(lines[1].getJoken(), "看守を増やして運営する");
    EXPECT_EQ(lines[2].getJoken(), "ニワトリをタップする");

    // A press on a row reaches the holder, which the scroller drags.
    list->run();
    // Taken after run and before the press, so the difference comes from the drag alone. The
    // pointer goes up from 500 to 380 and the holder must follow upwards, though three rows are
    // only 180 high.
    const double top = holder.y;
    runtime->pressAt({300, 500});
    runtime->moveTo({300, 460});
    runtime->moveTo({300, 380});
    runtime->releaseAt({300, 380});
    EXPECT_LT(holder.y, top);
}

TEST_F(MissionListTest, TabsSwitchFramesHeadingAndListSilently) {
    open(2, cleared(2));
    struct Step {
        const char* tap;
        int32_t mode;
        const char* bg;
        const char* challengeFrame;
        const char* clearedFrame;
        bool heading;
    };
    // A null tap marks the state right after opening, checked before either tab is touched.
    const Step start{nullptr, MissionPop::CHALLENGE, "challengeFrame", "onFrame", "offFrame", false};
    for (const Step& s : {start, Step{"cleared_btn", MissionPop::CLEARED, "clearFrame", "offFrame", "onFrame", true},
                          Step{"challenge_btn", MissionPop::CHALLENGE, "challengeFrame", "onFrame", "offFrame", false}}) {
        // Silences earlier sounds, so that a click heard below could only come from this step.
        quiet();
        if (s.tap) {
            ASSERT_TRUE(runtime->tap(kBox + s.tap));
        }
        // The label is chosen before the string is built, since a std::string must not be made
        // from a null pointer.
        const std::string at = s.tap ? s.tap : "opening";
        EXPECT_FALSE(heard("clickSound")) << at;
        EXPECT_EQ(list->viewMode(), s.mode) << at;
        EXPECT_EQ(runtime->label(kBox + "_bg"), s.bg) << at;
        EXPECT_EQ(runtime->label(kBox + "challenge_btn"), s.challengeFrame) << at;
        EXPECT_EQ(runtime->label(kBox + "cleared_btn"), s.clearedFrame) << at;
        EXPECT_EQ(shown("_clearedMidashi"), s.heading) << at;
    }
}

// Closing on the cleared tab after a drag, then the scene's next opening: the cleared tab again,
// from the top of both lists.
TEST_F(MissionListTest, ReopensOnTheLastTabScrolledToTheTop) {
    // Eight rows are 480 high, more than the band's 302, so both lists can scroll.
    open(8, cleared(8));
    auto& clearedHolder = part("clearedContainer");
    auto& missionHolder = part("missionContainer");
    // Both resting places are noted before the drag, to be compared after the second opening.
    const double clearedTop = clearedHolder.y, missionTop = missionHolder.y;
    ASSERT_TRUE(runtime->tap(kBox + "cleared_btn"));
    runtime->pressAt({300, 600});
    runtime->moveTo({300, 560});
    runtime->moveTo({300, 400});
    runtime->releaseAt({300, 400});
    ASSERT_LT(clearedHolder.y, clearedTop);

    ASSERT_TRUE(runtime->tap(kBox + "close_btn"));
    EXPECT_FALSE(runtime->visible("mission_pop"));
    EXPECT_EQ(missionHolder.mask(), nullptr);

    open(8, cleared(8));
    EXPECT_EQ(list->viewMode(), MissionPop::CLEARED);
    EXPECT_EQ(runtime->label(kBox + "cleared_btn"), "onFrame");
    EXPECT_TRUE(shown("clearedContainer"));
    EXPECT_DOUBLE_EQ(clearedHolder.y, clearedTop);
    EXPECT_DOUBLE_EQ(missionHolder.y, missionTop);
}

// The scene paused the day when it opened the list; the close hands back and then releases
// it. At night there is no pause, and the release changes nothing.
TEST_F(MissionListTest, CloseHandsBackAndThenReleasesThePause) {
    for (bool night : {false, true}) {
        // Both passes share one host, so the day's calls must not be counted again at night.
        host->calls.clear();
        host->night = night;
        // open only fills and runs the list, so the pause which the scene would have taken is set
        // by hand.
        host->paused = !night;
        open(1, cleared(0));
        quiet();
        ASSERT_TRUE(runtime->tap(kBox + "close_btn"));
        EXPECT_TRUE(heard("closeSound"));
        EXPECT_FALSE(runtime->visible("mission_pop"));
        // The order matters here, and pauseOFF is expected at night too, where paused is already
        // false.
        EXPECT_EQ(host->calls, (std::vector<std::string>{"threadEnd", "pauseOFF"})) << night;
        EXPECT_FALSE(host->paused);
    }
}

TEST_F(MissionListTest, ShutdownClosesWithoutHandingBackAndStopsStepping) {
    open(8, cleared(0));
    MyScroll& scroll = *list->scroll();
    auto& holder = part("missionContainer");
    // Puts the holder 200 past its limit, so the scroller has to pull it back frame by frame. That
    // movement proves it is stepping before shutdown.
    holder.y = scroll.MAX_Y + 200;
    runtime->stepFrames(3);
    const double moved = holder.y;
    EXPECT_LT(moved, scroll.MAX_Y + 200);

    list->shutdown();
    EXPECT_FALSE(runtime->visible("mission_pop"));
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(holder.mask(), nullptr);
    runtime->stepFrames(3);
    // The holder stays exactly where shutdown found it: no more steps, and no jump back to the
    // top.
    EXPECT_DOUBLE_EQ(holder.y, moved);
}

TEST_F(MissionListTest, NoObserverOfTheHolderAndDeafOnceRemoved) {
    open(1, cleared(1));
    auto other = std::make_shared<MissionPop>();
    // Bringing another popup to the front would hide an observer; the list stays visible.
    host->front(other.get());
    EXPECT_TRUE(runtime->visible("mission_pop"));

    list->_remove();
    // The tap still hits the button and returns true, but after _remove nothing answers it, so the
    // tab stays as it was.
    ASSERT_TRUE(runtime->tap(kBox + "cleared_btn"));
    EXPECT_EQ(list->viewMode(), MissionPop::CHALLENGE);
    ASSERT_TRUE(runtime->tap(kBox + "close_btn"));
    EXPECT_TRUE(host->calls.empty());
    // Neither _remove nor the unanswered close button hides the list.
    EXPECT_TRUE(runtime->visible("mission_pop"));
}

TEST_F(MissionListTest, UseBeforeInitIsAnError) {
    // Made without _init, unlike the fixture's list, so run and both setters must each throw.
    auto fresh = std::make_shared<MissionPop>();
    EXPECT_THROW(fresh->run(), rt::GameError);
    EXPECT_THROW(fresh->setMissionIchiranData({}), rt::GameError);
    EXPECT_THROW(fresh->setClearedIchiranData(cleared(1)), rt::GameError);
}

}  // namespace
}  // namespace zelko::testing
