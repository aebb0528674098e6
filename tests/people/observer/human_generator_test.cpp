/*
 * Checks the observer list of HumanGenerator: who is told, how often and in what order. The
 * recorders write to one shared log, so a single string comparison covers both the receivers and
 * their order. The last test changes the list from inside a notification and shows which changes
 * count at once and which from the next one on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "people/observer/human_generator.h"
#include "platform/base/game_error.h"

namespace {

using zelko::HumanGenerator;
using zelko::HumanObserver;

struct Recorder : HumanObserver {
    Recorder(std::string& log, std::string tag) : log(log), tag(std::move(tag)) {}
    void update(HumanGenerator& g) override {
        log += tag + "<" + g.getName() + "> ";
        if (onUpdate) onUpdate();
    }
    void updateMAP() override { log += tag + "map "; }
    // Refers to the test's own string, which must therefore outlive the recorder.
    std::string& log;
    std::string tag;
    // Runs inside the notification, after the entry is logged, so a test can change the observer
    // list midway.
    std::function<void()> onUpdate;
};

TEST(HumanGenerator, NamedUntouchableAndAbstractStatus) {
    HumanGenerator g("keeper");
    EXPECT_EQ(g.getName(), "keeper");
    EXPECT_FALSE(g.mouseEnabled);
    EXPECT_FALSE(g.mouseChildren);
    try {
        (void)g.getStatus();
        FAIL() << "getStatus should be abstract";
    } catch (const rt::GameError& e) {
        EXPECT_STREQ(e.what(), "Abstract Method! please override");
    }
}

TEST(HumanGenerator, DuplicatesStandAndDeleteTakesTheFirst) {
    HumanGenerator g("prison1");
    std::string log;
    Recorder a(log, "a"), b(log, "b");
    g.addObserver(a);
    g.addObserver(b);
    g.addObserver(a);
    g.notifyObservers();
    EXPECT_EQ(log, "a<prison1> b<prison1> a<prison1> ");
    log.clear();
    // Takes out one entry, not both: a, b, a becomes b, a.
    g.deleteObserver(a);
    g.notifyObservers();
    EXPECT_EQ(log, "b<prison1> a<prison1> ");
    log.clear();
    Recorder stranger(log, "s");
    g.deleteObserver(stranger);  // not listed: nothing changes
    g.notifyObservers();
    EXPECT_EQ(log, "b<prison1> a<prison1> ");
}

TEST(HumanGenerator, NotificationWalksTheListAsItStoodAndSkipsTheDestroyed) {
    HumanGenerator g("fieldSheet");
    std::string log;
    Recorder a(log, "a"), late(log, "late");
    auto b = std::make_unique<Recorder>(log, "b");
    auto c = std::make_unique<Recorder>(log, "c");
    g.addObserver(a);
    g.addObserver(*b);
    g.addObserver(*c);
    // a removes b (still told this time), destroys c (never told again), adds late (next time).
    a.onUpdate = [&] {
        g.deleteObserver(*b);
        c.reset();
        g.addObserver(late);
        // Comes last because it destroys the lambda being run, captures included. It also keeps
        // the next notification from adding `late` again.
        a.onUpdate = nullptr;
    };
    g.notifyObservers();
    EXPECT_EQ(log, "a<fieldSheet> b<fieldSheet> ");
    log.clear();
    g.notifyObservers();
    EXPECT_EQ(log, "a<fieldSheet> late<fieldSheet> ");
}

}  // namespace
