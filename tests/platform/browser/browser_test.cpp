/*
 * Opens web addresses through rt::openUrl and starts programs through rt::spawnProgram. With a
 * replaced opener, failures arrive during the call itself. The default opener starts a process
 * instead, so its failure is known only after pollOpeners has noticed the end. Openers and failure
 * handlers are global, so each test that sets one takes it away again before the things it
 * captured are gone.
 */
#include "platform/browser/browser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scoped_env.h"

namespace {

// Replaces the opener for the length of a test and records the addresses that reach it.
struct RecordingOpener : ::testing::Test {
    std::vector<std::string> opened;
    void SetUp() override {
        rt::setUrlOpener([this](const std::string& u) {
            opened.push_back(u);
            return true;
        });
    }
    // The opener holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { rt::setUrlOpener({}); }
};

TEST_F(RecordingOpener, OnlyWebAddressesReachTheOpener) {
    // The scheme is compared without regard to case and as a whole, so HTTP passes and httpx does
    // not. An address also needs a host, and a space or a line break in it is refused.
    struct Case {
        const char* url;
        bool accepted;
    } cases[] = {
        {"http://127.0.0.1/app_p/privacy.html", true},
        {"https://example.invalid/a?b=1&c=2", true},
        {"HTTP://example.invalid/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"httpx://example.invalid/", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"http://host/a b", false},
        {"http://host/\n--new-window", false},
        {"", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(rt::openUrl(c.url), c.accepted) << c.url;
        // The return value alone would not do: a refused address must not reach the opener at all.
        EXPECT_EQ(opened.size(), c.accepted ? 1u : 0u) << c.url;
    }
}

TEST_F(RecordingOpener, AFailingOpenerIsReportedAsFailure) {
    rt::setUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(rt::openUrl("http://example.invalid/"));
}

TEST_F(RecordingOpener, AnOpenerThatFailsAtOnceIsReportedToTheHandler) {
    std::vector<std::string> failed;
    rt::setOpenFailureHandler([&](const std::string& u) { failed.push_back(u); });
    rt::setUrlOpener([](const std::string&) { return false; });
    rt::openUrl("http://example.invalid/a");
    rt::openUrl("file:///etc/passwd");  // refused: no browser was asked
    EXPECT_EQ(failed, std::vector<std::string>{"http://example.invalid/a"});
    // The handler refers to the local vector, so it may not outlive this test.
    rt::setOpenFailureHandler({});
}

// The default opener starts xdg-open, which ends with a failure status when it finds no
// browser; a stand-in on PATH plays it here.
TEST(DefaultOpener, AnXdgOpenThatEndsWithAFailureIsReportedOnceItEnds) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zelko_xdg_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Copied before PATH is changed, since the pointer from getenv may not survive the change.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder goes first so that its xdg-open is found before an installed one.
    zelko::testing::ScopedEnv standIn("PATH", (dir.string() + ":" + path).c_str());
    std::vector<std::string> failed;
    rt::setOpenFailureHandler([&](const std::string& u) { failed.push_back(u); });
    auto openWith = [&](int status, const std::string& url) {
        // The stream closes at the end of the statement; a script still open for writing could not
        // be started.
        std::ofstream(dir / "xdg-open") << "#!/bin/sh\nexit " << status << "\n";
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        // True means only that the program started. Its exit status comes later, even when it is
        // 3.
        EXPECT_TRUE(rt::openUrl(url));
        // Waits up to 500 times 10 ms, about five seconds, and the check after the loop fails if
        // the opener is still running then.
        for (int i = 0; i < 500 && rt::openersRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            rt::pollOpeners();
        }
        EXPECT_FALSE(rt::openersRunning());
    };
    openWith(0, "http://example.invalid/shown");
    EXPECT_TRUE(failed.empty());
    openWith(3, "http://example.invalid/no-browser");
    EXPECT_EQ(failed, std::vector<std::string>{"http://example.invalid/no-browser"});
    rt::setOpenFailureHandler({});
    fs::remove_all(dir);
}

// The argument vector reaches the program as it stands: no shell splits or expands it.
TEST(SpawnProgram, PassesArgumentsWithoutAShell) {
    // The program test compares its first and third argument and exits with 0 when they are equal.
    // A shell would end the command at the semicolon and expand $HOME.
    int pid = rt::spawnProgram("test", {"a; b $HOME", "=", "a; b $HOME"});
    ASSERT_GT(pid, 0);
    int status = -1;
    // The caller has to collect the process itself; spawnProgram only hands back its id.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SpawnProgram, AMissingProgramIsAFailure) {
    EXPECT_EQ(rt::spawnProgram("zelko-no-such-program-here", {}), -1);
}

}  // namespace
