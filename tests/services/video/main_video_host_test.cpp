#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/main/main_fixture.h"
#include "data/state/savedata.h"
#include "platform/net/fake_http_transport.h"
#include "services/video/main_video_host.h"
#include "services/video/video_ad_mediator.h"
#include "support/fakes/video/scripted_video_network.h"

namespace zelko {
namespace {

// The real entry object under a mediator whose maio serves a ready interstitial.
class MainVideoHostTest : public testing::MainTest {
protected:
    rt::FakeHttpTransport http;
    std::vector<std::string> networkLog;
    testing::ScriptedVideoNetwork* maio = nullptr;
    std::unique_ptr<VideoAdMediator> mediator;

    void SetUp() override {
        MainTest::SetUp();
        start();
        auto maioNetwork = std::make_unique<testing::ScriptedVideoNetwork>("maio", networkLog);
        maio = maioNetwork.get();
        mediator = std::make_unique<VideoAdMediator>(
            VideoAdMediator::Networks{std::move(maioNetwork),
                                      std::make_unique<testing::ScriptedVideoNetwork>("nend", networkLog),
                                      std::make_unique<testing::ScriptedVideoNetwork>("admob", networkLog)},
            http, [](Main& m) { return std::make_unique<MainVideoHost>(m); });
        mediator->create(*main);
        mediator->createMaio({"", "", "", "mk", "mz", "100", "0"});
        maio->setReady(VideoKind::Interstitial, true);
    }
    int64_t nowSec() const { return runtime->clock().unixMs() / 1000; }
};

// A video suspends the real entry object after closing the overlay that is up, and its close
// resumes it. The other-apps page's web view goes with every video, up or not.
TEST_F(MainVideoHostTest, AVideoSuspendsTheEntryObjectAndItsCloseResumesIt) {
    EXPECT_NE(http.last().url.find("http://127.0.0.1:8931/api_v1/get_reword_ver2.php?app_id=86&"), std::string::npos);
    for (const char* up : {"zengamen", "appjisha", "none"}) {
        SCOPED_TRACE(up);
        if (std::string(up) == "zengamen") services->zengamen->_start();
        if (std::string(up) == "appjisha") services->appjisha->_start();
        services->log.clear();
        ASSERT_TRUE(mediator->playAd_Inter(nullptr));
        EXPECT_EQ(main->chudanFlg, 1);
        EXPECT_EQ(services->log.count(std::string(up) + ".close 0"), std::string(up) == "none" ? 0 : 1);
        EXPECT_EQ(services->log.count("zengamen.close 0") + services->log.count("appjisha.close 0"),
                  std::string(up) == "none" ? 0 : 1);
        EXPECT_EQ(services->log.count("appjisha.page._deleteWebView"), 1);
        maio->close();
        EXPECT_EQ(main->chudanFlg, 0);
    }
}

// The entry object's timing: more than 120 seconds after the last interstitial; then level 4
// lets one show.
TEST_F(MainVideoHostTest, AnInterstitialIsDueOnlyMoreThanTwoMinutesAfterTheLast) {
    main->videoRewards = mediator.get();
    main->_save->setMyLv(4);
    for (const auto& [since, due] : {std::pair{120, false}, std::pair{121, true}}) {
        SCOPED_TRACE(since);
        mediator->last_inter_sec = nowSec() - since;
        EXPECT_EQ(mediator->isAdTiming_Inter(), due);
        EXPECT_EQ(main->checkInterConditions(), due);
    }
}

}  // namespace
}  // namespace zelko
