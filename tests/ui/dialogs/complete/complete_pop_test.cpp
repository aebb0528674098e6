#include "ui/dialogs/complete/complete_pop.h"

#include <gtest/gtest.h>

#include "complete_fixture.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"

namespace zelko::testing {
namespace {

// A cleared mission of a given type, target and speaker, with an experience reward of 120.
class TestMission : public MissionData {
public:
    TestMission(std::string type, int32_t target, std::string tag = "N", int32_t charNo = 2)
        : MissionData(false, charNo, charNo, 0) {
        buildType = std::move(type);
        mokuhyouLv = target;
        jokenStr = "条件の文";
        after_naiyou = "よくやった！";
        charTag = std::move(tag);
        reward = 120;
    }
};

class CompleteTest : public AdDialogTest<CompletePop> {
protected:
    void show(std::string type, int32_t target, std::string tag = "N") {
        dialog->setCompleteBuildMission(std::make_shared<TestMission>(std::move(type), target, std::move(tag)));
        dialog->run();
    }
    rt::Container& faceHolder() { return static_cast<rt::Container&>(node("_container.talkMC.charContainer")); }
};

struct NaiyouCase {
    const char* name;
    const char* type;
    int32_t target;
    const char* naiyou;
};

class CompleteNaiyou : public CompleteTest, public ::testing::WithParamInterface<NaiyouCase> {};

TEST_P(CompleteNaiyou, SaysWhatTheMissionAskedAndTheExperience) {
    const NaiyouCase& c = GetParam();
    show(c.type, c.target);
    EXPECT_EQ(text("_container.naiyou_txt"), c.naiyou);
    EXPECT_EQ(text("_container.bonus_txt"), "経験値 +120");
    EXPECT_EQ(text("_container.talkMC.talk_txt"), "よくやった！");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompleteNaiyou,
    ::testing::Values(NaiyouCase{"BuildRoom", "Room", 1, "牢屋を設置する"},
                      NaiyouCase{"RankUpRoom", "Toilet", 3, "トイレのランクを3にする"},
                      NaiyouCase{"ControlRoom", "Kansyu", 1, "管理室を設置する"},
                      NaiyouCase{"Food", "Food", 2, "食事『おにぎり定食』を与える"},
                      NaiyouCase{"Guards", "Kanshu", 5, "看守を増やす"},
                      NaiyouCase{"Days", "DAY", 10, "条件の文"}, NaiyouCase{"Money", "MONEY", 1, "条件の文"},
                      NaiyouCase{"Reward", "REWARD", 1, "条件の文"},
                      NaiyouCase{"UniqueFacility", "Bath", 2, "条件の文"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CompleteTest, RunWithoutAMissionFails) {
    try {
        dialog->run();
        FAIL() << "no error";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "ミッションがない");
    }
    EXPECT_FALSE(dialog->visible);
}

struct SpeakerCase {
    const char* name;
    const char* tag;
    const char* face;  // class of the face clip, "" for none
    const char* voice;
};

class CompleteSpeaker : public CompleteTest, public ::testing::WithParamInterface<SpeakerCase> {};

// The face goes into the talk box when the dialog runs, replacing the last one; the voice comes
// with the open dialog on the 9th frame.
TEST_P(CompleteSpeaker, ShowsTheFaceAndPlaysTheVoiceOnceOpen) {
    const SpeakerCase& c = GetParam();
    show("Room", 1, "P");
    untilOpen();
    tapClose();
    runtime->advanceMs(1100);

    quiet();
    show("Room", 1, c.tag);
    if (*c.face) {
        ASSERT_EQ(faceHolder().numChildren(), 1);
        EXPECT_EQ(faceHolder().getChildAt(0)->className(), c.face);
    } else {
        EXPECT_EQ(faceHolder().numChildren(), 0);
    }
    runtime->stepFrames(7);
    EXPECT_FALSE(*c.voice && heard(c.voice)) << "before the 9th frame";
    runtime->stepFrames(3);
    for (const char* v : {"shujinVoiceSound", "kanshuVoiceSound", "naviVoiceSound"})
        EXPECT_EQ(heard(v), std::string(v) == c.voice) << v;
}

INSTANTIATE_TEST_SUITE_P(Cases, CompleteSpeaker,
                         ::testing::Values(SpeakerCase{"Prisoner", "P", "S_Char_2", "shujinVoiceSound"},
                                           SpeakerCase{"Guard", "K", "K_Char_2", "kanshuVoiceSound"},
                                           SpeakerCase{"Navigator", "N", "Navi", "naviVoiceSound"},
                                           SpeakerCase{"Nobody", "", "", ""}),
                         [](const auto& info) { return info.param.name; });

struct LayoutCase {
    const char* name;
    bool adReady;
    double talkY, closeY;
};

class CompleteLayout : public CompleteTest, public ::testing::WithParamInterface<LayoutCase> {};

// Centred on the stage with the ad laid over its marker at once; the close button, the frame
// around the ad and the slot wait for the 9th frame, where the layout follows web ads.
TEST_P(CompleteLayout, OpensCentredAndLaysItselfOutForTheAdOnTheNinthFrame) {
    const LayoutCase& c = GetParam();
    host->ad.ready = c.adReady;
    show("Room", 1);
    EXPECT_TRUE(dialog->visible);
    EXPECT_EQ(dialog->x, 320);
    EXPECT_EQ(dialog->y, 480);
    EXPECT_EQ(host->ad.location, marker());
    EXPECT_EQ(host->ad.location, (rt::Rect{170, 375, 300, 250}));
    EXPECT_FALSE(shown("close_btn"));
    EXPECT_FALSE(shown("_waku"));

    runtime->stepFrames(7);
    EXPECT_FALSE(shown("close_btn"));
    untilOpen();
    EXPECT_EQ(frame(), 9);
    EXPECT_TRUE(shown("close_btn"));
    EXPECT_EQ(shown("_waku"), c.adReady);
    EXPECT_EQ(host->ad.started, c.adReady);
    EXPECT_EQ(node("_container.talkMC").y, c.talkY);
    EXPECT_EQ(node("close_btn").y, c.closeY);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompleteLayout,
                         ::testing::Values(LayoutCase{"WebAds", true, 223, 251}, LayoutCase{"NoWebAds", false, 300, 120}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CompleteTest, AdReloadReloadsTheSlot) {
    dialog->ad_reload();
    EXPECT_EQ(log.calls, std::vector<std::string>{"ad._reload"});
}

// The close button stops the slot and fades out over one second, ignoring taps meanwhile; then
// the mission is forgotten and the dialog hands back once.
TEST_F(CompleteTest, CloseFadesOutForASecondThenForgetsTheMissionAndHandsBackOnce) {
    host->ad.ready = true;
    show("Room", 1, "P");
    untilOpen();
    log.clear();
    ASSERT_TRUE(tapClose());
    EXPECT_EQ(log.calls, std::vector<std::string>{"ad._stop"});
    runtime->advanceMs(500);
    EXPECT_NEAR(dialog->alpha, 0.5, 0.05);
    ASSERT_TRUE(tapClose());
    runtime->advanceMs(400);
    EXPECT_TRUE(dialog->visible);
    EXPECT_EQ(log.count("threadEnd"), 0);
    runtime->advanceMs(200);
    EXPECT_FALSE(dialog->visible);
    EXPECT_EQ(log.count("threadEnd"), 1);
    EXPECT_EQ(log.count("ad._stop"), 2) << "at the tap and on closing";
    EXPECT_EQ(dialog->mission(), nullptr);
}

// Another popup in front shuts it down: hidden, no hand-back, the mission kept. Shut down
// while opening or fading, it neither starts the ad later nor hands back.
TEST_F(CompleteTest, ShutdownHidesWithoutHandingBackAndEndsWhatWasUnderWay) {
    host->ad.ready = true;
    show("Room", 1);
    runtime->stepFrames(3);
    host->front(nullptr);
    EXPECT_FALSE(dialog->visible);
    runtime->stepFrames(20);
    EXPECT_FALSE(host->ad.started);
    EXPECT_NE(dialog->mission(), nullptr);

    dialog->run();
    untilOpen();
    ASSERT_TRUE(tapClose());
    runtime->advanceMs(300);
    dialog->shutdown();
    runtime->advanceMs(2000);
    EXPECT_EQ(log.count("threadEnd"), 0);
    EXPECT_FALSE(dialog->visible);

    dialog->run();
    EXPECT_EQ(dialog->alpha, 1);
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(shown("close_btn"));
}

TEST_F(CompleteTest, RemoveLeavesTheScenesObservers) {
    show("Room", 1);
    dialog->_remove();
    host->front(nullptr);
    EXPECT_TRUE(dialog->visible);
}

}  // namespace
}  // namespace zelko::testing
