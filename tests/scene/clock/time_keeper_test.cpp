/*
 * Drives a TimeKeeper through days, nights, pauses and a cheat by counted ticks, and checks the
 * time, the events and the mirror calls that come out. Frames reach the clock in two ways: tick()
 * calls main_loop directly and counts in ticks, while stepFrames() goes through the runtime, to
 * which the clock has subscribed itself. The expected numbers rest on 7 ticks a minute in normal
 * mode and 3 in quick mode. A new clock stands at night, so day_start() has to come before minutes
 * can pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "people/observer/observer_list.h"
#include "platform/runtime/headless_runtime.h"
#include "scene/clock/clock_owner.h"
#include "scene/clock/my_game_event.h"
#include "scene/clock/time_keeper.h"

namespace {

using zelko::MyGameEvent;
using zelko::TimeKeeper;

// Only the minute is padded, so expected strings read "7:31" and "8:00", without a leading zero in
// the hour.
std::string hhmm(const TimeKeeper& k) {
    return std::to_string(k.getHour()) + ":" + (k.getMinute() < 10 ? "0" : "") + std::to_string(k.getMinute());
}

struct Mirror : zelko::TimeMirror {
    void mirroring(TimeKeeper& k) override { seen.push_back(hhmm(k)); }
    std::vector<std::string> seen;
};

// The scene's side of the clock: its quick-mode list.
struct Owner : zelko::ClockOwner {
    void addQuickModeObserver(zelko::QuickModeObserver& o) override { quick.addOnce(o); }
    void removeQuickModeObserver(zelko::QuickModeObserver& o) override { quick.removeAll(o); }
    void notifyQuickMode(bool on) {
        quick.forEach([&](zelko::QuickModeObserver& o) { o.quickModeUpdate(on); });
    }
    zelko::ObserverList<zelko::QuickModeObserver> quick;
};

struct ClockTest : ::testing::Test {
    // Declaration order matters: the runtime and the owner exist before the keeper is built and
    // outlive it, and subs goes before the keeper it listens to.
    rt::HeadlessRuntime rt;
    Owner owner;
    std::shared_ptr<TimeKeeper> keeper = std::make_shared<TimeKeeper>(owner);
    int ticks = 0;
    std::vector<rt::Subscription> subs;

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Counted before the call, so a handler that reads ticks during main_loop sees the
            // number of the tick being handled.
            ++ticks;
            keeper->main_loop(rt::Event(rt::kEnterFrame));
        }
    }
    // The handlers capture locals of the test by reference, but subs lives in the fixture, so
    // nothing may tick the clock once the test body has ended.
    void on(const char* type, std::function<void()> fn, int priority = 0) {
        subs.push_back(keeper->listen(type, [fn](rt::Event&) { fn(); }, priority));
    }
};

TEST_F(ClockTest, AWholeDay) {
    struct Row {
        bool quick;
        int stepAt1700;  // tick after day_start
        int nightAt;
    };
    // 570 minutes of 7 ticks make 3990, and of 3 ticks 1710. Night falls one more minute's worth
    // of ticks later, at 3997 and 1713.
    for (Row row : {Row{false, 3990, 3997}, Row{true, 1710, 1713}}) {
        SCOPED_TRACE(row.quick ? "quick" : "normal");
        keeper = std::make_shared<TimeKeeper>(owner);
        ticks = 0;
        subs.clear();
        Mirror mirror;
        keeper->addMirror(mirror);
        // The clock enters the owner's list when it is constructed, so this has to follow
        // make_shared to reach the new one.
        owner.notifyQuickMode(row.quick);
        keeper->night_start();
        ASSERT_EQ(mirror.seen, std::vector<std::string>{"17:00"});  // nights are shown
        mirror.seen.clear();
        keeper->day_start();

        int minutes = 0, frames = 0, stepTick = 0, nightTick = 0;
        std::vector<std::string> halves, order;
        on(MyGameEvent::MINUTE, [&] { ++minutes; });
        on(MyGameEvent::FRAME, [&] {
            ++frames;
            if (!nightTick && keeper->isNight()) nightTick = ticks;
        });
        on(MyGameEvent::HALF_HOUR, [&] {
            halves.push_back(hhmm(*keeper));
            // The comma keeps both actions under the one if, so stepTick is taken at 17:00 and not
            // at the earlier half hours.
            if (keeper->getHour() == 17) order.push_back("half"), stepTick = ticks;
        });
        // Registered last but runs first: the scene's minute handler.
        on(MyGameEvent::MINUTE, [&] { if (keeper->getHour() == 17) order.push_back("min99"); }, 99);
        on(MyGameEvent::MINUTE, [&] { if (keeper->getHour() == 17) order.push_back("min0"); });
        while (!nightTick && ticks < 5000) tick();

        // The step into night after 17:00 sends no MINUTE, so the count stays at 570. Half hours
        // run from 8:00 to 17:00: 570 / 30 = 19.
        EXPECT_EQ(minutes, 570);
        EXPECT_EQ(halves.size(), 19u);
        EXPECT_EQ(halves.front(), "8:00");
        EXPECT_EQ(halves.back(), "17:00");
        EXPECT_EQ(stepTick, row.stepAt1700);
        EXPECT_EQ(nightTick, row.nightAt);
        EXPECT_EQ(frames, nightTick);  // every tick sends FRAME
        // At 17:00 the MINUTE listeners all run before HALF_HOUR goes out, and among them the
        // higher priority goes first.
        EXPECT_EQ(order, (std::vector<std::string>{"min99", "min0", "half"}));
        ASSERT_EQ(mirror.seen.size(), 570u);
        EXPECT_EQ(mirror.seen.front(), "7:31");  // not 7:30: day_start tells no mirror
        EXPECT_EQ(mirror.seen.back(), "17:00");
        EXPECT_EQ(hhmm(*keeper), "17:00");
        // 20 ticks are more than a minute in both modes, so an unchanged count shows that time
        // stands still at night.
        tick(20);
        EXPECT_EQ(minutes, 570);
    }
}

TEST_F(ClockTest, TwoTicksPerDisplayFrameOnceTheSceneRuns) {
    // The clock's own frame subscription plus the scene's frame loop calling it first.
    auto playLoop = rt.frames().listen(rt::kEnterFrame, [&](rt::Event& e) { keeper->main_loop(e); });
    keeper->day_start();
    int frameEvents = 0;
    on(MyGameEvent::FRAME, [&] { ++frameEvents; });
    // Two ticks a frame make 3988 ticks, which is 569 full minutes and 5 ticks over. One more
    // frame reaches 3990 = 570 * 7.
    rt.stepFrames(1994);
    EXPECT_EQ(hhmm(*keeper), "16:59");
    rt.stepFrames(1);
    EXPECT_EQ(hhmm(*keeper), "17:00");
    EXPECT_EQ(frameEvents, 2 * 1995);
}

TEST_F(ClockTest, CreationAndNight) {
    EXPECT_TRUE(keeper->isNight());
    EXPECT_EQ(hhmm(*keeper), "0:00");
    EXPECT_EQ(keeper->getFinishHour(), 17);
    EXPECT_EQ(keeper->getFinishMinute(), 0);
    keeper->night_start();
    EXPECT_EQ(keeper->getStatus(), 17);
    EXPECT_EQ(keeper->getMinute(), 0);
    std::string log;
    on(MyGameEvent::MINUTE, [&] { log += "m"; });
    on(MyGameEvent::FRAME, [&] { log += "f"; });
    // One tick more than a daytime minute takes, so a night that counted would show an "m" here.
    tick(8);
    EXPECT_EQ(log, "ffffffff");
    EXPECT_EQ(keeper->tickCount(), 0);
}

TEST_F(ClockTest, PauseFreezesTheTickCountMidMinute) {
    keeper->day_start();
    int minutes = 0, frames = 0;
    on(MyGameEvent::MINUTE, [&] { ++minutes; });
    on(MyGameEvent::FRAME, [&] { ++frames; });
    tick(4);
    keeper->pauseON();
    tick(50);
    // FRAME goes out during the pause too, 4 + 50 times. A FRAME listener therefore cannot take
    // the event as a sign that time passes.
    EXPECT_EQ(frames, 54);
    EXPECT_EQ(keeper->tickCount(), 4);
    EXPECT_EQ(minutes, 0);
    keeper->pauseOFF();
    tick(2);
    EXPECT_EQ(minutes, 0);
    tick(1);  // the 3 ticks the interrupted minute still lacked
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(hhmm(*keeper), "7:31");
    // A pause taken at night holds into the day; day_start keeps the flags.
    keeper->night_start();
    keeper->pauseON();
    owner.notifyQuickMode(true);
    keeper->day_start();
    EXPECT_TRUE(keeper->isPaused());
    EXPECT_TRUE(keeper->isQuickMode());
    tick(10);
    EXPECT_EQ(hhmm(*keeper), "7:30");
}

TEST_F(ClockTest, QuickModeSwitchedOnWithTheCountAtFive) {
    keeper->day_start();
    tick(5);
    owner.notifyQuickMode(true);
    EXPECT_EQ(keeper->tickCount(), 5);  // not reset
    // The count goes to 6, already past the 3 of quick mode, and the minute steps at once. The
    // next minute takes the full 3 ticks again.
    tick(1);
    EXPECT_EQ(hhmm(*keeper), "7:31");
    tick(3);
    EXPECT_EQ(hhmm(*keeper), "7:32");
}

TEST_F(ClockTest, TimeCheatAt1310SendsNoHalfHoursOnTheWay) {
    keeper->day_start();
    Mirror mirror;
    keeper->addMirror(mirror);
    while (hhmm(*keeper) != "13:10") tick();
    tick(3);
    std::vector<std::string> halves;
    int minutes = 0;
    on(MyGameEvent::HALF_HOUR, [&] { halves.push_back(hhmm(*keeper)); });
    on(MyGameEvent::MINUTE, [&] { ++minutes; });
    size_t mirrored = mirror.seen.size();
    // The jump keeps the 3 ticks already counted, so 17:00 comes 4 ticks later by an ordinary
    // step, with its MINUTE, HALF_HOUR and mirror call. The seven half hours from 13:30 to 16:30
    // are not sent.
    keeper->TimeCheat();
    EXPECT_EQ(hhmm(*keeper), "16:59");
    EXPECT_EQ(keeper->tickCount(), 3);
    EXPECT_EQ(mirror.seen.size(), mirrored);
    tick(4);
    EXPECT_EQ(hhmm(*keeper), "17:00");
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(halves, std::vector<std::string>{"17:00"});
    EXPECT_EQ(mirror.seen.back(), "17:00");
    tick(7);
    EXPECT_TRUE(keeper->isNight());
}

TEST_F(ClockTest, MirrorsTwiceDeleteOnceAndRemoval) {
    Mirror a, b;
    keeper->addMirror(a);
    keeper->addMirror(b);
    // The list keeps duplicates: a is told twice a minute until deleteMirror takes out one entry,
    // so its count goes to 2 and then to 3.
    keeper->addMirror(a);
    keeper->day_start();
    tick(7);
    EXPECT_EQ(a.seen.size(), 2u);
    keeper->deleteMirror(a);
    tick(7);
    EXPECT_EQ(a.seen.size(), 3u);
    EXPECT_EQ(b.seen.size(), 2u);
    {
        Mirror gone;
        keeper->addMirror(gone);
    }  // destroyed without leaving the list: skipped
    tick(7);
    EXPECT_EQ(b.seen.size(), 3u);

    EXPECT_EQ(owner.quick.size(), 1u);
    keeper->_remove();
    EXPECT_EQ(owner.quick.size(), 0u);
    tick(7);
    EXPECT_EQ(b.seen.size(), 3u);
    std::string time = hhmm(*keeper);
    rt.stepFrames(30);  // the frame subscription has ended
    EXPECT_EQ(hhmm(*keeper), time);
}

TEST_F(ClockTest, AListenerRemovedDuringAMinuteDispatchGetsThatOneOnly) {
    keeper->day_start();
    int second = 0;
    // Declared before the first listener so that its lambda can refer to it; it is filled before
    // the first tick can run that lambda.
    rt::Subscription late;
    subs.push_back(keeper->listen(MyGameEvent::MINUTE, [&](rt::Event&) { late.remove(); }));
    late = keeper->listen(MyGameEvent::MINUTE, [&](rt::Event&) { ++second; });
    tick(7);
    EXPECT_EQ(second, 1);
    tick(14);
    EXPECT_EQ(second, 1);
}

TEST_F(ClockTest, OwnFrameSubscriptionTicksOncePerFrame) {
    keeper->day_start();
    rt.stepFrames(7);
    EXPECT_EQ(hhmm(*keeper), "7:31");
}

}  // namespace
