/*
 * Plays a TitleScene on a headless runtime, frame by frame and tap by tap, and checks where the
 * opening stands, what is visible, which effects ran and what is left after removal. The fixture
 * is both the scene's host and the sound host, so requests from the scene end up in counters and
 * lists that the tests read. SetUp puts the scene on the stage, and the opening waits on frame 1
 * until _start(). From there it pauses at frames 31 and 61 for a tap, and its last frame brings up
 * the prompt and asks the tutorial whether it is due.
 */
#include "app/scenes/title_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/opening_tutorial.h"
#include "app/scenes/title_host.h"
#include "app/sound/main_sound.h"
#include "platform/browser/browser.h"
#include "platform/display/clip.h"
#include "platform/runtime/headless_runtime.h"
#include "platform/runtime/input.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/ttf_text_metrics.h"
#include "platform/sound/sound_system.h"

namespace zelko {
namespace {

// Stands in for the real tutorial: it draws nothing of its own, records the keys it is asked
// about, answers with `due` and counts runs and removals.
class Tutorial final : public OpeningTutorial {
public:
    explicit Tutorial(int& removed) : removed(removed) {}
    rt::DisplayObject& view() override { return *view_; }
    bool setMasta(const std::string& key) override {
        keys.push_back(key);
        return due;
    }
    void run() override { ++runs; }
    void _remove() override { ++removed; }
    // Has to be changed before the opening ends, since that is when the scene asks.
    bool due = true;
    std::vector<std::string> keys;
    int runs = 0;
    // Refers to a counter in the fixture, so the count can still be read after the scene has let
    // go of its tutorial.
    int& removed;

private:
    std::shared_ptr<rt::Clip> view_ = std::make_shared<rt::Clip>();
};

// Members are destroyed in reverse order, so the scene, declared last, goes first, while the sound
// and the runtime it uses still exist.
struct TitleTest : ::testing::Test, TitleHost, SoundHost {
    rt::HeadlessRuntime runtime;
    rt::SoundSystem soundSystem;
    MainSound sound{*this};
    int games = 0;
    // Borrowed from the unique_ptr handed to the scene. It is set by the end of SetUp and must not
    // be followed after _remove().
    Tutorial* tutorial = nullptr;
    int tutorialRemoved = 0;
    std::vector<std::string> opened;
    std::unique_ptr<TitleScene> title;

    // SoundHost
    int32_t chudanFlg() const override { return 0; }
    int32_t storedSoundNg() const override { return 0; }
    void storeSoundNg(int32_t) override {}
    // TitleHost
    MainSound& sounds() override { return sound; }
    void toGame(int32_t) override { ++games; }
    std::string privacyPageUrl() const override { return "http://127.0.0.1/app_p/privacy.html"; }
    std::unique_ptr<OpeningTutorial> createOpeningTutorial() override {
        auto t = std::make_unique<Tutorial>(tutorialRemoved);
        tutorial = t.get();
        return t;
    }

    void SetUp() override {
        rt::setUrlOpener([this](const std::string& u) {
            opened.push_back(u);
            return true;
        });
        title = std::make_unique<TitleScene>(*this);
        runtime.stage().addChild(title->clip);
    }
    // The opener captures this fixture, so it has to be replaced before the fixture is destroyed.
    void TearDown() override { rt::setUrlOpener({}); }

