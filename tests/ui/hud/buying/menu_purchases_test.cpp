/*
 * Presses the two buttons of the menu's detail box and checks the counts held, the sounds, the
 * commands sent to the scene and the saving. A touch released early acts once on release, while a
 * touch held past 300 ms acts from the menu's loop, which the fixture runs on each frame.
 * Purchases the menu lets through go to the FakeBuyingHost, which writes to the same log as the
 * menu's host, so commands and sounds are counted in one place. A change is saved only when the
 * menu closes, so the tests look for the save after finalize.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "buying_fixture.h"

namespace zelko::testing {
namespace {

// Level 4: prisoner kinds 1 to 3 and guard kinds 1 and 2 are open. It is night.
class Purchases : public BuyingTest {
protected:
    void SetUp() override {
        BuyingTest::SetUp();
        level(4);
    }
    // mode is the BuildMenu method that opens the list of prisoners or guards, and tile is the
    // kind's number in it. Opening the list and choosing a tile may leave entries of their own, so
    // the records are emptied last and what a test finds there comes from its own touches.
    void openKind(void (BuildMenu::*mode)(), int32_t tile) {
        open(mode);
        tap("ichiranMC.item" + std::to_string(tile));
        quiet();
        commands->soundFlags.clear();
    }
    rt::Clip& aura(int32_t tile) { return clip("ichiranMC.item" + std::to_string(tile) + "._aura"); }
};

TEST_F(Purchases, AShortTapTakesInOnePrisonerWithItsSoundsAndAura) {
    openKind(&BuildMenu::toShujinMode, 2);
    // 100 ms is below the hold limit of 300 ms, so the frames in between buy nothing and the
    // release makes the one purchase.
    tapFor("buy_btn", 100);

    EXPECT_EQ(save->havePrisoner(2), 1);
    EXPECT_EQ(host->log.count("scene.pushBuyPrisoner(2)"), 1);
    EXPECT_EQ(commands->soundFlags, std::vector<bool>{true});
    EXPECT_EQ(sounds("openSound"), 1);
    EXPECT_EQ(sounds("upSound"), 1);
    EXPECT_EQ(text("ichiranMC.item2.num_txt"), "1人");
    EXPECT_TRUE(aura(2).visible);
    EXPECT_TRUE(aura(2).isPlaying());

    // The aura is one-shot; the change waits for the menu's save.
    runtime.stepFrames(21);
    EXPECT_FALSE(aura(2).visible);
    EXPECT_FALSE(host->log.has("scene.toSaved"));
    menu->finalize();
    EXPECT_EQ(host->log.count("scene.toSaved"), 1);
}

TEST_F(Purchases, ATapHiresOneGuardWithoutTheAura) {
    openKind(&BuildMenu::toKanshuMode, 2);
    ASSERT_TRUE(runtime.tap(art("detailBox.buy_btn")));

    EXPECT_EQ(save->haveKanshu(2), 1);
    EXPECT_EQ(commands->soundFlags, std::vector<bool>{true});
    EXPECT_EQ(sounds("openSound"), 1);
    EXPECT_EQ(sounds("upSound"), 0);
    EXPECT_EQ(text("ichiranMC.item2.num_txt"), "1人");
}

// A hold acts on the first frame more than 300 ms after the press, with sound,
// then on the first frame more than 50 ms after each earlier act, silently; the
// release adds nothing. At 100 frames a second the repeats come every 60 ms.
TEST_F(Purchases, AHoldRepeatsAtItsPaceUntilReleased) {
    for (double fps : {24.0, 100.0}) {
        openKind(&BuildMenu::toShujinMode, 1);
        runtime.setFrameRate(fps);
        // The save keeps the prisoners of the round before, while seen starts at 0 in each round,
        // so the count has to be put back.
        save->setPrisoner(1, 0);
        quiet();
        std::vector<int64_t> frames, acts;
        int32_t seen = 0;
        // The watcher has to run after the menu's loop within the same frame, hence the priority
        // of -1. Otherwise it would notice each purchase one frame late and acts would not match
        // expected.
        rt::Subscription watch = runtime.frames().listen(
            rt::kEnterFrame,
            [&](rt::Event&) {
                frames.push_back(now());
                if (save->havePrisoner(1) != seen) acts.push_back(now());
                seen = save->havePrisoner(1);
            },
            -1);
        press("buy_btn");
        const int64_t down = now();
        runtime.advanceMs(1000);
        release("buy_btn");
        runtime.advanceMs(500);

        std::vector<int64_t> expected;
        int64_t last = down;
        for (int64_t f : frames) {
            // Works out the due frames from the rule alone. If a frame falls 310 ms after the
            // press it acts; at 100 frames a second the one 50 ms later is not yet past the limit,
            // so the next acts come at 370 and 430. At 24 frames a second one frame is about 42
            // ms, so every second frame acts.
            if (f - last > (expected.empty() ? 300 : 50) && f <= down + 1000) {
                expected.push_back(f);
                last = f;
            }
        }
        EXPECT_EQ(acts, expected) << fps;
        // Keeps the comparison above from passing on two nearly empty lists, and makes sure that
        // expected[1] exists.
        ASSERT_GE(expected.size(), 5u) << fps;
        if (fps == 100.0) {
            EXPECT_EQ(expected[1] - expected[0], 60);
        }
        EXPECT_EQ(save->havePrisoner(1), static_cast<int32_t>(expected.size())) << fps;
        // Only the first act sounds, and asks the scene for its sound; the aura's sound comes
        // with every intake.
        std::vector<bool> flags(expected.size(), false);
        flags[0] = true;
        EXPECT_EQ(commands->soundFlags, flags) << fps;
        EXPECT_EQ(sounds("openSound"), 1) << fps;
        EXPECT_EQ(sounds("upSound"), static_cast<int>(expected.size())) << fps;
        // The watcher refers to variables of this round, so it has to go before they do.
        watch.remove();
        menu->finalize();
    }
    runtime.setFrameRate(24);
}

// Each way a touch ends before the first repeat or away from the button acts on
// nothing.
TEST_F(Purchases, WhatEndsAHoldWithoutAnAct) {
    struct Case {
        const char* what;
        // Everything after the press on the buy button.
        std::function<void()> after;
    };
    const std::vector<Case> cases = {
        {"released at the tap limit with no frame past it",
         [this] {
             // With no frames running, the clock reaches exactly 300 ms without the loop seeing
             // it. The release is then too late for a tap, and the hold, which needs more than 300
             // ms and a frame, has not acted either.
             runtime.setFrameRate(0);
             runtime.advanceMs(300);
             release("buy_btn");
             runtime.setFrameRate(24);
         }},
        {"slid off the button and released there",
         [this] {
             runtime.moveTo({5, 5});
             runtime.advanceMs(1000);
             runtime.releaseAt({5, 5});
         }},
        {"the menu closed under the finger",
         [this] {
             // The touch is still down when the menu closes, so neither the frames that follow nor
             // the late release may buy anything.
             menu->finalize();
             runtime.advanceMs(1000);
             release("buy_btn");
         }},
        {"the menu changed its mode",
         [this] {
             menu->toKanshuMode();
             runtime.advanceMs(1000);
             release("buy_btn");
         }},
    };
    for (const Case& c : cases) {
        openKind(&BuildMenu::toShujinMode, 1);
        press("buy_btn");
        c.after();
        // Runs more frames after the touch has ended, long enough to pass the hold limit again, to
        // show that no hold is left going.
        runtime.advanceMs(500);
        EXPECT_EQ(save->havePrisoner(1), 0) << c.what;
        EXPECT_FALSE(host->log.has("scene.pushBuyPrisoner(1)")) << c.what;
        EXPECT_EQ(runtime.frame(art("detailBox.buy_btn._in")), 1) << c.what;
        menu->finalize();
    }
}

TEST_F(Purchases, TheButtonLooksPressedWhileDown) {
    openKind(&BuildMenu::toKanshuMode, 1);
    press("dec_btn");
    EXPECT_EQ(runtime.frame(art("detailBox.dec_btn._in")), 2);
    release("dec_btn");
    EXPECT_EQ(runtime.frame(art("detailBox.dec_btn._in")), 1);
    press("buy_btn");
    EXPECT_EQ(runtime.frame(art("detailBox.buy_btn._in")), 2);
    // Sliding off brings back the raised look at once, while the finger is still down. The release
    // outside then only ends the touch.
    runtime.moveTo({5, 5});
    EXPECT_EQ(runtime.frame(art("detailBox.buy_btn._in")), 1);
    runtime.releaseAt({5, 5});
}

// Refusals leave the counts alone; the menu plays "cancelSound" for a refused
// intake or hire, and leaves a refused course to the scene's own sound.
TEST_F(Purchases, RefusedPurchases) {
    // A tile of 0 marks a course, which is chosen as teach1 instead of from a list. command is the
    // call the scene must still receive, or null where the menu refuses by itself.
    struct Case {
        const char* what;
        void (BuildMenu::*mode)();
        int32_t tile;
        std::function<void()> setUp;
        const char* command;
        int cancels;
        std::function<int32_t()> held;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"a guard kind with 99 held", &BuildMenu::toKanshuMode, 1, [this] { save->setKanshu(1, 99); }, nullptr, 1,
         [this] { return save->haveKanshu(1); }, 99},
        {"a prisoner kind with 999 held", &BuildMenu::toShujinMode, 2, [this] { save->setPrisoner(2, 999); },
         "scene.pushBuyPrisoner(2)", 1, [this] { return save->havePrisoner(2); }, 999},
        {"full capacity", &BuildMenu::toShujinMode, 1, [this] { commands->capacityFull = true; },
         "scene.pushBuyPrisoner(1)", 1, [this] { return save->havePrisoner(1); }, 0},
        {"a course at level 10", &BuildMenu::toSkillMode, 0,
         [this] {
             // Gives far more money than needed, so that the level is the only reason left for the
             // refusal.
             save->setSkillLv(1, 10);
             save->setMoney(1e9);
         },
         "scene.pushSkillLvUP(1)", 0, [this] { return save->getSkillLv(1); }, 10},
        {"a course costing more than the money", &BuildMenu::toSkillMode, 0,
         [this] {
             // One less than the 150000 that the training test below spends on its first level.
             save->setSkillLv(1, 0);
             save->setMoney(149999);
         },
         "scene.pushSkillLvUP(1)", 0, [this] { return save->getSkillLv(1); }, 0},
    };
    for (const Case& c : cases) {
        c.setUp();
        if (c.tile > 0) {
            openKind(c.mode, c.tile);
        } else {
            open(c.mode);
            tap("skillMenu.teach1");
            quiet();
        }
        tapFor("buy_btn", 50);
        EXPECT_EQ(c.held(), c.expected) << c.what;
        EXPECT_EQ(sounds("cancelSound"), c.cancels) << c.what;
        EXPECT_FALSE(heard("openSound") || heard("upSound")) << c.what;
        if (c.command) {
            EXPECT_TRUE(host->log.has(c.command)) << c.what;
        }
        // At 99 guards the menu stops before it asks the scene. At 999 prisoners the scene is
        // asked and the refusal comes from there.
        EXPECT_FALSE(host->log.has("scene.pushAddKanshu(1)")) << c.what;
        menu->finalize();
        EXPECT_FALSE(host->log.has("scene.toSaved")) << c.what;
        // The flag stays with the fake host, so it is cleared before the next case.
        commands->capacityFull = false;
    }
}

// The removal at night, by kind and number held; by day nothing happens,
// silently.
TEST_F(Purchases, Removals) {
    struct Case {
        const char* what;
        void (BuildMenu::*mode)();
        int32_t held;
        bool night;
        const char* sound;
        const char* command;
        int32_t after;
    };
    // With none held the two kinds differ: a prisoner's removal still goes to the scene with
    // "openSound" and leaves 0, while a guard's is stopped by the menu with "cancelSound".
    const Case cases[] = {
        {"a prisoner of three", &BuildMenu::toShujinMode, 3, true, "openSound", "scene.pushDecPrisoner(1)", 2},
        {"a prisoner of none", &BuildMenu::toShujinMode, 0, true, "openSound", "scene.pushDecPrisoner(1)", 0},
        {"a guard of two", &BuildMenu::toKanshuMode, 2, true, "openSound", "scene.pushDecKanshu(1)", 1},
        {"a guard of none", &BuildMenu::toKanshuMode, 0, true, "cancelSound", nullptr, 0},
        {"a prisoner by day", &BuildMenu::toShujinMode, 3, false, nullptr, nullptr, 3},
    };
    for (const Case& c : cases) {
        const bool guards = c.mode == &BuildMenu::toKanshuMode;
        guards ? save->setKanshu(1, c.held) : save->setPrisoner(1, c.held);
        commands->night = c.night;
        openKind(c.mode, 1);
        tapFor("dec_btn", 50);
        EXPECT_EQ(guards ? save->haveKanshu(1) : save->havePrisoner(1), c.after) << c.what;
        if (c.sound)
            EXPECT_EQ(sounds(c.sound), 1) << c.what;
        else
            EXPECT_TRUE(host->log.calls.empty()) << c.what;
        if (c.command) {
            EXPECT_TRUE(host->log.has(c.command)) << c.what;
        }
        if (c.command) {
            EXPECT_EQ(text("ichiranMC.item1.num_txt"), std::to_string(c.after) + "人") << c.what;
        }
        menu->finalize();
        // The save follows the command, not a change in the count: removing a prisoner when none
        // is held still leads to one.
        EXPECT_EQ(host->log.has("scene.toSaved"), c.command != nullptr) << c.what;
    }
}

TEST_F(Purchases, TheTutorialsIntakeStepClosesTheMenuAtTheFifthPrisoner) {
    AskedTutorial tutorial;
    tutorial.visible = true;
    host->tutorial = &tutorial;
    tutorial.target = &at("detailBox.buy_btn");
    // The step goes by the total over all kinds, not by the kind being bought: 3 of kind 1 and one
    // of kind 2 make 4 and leave the menu open, and the next purchase makes 5 and closes it.
    save->setPrisoner(1, 3);
    openKind(&BuildMenu::toShujinMode, 2);

    tapFor("buy_btn", 50);
    EXPECT_EQ(save->human(), 4);
    EXPECT_TRUE(menu->visible);
    EXPECT_FALSE(host->log.has("scene.threadEnd"));

    tapFor("buy_btn", 50);
    EXPECT_EQ(save->human(), 5);
    EXPECT_FALSE(menu->visible);
    EXPECT_EQ(host->log.count("scene.threadEnd"), 1);
    EXPECT_EQ(host->log.count("scene.toSaved"), 1);
    // tutorial is a local of this test and the host outlives it into the teardown, so the pointer
    // is cleared before the test returns.
    host->tutorial = nullptr;
}

TEST_F(Purchases, TheTutorialsHiringStepClosesTheMenuAtOnce) {
    AskedTutorial tutorial;
    tutorial.visible = true;
    host->tutorial = &tutorial;
    openKind(&BuildMenu::toKanshuMode, 1);
    tutorial.target = &at("detailBox.buy_btn");
    // Hiring has no number to wait for, so the first guard already ends the step and closes the
    // menu.
    tapFor("buy_btn", 50);
    EXPECT_EQ(save->haveKanshu(1), 1);
    EXPECT_EQ(host->log.count("scene.threadEnd"), 1);
    host->tutorial = nullptr;
}

TEST_F(Purchases, TrainingPlaysTheGradeUpAndKeepsTheDetailOpen) {
    // Exactly the price of the first level, so the purchase must go through and leave 0.
    save->setMoney(150000);
    open(&BuildMenu::toSkillMode);
    tap("skillMenu.teach3");
    quiet();
    tapFor("buy_btn", 50);

    EXPECT_EQ(save->getSkillLv(3), 1);
    EXPECT_EQ(save->money(), 0);
    // The sound is the scene's command's; the menu plays nothing of its own.
    EXPECT_EQ(host->log.count("scene.pushSkillLvUP(3)"), 1);
    EXPECT_TRUE(std::none_of(host->log.calls.begin(), host->log.calls.end(),
                             [](const std::string& c) { return c.rfind("se.", 0) == 0; }));
    rt::Clip& effect = clip("detailBox.skillMenu.upperEffect");
    EXPECT_TRUE(effect.visible);
    EXPECT_TRUE(effect.isPlaying());
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(clip("detailBox.skillMenu.upperEffect.light" + std::to_string(i)).isPlaying());
    EXPECT_FALSE(shown("selectwaku"));
    EXPECT_TRUE(shown("detailBox"));
    EXPECT_EQ(text("detailBox.skillMenu.lv_txt"), "Lv.1");

    // The effect plays once. When it is over it is hidden and its inner lights have to stop too,
    // since they are clips that play on their own.
    runtime.stepFrames(17);
    EXPECT_FALSE(effect.visible);
    EXPECT_FALSE(clip("detailBox.skillMenu.upperEffect.light1").isPlaying());
}

TEST_F(Purchases, TheActionsLeaveTheMenuWhenDestroyedInEitherOrder) {
    openKind(&BuildMenu::toShujinMode, 1);
    // First order: the actions go while the menu lives on. The menu must then take taps and run
    // its loop without them, buying nothing and answering false to call_checkDialog.
    buying.reset();
    tapFor("buy_btn", 50);
    menu->play_loop();
    EXPECT_EQ(save->havePrisoner(1), 0);
    EXPECT_FALSE(menu->call_checkDialog());

    buying = std::make_unique<MenuBuying>(*menu, *host, *commands);
    // Second order: the menu goes first, so the destructor of the actions must not rely on the
    // menu still being there.
    menu->_remove();
    menu->removeFromParent();
    menu.reset();
    buying.reset();
    // The fixture's frame listener calls play_loop through menu, so a new menu is put in place
    // before the teardown begins.
    menu = std::make_shared<BuildMenu>(*host);
    runtime.stage().addChild(menu);
    menu->_init();
}

}  // namespace
}  // namespace zelko::testing
