#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main/main_fixture.h"
#include "platform/net/fake_http_transport.h"
#include "services/video/main_video_host.h"
#include "services/video/video_ad_mediator.h"
#include "support/fakes/video/scripted_video_network.h"

namespace zelko {
namespace {

class MainVideoHostTest : public testing::MainTest {};

// A video suspends the real entry object after closing the overlay that is up, and its close
// resumes it.
TEST_F(MainVideoHostTest, AVideoSuspendsTheEntryObjectAndItsCloseResumesIt) {
    start();
    rt::FakeHttpTransport http;
    std::vector<std::string> networkLog;
    auto maioNetwork = std::make_unique<testing::ScriptedVideoNetwork>("maio", networkLog);
    auto& maio = *maioNetwork;
    VideoAdMediator mediator({std::move(maioNetwork), std::make_unique<testing::ScriptedVideoNetwork>("nend", networkLog),
                              std::make_unique<testing::ScriptedVideoNetwork>("admob", networkLog)},
                             http, [](Main& m) { return std::make_unique<MainVideoHost>(m); });
    mediator.create(*main);
    EXPECT_NE(http.last().url.find("http://127.0.0.1:8931/api_v1/get_reword_ver2.php?app_id=86&"), std::string::npos);
    mediator.createMaio({"", "", "", "mk", "mz", "100", "0"});
    maio.setReady(VideoKind::Interstitial, true);

    for (const char* up : {"zengamen", "appjisha"}) {
        SCOPED_TRACE(up);
        if (std::string(up) == "zengamen")
            services->zengamen->_start();
        else
            services->appjisha->_start();
        services->log.clear();
        ASSERT_TRUE(mediator.playAd_Inter(nullptr));
        EXPECT_EQ(main->chudanFlg, 1);
        EXPECT_EQ(services->log.count(std::string(up) + ".close 0"), 1);
        EXPECT_EQ(services->log.count("zengamen.close 0") + services->log.count("appjisha.close 0"), 1);
        maio.close();
        EXPECT_EQ(main->chudanFlg, 0);
    }
}

}  // namespace
}  // namespace zelko
