#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "store_fixture.h"

namespace zelko::testing {
namespace {

// Shared between the test and its child: the last state the child knows to be flushed.
struct Progress {
    std::atomic<int32_t> flushed{0};
    std::atomic<int> ready{0};
    std::atomic<int> failure{0};
};

int32_t stateOf(const MyFileObject& s) {
    const rt::Value* v = s.data.get("n");
    return v && v->isNumber() ? static_cast<int32_t>(v->asNumber()) : 0;
}

// Opens the store (merging a reserve left for it) and flushes forever, every third save to the
// secondary as if the app were going to the background.
[[noreturn]] void flushForever(const std::filesystem::path& dir, Progress& progress, int32_t expected) {
    StoreProcess p(dir);
    MyFileObject& s = p.getLocal("zelko");
    if (p.ERROR_FLG || s.DENY_FLG) {
        progress.failure = 1;
        _exit(1);
    }
    int32_t n = stateOf(s);
    if (n != expected) {
        progress.failure = 2;
        _exit(2);
    }
    progress.ready = 1;
    for (;;) {
        s.data.set("n", ++n);
        s.data.set("padding", std::string(static_cast<size_t>(n % 4096), 'p'));
        s.activationFlg = n % 3 == 0 ? 1 : 0;
        if (!s.flush()) {
            progress.failure = 3;
            _exit(3);
        }
        progress.flushed = n;
    }
}

// How many kills: $ZELKO_CRASH_KILLS for a long run (with no time limit), else a short one.
int killsWanted() {
    const char* env = std::getenv("ZELKO_CRASH_KILLS");
    return env && *env ? std::max(1, std::atoi(env)) : 150;
}

// A process killed at any moment, also inside a flush of either copy, inside its own open or
// inside the merge of a reserve, leaves copies from which the next start loads one of the last
// two states it flushed: never an older one and never a failure; and a reserve is never lost:
// its keys are in the data from the next start on.
TEST(SaveStoreCrash, EveryReopenAfterAKillLoadsOneOfTheLastTwoFlushedStates) {
    rt::testing::TempDir tmp;
    void* mem = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    auto* progress = new (mem) Progress;
    {
        StoreProcess first(tmp.path());
        ASSERT_TRUE(first.getLocal("zelko").flush());
    }

    const int wanted = killsWanted();
    const bool timed = !std::getenv("ZELKO_CRASH_KILLS");
    std::mt19937 chance(20261226);
    rt::FileStorage disk(tmp.path());
    int32_t state = 0;
    int kills = 0, gifts = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (kills < wanted && (!timed || std::chrono::steady_clock::now() < end)) {
        if (chance() % 4 == 0) {  // a reserve for the child's open to merge
            const std::string reserve = chance() % 2 ? "zelko_reserve1" : "zelko_reserve2";
            ASSERT_TRUE(disk.writeValue(reserve, rt::Object{{"gift" + std::to_string(gifts), gifts}}).ok());
            ++gifts;
        }
        progress->flushed = state;
        progress->ready = 0;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) flushForever(tmp.path(), *progress, state);

        if (chance() % 4 != 0) {  // most kills land in the flush loop, some inside the open
            for (int i = 0; i < 2000 && !progress->ready && !progress->failure; ++i)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 6000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(progress->failure.load(), 0) << "after " << kills << " kills";
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;

        const int32_t flushed = progress->flushed;
        StoreProcess reopened(tmp.path());
        MyFileObject& s = reopened.getLocal("zelko");
        ASSERT_FALSE(reopened.ERROR_FLG || s.DENY_FLG) << "after " << kills << " kills";
        const int32_t loaded = stateOf(s);
        ASSERT_TRUE(loaded == flushed || loaded == flushed + 1)
            << "loaded " << loaded << ", last flushed " << flushed << ", after " << kills << " kills";
        ASSERT_GE(loaded, state);
        for (int g = 0; g < gifts; ++g)
            ASSERT_NE(s.data.get("gift" + std::to_string(g)), nullptr) << "reserve " << g << " lost after " << kills << " kills";
        ASSERT_FALSE(disk.exists("zelko_reserve1") || disk.exists("zelko_reserve2"));
        state = loaded;
    }
    EXPECT_GE(kills, 20);
    EXPECT_GT(state, 0);
    if (!timed) {
        EXPECT_EQ(kills, wanted);
    }
    progress->~Progress();
    munmap(mem, sizeof(Progress));
}

}  // namespace
}  // namespace zelko::testing
