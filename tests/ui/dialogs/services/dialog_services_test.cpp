#include <gtest/gtest.h>

#include "data/missions/mission_factory.h"
#include "data/state/state_fixture.h"
#include "support/fakes/dialogs/fake_dialogs.h"
#include "support/fakes/dialogs/fake_tutorial.h"

namespace zelko::testing {
namespace {

using DialogServices = StateTest;

TEST_F(DialogServices, TheLevelUpDialogObservesTheStateUntilItIsRemoved) {
    CallLog log;
    SAVEDATA& s = loaded();
    {
        // The inner block ends the dialog's life while it is still registered. The log lives
        // outside so that the count can be read afterwards; it is cumulative, so a count that
        // stays at 1 means no further call.
        FakeLevelup levelup(log);
        s.addObserver(levelup);
        s.setSkillLv(1, 1);
        EXPECT_EQ(log.count("levelup.updateSAVE"), 1);
        s.deleteObserver(levelup);
        s.setSkillLv(1, 2);
        EXPECT_EQ(log.count("levelup.updateSAVE"), 1);
        s.addObserver(levelup);
    }
    s._load();  // a dialog destroyed while registered is not called
    EXPECT_EQ(log.count("levelup.updateSAVE"), 1);
}

// The cleared and the held mission differ in the first factory argument, so mixing up the two
// lists would change the texts checked below.
TEST_F(DialogServices, TheMissionListTakesHeldMissionsAndTheClearedLog) {
    CallLog log;
    SAVEDATA& s = loaded();
    s.addCompMission(*MissionFactory::getBuildMission(1, 1, 1));
    FakeMissionList list(log);
    list.setMissionIchiranData({MissionFactory::getBuildMission(2, 1, 1)});
    list.setClearedIchiranData(s.getMissionLog());
    ASSERT_TRUE(list.cleared);
    ASSERT_EQ(list.cleared->Output().size(), 1u);
    EXPECT_EQ(list.cleared->Output()[0].getJoken(), "牢屋をランク2にする");
    EXPECT_EQ(list.held[0]->getBuildType(), "Toilet");
}

TEST(DialogFakes, HelpClosesThroughItsCallbackAndTheTutorialAnswersItsScript) {
    CallLog log;
    FakeHelp help(log);
    int closed = 0;
    help.onClose = [&] { ++closed; };
    help.run();
    help.shutdown();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(help.popupKind(), PopupKind::Help);

    FakeTalky talky(log);
    talky.setEasyData(nullptr);
    talky.setAgreeText();
    EXPECT_TRUE(talky.answered);

    FakeTutorial tutorial(log);
    EXPECT_FALSE(tutorial.visible);
    tutorial.done.insert("BUILD");
    EXPECT_FALSE(tutorial.setMasta("BUILD"));
    EXPECT_TRUE(tutorial.setMasta("DAY"));
    rt::Clip button;
    tutorial.target = &button;
    EXPECT_TRUE(tutorial.checkTarget(&button));
    EXPECT_FALSE(tutorial.checkTarget(nullptr));
}

}  // namespace
}  // namespace zelko::testing