    rt::Clip& movie() { return *title->movie; }
    rt::Clip& prompt() { return *title->clip->findAs<rt::Clip>("tap_start"); }
    // A tap on the opening as the runtime delivers it between frames.
    void tapOpening() { ASSERT_TRUE(runtime.tap("title.openning")); }
    // Plays until the opening stands at `frame`.
    void playTo(int frame) {
        // The limit of 200 steps turns a movie that stopped early into a failure instead of an
        // endless loop. If the movie already stands at `frame`, no step is made.
        for (int i = 0; i < 200 && movie().currentFrame() != frame; ++i) runtime.stepFrames(1);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(movie().currentFrame(), frame);
    }
    // Taps on at both pauses and plays to the opening's end.
    void playThroughTheOpening() {
        playTo(31);
        tapOpening();
        playTo(61);
        tapOpening();
        playTo(movie().totalFrames());
    }
    // An effect that has ended still counts as recent, so a check may come some frames after the
    // start.
    bool recent(const char* effect) { return sound.soundMaster.sm.isRecent(effect); }
};

TEST_F(TitleTest, StartPlaysTitleMusicAndTheOpeningWithThePromptHidden) {
    runtime.stepFrames(3);
    EXPECT_EQ(movie().currentFrame(), 1);  // stopped until the gate starts the scene
    EXPECT_TRUE(title->_start());
    EXPECT_EQ(sound.mainSoundFlg, MainSound::SOUND_NO_TITLE);
    EXPECT_EQ(sound.soundMaster.sm.nowBGM(), "titleSound");
    EXPECT_TRUE(movie().isPlaying());
    EXPECT_FALSE(prompt().visible);
    EXPECT_FALSE(prompt().isPlaying());
}

TEST_F(TitleTest, TheOpeningsFrameScriptsPauseAndPlayEffects) {
    title->_start();
    // The effect belongs to frame 20: it is not recent at 19 and is one step later.
    playTo(19);
    EXPECT_FALSE(recent("e1Sound"));
    runtime.stepFrames(1);
    EXPECT_TRUE(recent("e1Sound"));
    playTo(31);
    // Five more steps tell a real pause from a movie that merely passes frame 31.
    runtime.stepFrames(5);
    EXPECT_EQ(movie().currentFrame(), 31);  // waits for a tap
    EXPECT_FALSE(recent("e2Sound"));
    // The tap itself moves the movie from 31 to 32 and runs that frame's effect; no frame is
    // stepped in between.
    tapOpening();
    EXPECT_EQ(movie().currentFrame(), 32);
    EXPECT_TRUE(recent("e2Sound"));
    EXPECT_TRUE(recent("clickSound"));
    playTo(61);
    runtime.stepFrames(5);
    EXPECT_EQ(movie().currentFrame(), 61);
    EXPECT_FALSE(prompt().visible);
    tapOpening();
    playTo(movie().totalFrames());
    // The frame loop of that frame finished the opening.
    EXPECT_FALSE(movie().visible);
    EXPECT_TRUE(prompt().visible);
    EXPECT_TRUE(prompt().isPlaying());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->keys, std::vector<std::string>{"OP"});
    EXPECT_EQ(tutorial->runs, 1);
    runtime.stepFrames(30);
    EXPECT_EQ(tutorial->runs, 1);  // once per title
}

// Relative luminance of an 0xAARRGGBB pixel, as the contrast rule of web accessibility has it.
double luminance(uint32_t argb) {
    // Turns a channel of 0 to 255 into linear light. Values up to 10 take the straight part (10 /
    // 255 = 0.039, giving about 0.003), and 11 is the first to take the power curve.
    auto lin = [](uint32_t c) {
        double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin((argb >> 16) & 0xFF) + 0.7152 * lin((argb >> 8) & 0xFF) + 0.0722 * lin(argb & 0xFF);
}

// The prompt pulses over the gate's bars. At every frame of the pulse the cores of its
// letters (the fifth of the pixels the text changes most) stand apart from what lies behind
// them by a contrast of at least 4.5 to 1.
TEST_F(TitleTest, ThePromptIsLegibleAtEveryPointOfItsPulse) {
    rt::sdl::TtfTextMetrics::installJapanese();
    title->_start();
    playThroughTheOpening();
    ASSERT_TRUE(prompt().visible);
    auto* label = prompt().find("label_txt");
    for (int f = 1; f <= prompt().totalFrames(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // Holds the pulse still, so that the two renderings below differ only by the label.
        prompt().gotoAndStop(f);
        const auto with = rt::sdl::renderToImage(runtime.stage(), 640, 960);
        label->visible = false;
        const auto without = rt::sdl::renderToImage(runtime.stage(), 640, 960);
        label->visible = true;
        std::vector<std::pair<double, double>> changed;  // (change, contrast)
        for (size_t i = 0; i < with.pixels.size(); ++i) {
            if (with.pixels[i] == without.pixels[i]) continue;
            const double a = luminance(with.pixels[i]), b = luminance(without.pixels[i]);
            // The ratio runs from 1 for equal luminances to 21 for white on black (1.05 / 0.05).
            changed.emplace_back(std::fabs(a - b), (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
        // Also guarantees that the fifth kept below holds at least 200 pixels, so min_element has
        // something to point to.
        ASSERT_GT(changed.size(), 1000u);
        // The largest change comes first, so the cut keeps the letter cores and drops the blended
        // edges, whose contrast is low by nature.
        std::sort(changed.begin(), changed.end(), [](auto& x, auto& y) { return x.first > y.first; });
        changed.resize(changed.size() / 5);
        const double worst = std::min_element(changed.begin(), changed.end(), [](auto& x, auto& y) {
                                 return x.second < y.second;
                             })->second;
        EXPECT_GE(worst, 4.5);
    }
}

TEST_F(TitleTest, TwoTapsBetweenTwoFramesMoveOneFrame) {
    title->_start();
    playTo(5);
    tapOpening();
    tapOpening();
    // The first tap went from 5 to 6; the second came before any frame event and moved nothing.
    EXPECT_EQ(movie().currentFrame(), 6);
    runtime.stepFrames(1);
    EXPECT_EQ(movie().currentFrame(), 7);
    tapOpening();  // after a frame event a tap moves it on again
    EXPECT_EQ(movie().currentFrame(), 8);
}

TEST_F(TitleTest, AnOpeningPastItsLastFrameIgnoresTapsAndATutorialNotDueIsNotRun) {
    tutorial->due = false;
    title->_start();
    playThroughTheOpening();
    EXPECT_EQ(tutorial->runs, 0);
    EXPECT_FALSE(runtime.tap("title.openning"));  // hidden now
    EXPECT_EQ(movie().currentFrame(), movie().totalFrames());
}

TEST_F(TitleTest, TitleArtAndPrivacyButton) {
    title->_start();
    ASSERT_TRUE(runtime.tap("title.policy_btn"));
    EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1/app_p/privacy.html"});
    // The tap on the button must not also count as a tap on the title art, which starts the game.
    EXPECT_EQ(games, 0);
    rt::TouchEvent click(rt::kClick, true, 0, {320, 480});
    // Dispatched straight to the art, so whatever lies above it plays no part.
    title->clip->find("titleMovie")->dispatch(click);
    EXPECT_EQ(games, 1);
}

TEST_F(TitleTest, RemovalDropsTheTutorialAndEveryListener) {
    title->_start();
    // Fetched now because the tutorial may not be used once the scene has dropped it. Afterwards
    // only its place among the children is asked for.
    auto* overlay = &tutorial->view();
    title->_remove();
    EXPECT_EQ(tutorialRemoved, 1);
    EXPECT_EQ(title->tutorial_pop, nullptr);
    EXPECT_EQ(title->clip->getChildIndex(overlay), -1);
    // Frame 31 is where a click would normally move the opening on to 32, so standing still there
    // shows that the listener is gone.
    playTo(31);
    rt::TouchEvent click(rt::kClick, true, 0, {320, 480});
    movie().dispatch(click);
    EXPECT_EQ(movie().currentFrame(), 31);
    title->clip->find("titleMovie")->dispatch(click);
    EXPECT_EQ(games, 0);
}

TEST_F(TitleTest, HelperClipsActOnTheirFirstFrame) {
    // Both clips are looked up before the first step, because the guide takes itself off the scene
    // in that step.
    auto* hold = title->clip->findAs<rt::Clip>("titleMovie.hold");
    ASSERT_NE(hold, nullptr);
    ASSERT_NE(title->clip->find("guide"), nullptr);
    runtime.stepFrames(1);
    EXPECT_EQ(hold->alpha, 0);
    EXPECT_FALSE(hold->isPlaying());
    EXPECT_EQ(title->clip->find("guide"), nullptr);
    // The transparent hold still takes taps for the title art.
    movie().visible = false;
    EXPECT_EQ(runtime.input().hitTarget({320, 100}), hold);
}

TEST_F(TitleTest, AHelperClipThatTheOpeningPlacesLaterActsOnItsFirstFrame) {
    title->_start();
    playTo(31);
    tapOpening();
    playTo(61);
    tapOpening();
    playTo(63);  // the dimming clip is placed from frame 62
    auto* dim = title->clip->findAs<rt::Clip>("openning.dim");
    ASSERT_NE(dim, nullptr);
    EXPECT_FALSE(dim->isPlaying());
    EXPECT_FALSE(dim->mouseEnabled);
    // With both flags off, neither the clip nor anything inside it is a target for taps.
    EXPECT_FALSE(dim->mouseChildren);
}

}  // namespace
}  // namespace zelko
