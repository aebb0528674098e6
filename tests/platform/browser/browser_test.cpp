#include "platform/browser/browser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

namespace {

struct RecordingOpener : ::testing::Test {
    std::vector<std::string> opened;
    void SetUp() override {
        rt::setUrlOpener([this](const std::string& u) {
            opened.push_back(u);
            return true;
        });
    }
    void TearDown() override { rt::setUrlOpener({}); }
};

TEST_F(RecordingOpener, OnlyWebAddressesReachTheOpener) {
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
        EXPECT_EQ(opened.size(), c.accepted ? 1u : 0u) << c.url;
    }
}

TEST_F(RecordingOpener, AFailingOpenerIsReportedAsFailure) {
    rt::setUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(rt::openUrl("http://example.invalid/"));
}

// The argument vector reaches the program as it stands: no shell splits or expands it.
TEST(SpawnProgram, PassesArgumentsWithoutAShell) {
    int pid = rt::spawnProgram("test", {"a; b $HOME", "=", "a; b $HOME"});
    ASSERT_GT(pid, 0);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SpawnProgram, AMissingProgramIsAFailure) {
    EXPECT_EQ(rt::spawnProgram("zelko-no-such-program-here", {}), -1);
}

}  // namespace
