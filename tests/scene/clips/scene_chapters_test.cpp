/*
 * Plays the scene's chapter clips frame by frame and checks what they show, when they hide and
 * which listener method they call. SceneChapters finds its clips on a screen container, binds
 * scripts to their frames and reports to a ChapterListener, here SceneStandIn, which records the
 * calls. The clips must be on the screen before SceneChapters is built. Time passes only through
 * stepFrames, so a clip started at frame 1 reaches frame 1 + n after n steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/text_field.h"
#include "platform/runtime/headless_runtime.h"
#include "scene/clips/clip_scripts.h"
#include "scene/clips/intake_clips.h"
#include "scene/clips/scene_chapters.h"

namespace {

using zelko::SceneChapters;

// The scene's side: records each call with the frame of the clip that made it, and ends the
// arrival clips as the scene does.
struct SceneStandIn : zelko::ChapterListener {
    // Filled in by the fixture afterwards, since SceneChapters needs the listener before it can be
    // built.
    SceneChapters* chapters = nullptr;
    std::vector<std::string> calls;
    std::function<void()> onCall;
    void record(const std::string& what) {
        calls.push_back(what);
        // Runs during the callback itself, so a test can look at the clip's state at that very
        // moment.
        if (onCall) onCall();
    }
    void standbyStartMC_end() override { record("standbyStartMC_end"); }
    void startMC_end() override { record("startMC_end"); }
    void endMC_fin() override { record("endMC_fin"); }
    void comingMissionEnd() override {
        record("comingMissionEnd");
        // The arrival clips are not hidden for the listener as the other chapters are; without
        // this they would stay on the screen after their last frame.
        zelko::stopAndHide(chapters->comingMission());
    }
    void youbouArriveEnd() override {
        record("youbouArriveEnd");
        zelko::stopAndHide(chapters->youbouArrive());
    }
};

// chapters is declared last and so destroyed first, before the screen and the listener that it was
// given by reference.
struct ChaptersTest : ::testing::Test {
    rt::HeadlessRuntime rt;
    std::shared_ptr<rt::Container> screen = std::make_shared<rt::Container>();
    SceneStandIn scene;
    std::unique_ptr<SceneChapters> chapters;

    void SetUp() override {
        // The name is the first part of the paths that the tests look up, such as "scene.hintMC".
        screen->name = "scene";
        rt.stage().addChild(screen);
        SceneChapters::addClipsTo(*screen);
        chapters = std::make_unique<SceneChapters>(*screen, scene);
        scene.chapters = chapters.get();
        // A clip's first step on the stage shows frame 1 instead of advancing. Using it up here
        // keeps the frame counts in the tests simple.
        rt.stepFrames(1);
    }
};

TEST(ChapterAssets, EveryNameAndChildTheCodeAsksForResolves) {
    auto& lib = rt::AssetLibrary::instance();
    auto refs = SceneChapters::assetReferences();
    // The two intake clips are created and bound outside SceneChapters, so their names are added
    // to its list by hand.
    refs.push_back(zelko::kIntakePopupLinkage);
    refs.push_back(zelko::kIntakeEffectLinkage);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // missing names.
    EXPECT_EQ(lib.missing(refs), std::vector<std::string>{});

    struct Row {
        const char* linkage;
        int frames;
    };
    // The later tests count on these lengths: a clip whose timeline changes here also needs new
    // step counts there.
    for (Row row : {Row{"StandbyStartMC", 76}, Row{"DAY_START", 76}, Row{"DAY_END", 76}, Row{"ComingMissionMC", 55},
                    Row{"YoubouArriveMC", 55}, Row{"HintMC", 121}, Row{"EmergencyMC", 41}, Row{"AddedMC", 60},
                    Row{"PrisonerAddedPop", 11}, Row{"PrisonerIncreaseEffect", 14}}) {
        SCOPED_TRACE(row.linkage);
        EXPECT_EQ(lib.createClip(row.linkage)->totalFrames(), row.frames);
    }
    EXPECT_EQ(lib.createClip("DAY_START")->className(), "DAY_START");
    EXPECT_EQ(lib.createClip("DAY_END")->className(), "DAY_END");
    EXPECT_EQ(lib.createClip("HintMC")->className(), "HintMC");
    auto band = lib.createClip("EmergencyMC");
    EXPECT_GT(band->frameOf("loop"), 8);  // after the message shows, before the loop back
    EXPECT_LT(band->frameOf("loop"), 41);
    // The banner's replay depends on two labels, one where it is fully shown and one where it
    // starts to leave.
    EXPECT_GE(lib.createClip("AddedMC")->labels().size(), 2u);
    EXPECT_EQ(lib.createClip("EmergencyMC")->findAs<rt::TextField>("emMC.naiyou_txt")->text(), "暴動が発生しています");
}

TEST_F(ChaptersTest, AtRestHiddenStoppedAndDeaf) {
    for (rt::Clip* c : {&chapters->standbyStart(), &chapters->dayStart(), &chapters->dayEnd(), &chapters->comingMission(),
                        &chapters->youbouArrive(), &chapters->hint(), &chapters->emergency(), &chapters->added()}) {
        SCOPED_TRACE(c->name);
        EXPECT_FALSE(c->visible);
        EXPECT_FALSE(c->isPlaying());
        EXPECT_FALSE(c->mouseEnabled);
        EXPECT_FALSE(c->mouseChildren);
    }
    for (const char* part : {"emMC", "overbar", "underbar"}) EXPECT_FALSE(chapters->emergency().find(part)->mouseEnabled);
    // The standby clip is the exception: it is visible at rest, and its button takes the mouse
    // while the clip itself and its background do not.
    EXPECT_TRUE(rt.visible("scene.standbyMC"));
    EXPECT_FALSE(chapters->standby().mouseEnabled);
    EXPECT_FALSE(chapters->standby().find("_bg")->mouseEnabled);
    EXPECT_TRUE(chapters->standby().find("btn")->mouseEnabled);
    EXPECT_FALSE(chapters->isPlayingChapters());
    EXPECT_TRUE(scene.calls.empty());
}

TEST_F(ChaptersTest, EachChapterCallsTheSceneFromItsLastScriptedFrame) {
    struct Row {
        // A pointer to the accessor, so that each row can name its clip without an instance of
        // SceneChapters.
        rt::Clip& (SceneChapters::*clip)() const;
        int lastFrame;
        const char* call;
        bool arrival;
    };
    for (Row row : {Row{&SceneChapters::standbyStart, 76, "standbyStartMC_end", false},
                    Row{&SceneChapters::dayStart, 76, "startMC_end", false},
                    Row{&SceneChapters::dayEnd, 76, "endMC_fin", false},
                    Row{&SceneChapters::comingMission, 55, "comingMissionEnd", true},
                    Row{&SceneChapters::youbouArrive, 55, "youbouArriveEnd", true}}) {
        rt::Clip& clip = ((*chapters).*row.clip)();
        SCOPED_TRACE(row.call);
        scene.calls.clear();
        // Starts as true so that the check below also fails if the hook never runs.
        bool shownAtCall = true;
        // The hook refers to locals of this loop pass, so it is cleared at the end of the pass.
        scene.onCall = [&] { shownAtCall = clip.visible || clip.isPlaying(); };
        zelko::startFromFirstFrame(clip);
        EXPECT_TRUE(chapters->isPlayingChapters());  // the scene is busy meanwhile
        EXPECT_EQ(chapters->arrivalClipVisible(), row.arrival);
        // From frame 1, a 76-frame clip takes 74 steps to frame 75, one short of its last.
        rt.stepFrames(row.lastFrame - 2);
        EXPECT_TRUE(scene.calls.empty());  // nothing before the last frame
        rt.stepFrames(1);
        EXPECT_EQ(scene.calls, std::vector<std::string>{row.call});
        EXPECT_EQ(clip.currentFrame(), row.lastFrame);
        if (!row.arrival) {
            EXPECT_FALSE(shownAtCall);  // stopped and hidden before the call
        }
        EXPECT_FALSE(clip.visible);
        EXPECT_FALSE(chapters->isPlayingChapters());
        // Longer than any of these clips, so one that wrapped round and played again would call a
        // second time.
        rt.stepFrames(100);
        EXPECT_EQ(scene.calls.size(), 1u);
        scene.onCall = nullptr;
    }
    // Started again, a chapter plays from frame 1 once more.
    zelko::startFromFirstFrame(chapters->dayEnd());
    EXPECT_EQ(chapters->dayEnd().currentFrame(), 1);
}

TEST_F(ChaptersTest, TheWarningLoopsFromItsLabelWhileTheRiotLasts) {
    chapters->startEmergency("暴動が発生しています");
    auto& band = chapters->emergency();
    EXPECT_EQ(rt.text("scene.emergencyMC.emMC.naiyou_txt"), "暴動が発生しています");
    // The band is visible from the start, but its message part stays hidden until frame 8.
    EXPECT_FALSE(band.find("emMC")->visible);
    rt.stepFrames(6);  // frame 7
    EXPECT_FALSE(band.find("emMC")->visible);
    rt.stepFrames(1);  // frame 8
    EXPECT_TRUE(band.find("emMC")->visible);
    const int loop = band.frameOf("loop");
    // The label is at frame 9, so one pass covers frames 9 to 40, which is 32 steps; 300 steps go
    // round about nine times.
    for (int i = 0; i < 300; ++i) {
        rt.stepFrames(1);
        ASSERT_GE(band.currentFrame(), loop);
        ASSERT_LT(band.currentFrame(), 41);  // frame 41 sends it straight back to the label
        ASSERT_TRUE(band.find("emMC")->visible);
    }
    EXPECT_TRUE(rt.visible("scene.emergencyMC"));
    chapters->stopEmergency();
    EXPECT_FALSE(band.visible);
    EXPECT_FALSE(band.isPlaying());
    chapters->startEmergency("暴動が発生しています");
    EXPECT_FALSE(band.find("emMC")->visible);  // the message waits for frame 8 again
}

TEST_F(ChaptersTest, TheAddedBannerRestartsItsShowingPartWhileStillShowing) {
    auto& banner = chapters->added();
    // The labels split the banner into three parts. A replay before the first label or from the
    // second on starts at frame 1; a replay between them jumps back to the first label, so the
    // entry is not repeated.
    const int show = banner.labels()[0].frame, out = banner.labels()[1].frame;
    chapters->replayAdded("新たな囚人を収容しました");
    EXPECT_EQ(rt.text("scene.addedMC._in.detail_txt"), "新たな囚人を収容しました");
    EXPECT_EQ(banner.currentFrame(), 1);
    // Steps from frame 1 to show - 2, just before the first label.
    rt.stepFrames(show - 3);  // still entering: from frame 1
    chapters->replayAdded("看守を追加しました");
    EXPECT_EQ(banner.currentFrame(), 1);
    // Steps from frame 1 to show + 6, which has to lie before the second label.
    rt.stepFrames(show + 5);  // showing: back to the first label
    chapters->replayAdded("囚人を教育しました");
    EXPECT_EQ(banner.currentFrame(), show);
    EXPECT_EQ(rt.text("scene.addedMC._in.detail_txt"), "囚人を教育しました");
    // Steps from the first label to out + 2, inside the leaving part.
    rt.stepFrames(out + 2 - show);  // leaving: from frame 1
    chapters->replayAdded("看守を追加しました");
    EXPECT_EQ(banner.currentFrame(), 1);
    rt.stepFrames(59);
    EXPECT_EQ(banner.currentFrame(), 60);
    EXPECT_FALSE(banner.visible);
    EXPECT_FALSE(banner.isPlaying());
}

TEST_F(ChaptersTest, HintBannerAndIntakeClipsHideThemselves) {
    chapters->playHint("面会室を建てよう");
    EXPECT_EQ(rt.text("scene.hintMC._animation.hint_txt"), "面会室を建てよう");
    EXPECT_TRUE(rt.visible("scene.hintMC"));
    // Frame 120, the last on which the hint is visible; the next step reaches 121 and hides it.
    rt.stepFrames(119);
    EXPECT_TRUE(rt.visible("scene.hintMC"));
    rt.stepFrames(1);
    EXPECT_FALSE(rt.visible("scene.hintMC"));
    EXPECT_EQ(chapters->hint().currentFrame(), 121);

    auto& lib = rt::AssetLibrary::instance();
    auto popup = lib.createClip(zelko::kIntakePopupLinkage);
    auto effect = lib.createClip(zelko::kIntakeEffectLinkage);
    // These clips belong to no SceneChapters, so each gets its script from its own bind function
    // before it goes on the stage.
    zelko::bindIntakePopup(*popup);
    zelko::bindIntakeEffect(*effect);
    screen->addChild(popup);
    screen->addChild(effect);
    rt.stepFrames(10);  // the first frame on the stage is frame 1
    EXPECT_TRUE(popup->visible);
    rt.stepFrames(1);
    EXPECT_FALSE(popup->visible);
    EXPECT_EQ(popup->currentFrame(), 11);
    EXPECT_TRUE(effect->visible);
    // Both clips joined the stage together, so the effect is at frame 11 when the popup hides and
    // needs three more steps to reach 14.
    rt.stepFrames(3);
    EXPECT_FALSE(effect->visible);
    EXPECT_EQ(effect->currentFrame(), 14);
}

TEST_F(ChaptersTest, RemovedBindingsCallNothing) {
    zelko::startFromFirstFrame(chapters->dayEnd());
    // The screen still holds the clip after its chapters are gone. The 200 steps go well past
    // frame 76, where a binding left in place would call endMC_fin.
    chapters.reset();
    rt.stepFrames(200);
    EXPECT_TRUE(scene.calls.empty());
}

TEST_F(ChaptersTest, AScreenWithoutAClipIsNamed) {
    rt::Container bare;
    try {
        // The constructor looks up its clips and throws when one is absent; the message has to
        // name the clip so that a broken screen can be traced.
        SceneChapters missing(bare, scene);
        FAIL() << "expected an error";
    } catch (const rt::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("StandbyStartMC"), std::string::npos);
    }
}

}  // namespace
