/*
 * Runs the entry object with the desktop's network services over a scripted transport and checks
 * which requests a whole run of the app sends. launch() builds the services and Main and steps
 * frames until the gate has ended; relaunch() does so again on the same save directory, which
 * shows what one run leaves for the next. Tests count requests by address prefix and read the
 * saved flags from the app's store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/main/main.h"
#include "platform/sound/sound_system.h"
#include "services/app_server/service_fixture.h"
#include "services/links/link_rule_list.h"
#include "services/online/network_services.h"
#include "support/fakes/scene/blank_game_scene.h"

namespace zelko::testing {
namespace {

// Separate ports, so that sentTo() can tell from the prefix of an address which server was asked.
const MainSettings kSettings{{"http", "127.0.0.1:8941"}, {"http", "127.0.0.1:8942"}, {"http", "127.0.0.1:8943"}};
const std::string kApp = "http://127.0.0.1:8941";
const std::string kPush = "http://127.0.0.1:8942";

// The desktop program's services under the entry object, over a scripted network; the game
// scene is a blank one.
struct DesktopRunTest : ::testing::Test, ServiceFixture {
    std::optional<rt::SoundSystem> sound{std::in_place};
    std::optional<NetworkServices> services;
    std::shared_ptr<Main> main;

    // Takes Main and the services down while the transport, runtime and stores they use still
    // exist.
    void TearDown() override { quit(); }

    // The services come first because Main is created on a reference to them. The gate gets at
    // most 100 frames; if it still runs then, the check below fails and the test goes on.
    Main& launch() {
        services.emplace(http, runtime);
        main = Main::create(runtime, *services, kSettings, {[](Main&) { return std::make_unique<BlankGameScene>(); }, {}});
        for (int i = 0; i < 100 && main->gateRunning(); ++i) runtime.stepFrames(1);
        EXPECT_FALSE(main->gateRunning());
        return *main;
    }
    // The reverse of launch(): Main goes before the services it refers to. A second call finds
    // nothing to do, which TearDown relies on after a test that has already quit.
    void quit() {
        if (main) main->removeFromParent();
        main.reset();
        services.reset();
    }
    // Main has to be gone before restart() destroys the stores of the old run.
    void relaunch() {
        quit();
        restart();
        launch();
    }
    size_t sentTo(const std::string& prefix) const {
        size_t n = 0;
        // rfind() with position 0 can match at the start alone, so this adds 1 for an address that
        // begins with the prefix and 0 otherwise.
        for (const auto& s : http.sent()) n += s.url.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(DesktopRunTest, WithNoNetworkEveryServiceFailsQuietlyAndAsksAgainLater) {
    http.answerAll("", rt::HttpResult::ioError("Couldn't resolve host name"));
    launch();
    EXPECT_EQ(sentTo(kApp + "/install/zelko_install.php?"), 1u);
    EXPECT_EQ(sentTo(kApp + LinkRuleList::kPath), 1u);
    EXPECT_EQ(stored("install"), 0);
    EXPECT_EQ(stored("pushFlg"), 1) << "the desktop marks push done without registering";
    EXPECT_EQ(sentTo(kPush), 0u);

    // The first attempt failed at launch, so one retry interval brings the second.
    runtime.advanceMs(LinkRuleList::kRetryMs);
    EXPECT_EQ(sentTo(kApp + LinkRuleList::kPath), 2u) << "the link list retries on its beat";

    main->toGame();
    main->toGame();
    EXPECT_EQ(sentTo(kApp + "/api_v1/get_movie_urlstall.php?"), 2u) << "no address held, so each entry asks";
    EXPECT_EQ(main->myMovie->movie_url(), "");

    relaunch();
    EXPECT_EQ(sentTo(kApp + "/install/zelko_install.php?"), 2u) << "the next title pings again";
    EXPECT_EQ(sentTo(kPush), 0u);
}

TEST_F(DesktopRunTest, WithTheServersUpThePingIsRecordedAndTheMovieAddressHeld) {
    // Scripted before launch(), because the install ping and the link list are already requested
    // there.
    http.answerAll(kApp + "/install/", rt::HttpResult::completed(200, "ok"));
    http.answerAll(kApp + "/api_v1/get_movie_urlstall.php", rt::HttpResult::completed(200, "http://cdn/op.mp4"));
    http.answerAll(kApp + LinkRuleList::kPath, rt::HttpResult::completed(200, "ngword\r\n"));
    launch();
    // Answers arrive when the runtime runs; advancing by 0 ms delivers them without moving the
    // clock.
    runtime.advanceMs(0);
    EXPECT_EQ(stored("install"), 1);
    main->toGame();
    runtime.advanceMs(0);
    EXPECT_EQ(main->myMovie->movie_url(), "http://cdn/op.mp4");
    EXPECT_TRUE(main->adNG->isNgLink("http://ads/ngword/1"));
    main->toGame();
    EXPECT_EQ(sentTo(kApp + "/api_v1/get_movie_urlstall.php"), 1u) << "an address is held";

    relaunch();
    EXPECT_EQ(sentTo(kApp + "/install/"), 1u) << "a recorded install is not pinged again";
}

TEST_F(DesktopRunTest, PosingAsAPhoneWithAPushEnvironmentStillRegistersNothing) {
    // The device now looks like a phone entitled to push, yet the outcome must be that of a plain
    // desktop: pushFlg set, pushYes absent and nothing sent to the push server.
    runtime.device().manufacturer = "Apple iOS";
    runtime.device().descriptor = "<key>aps-environment</key><string>production</string>";
    launch();
    EXPECT_EQ(stored("pushFlg"), 1);
    EXPECT_FALSE(main->so->data.contains("pushYes")) << "the desktop has no remote notifications";
    runtime.advanceMs(60'000);
    EXPECT_EQ(sentTo(kPush), 0u);
}

TEST_F(DesktopRunTest, QuittingWithRequestsInFlightClosesThemAll) {
    launch();
    main->toGame();
    // No answers are scripted in this test, so the requests stay waiting until quit() closes them.
    ASSERT_GE(http.waiting().size(), 3u);  // link list, install ping, movie address
    quit();
    EXPECT_TRUE(http.waiting().empty());
}

}  // namespace
}  // namespace zelko::testing
