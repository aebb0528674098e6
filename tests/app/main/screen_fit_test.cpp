/*
 * Checks how the visible area is derived from the screen and what the app does with it at launch.
 * The table calls fitScreen() directly. The fixture tests describe the device first and then call
 * start(), which takes the size over and adds black bars on the tallest screens.
 */
#include "app/main/screen_fit.h"

#include <gtest/gtest.h>

#include "platform/runtime/device.h"
#include "support/fakes/services/fake_service_factory.h"
#include "app/main/main_fixture.h"

namespace zelko::testing {
namespace {

rt::Device phone(const char* os, int w, int h) {
    rt::Device d;
    d.os = os;
    // The same for every case, even the iPhone and Windows ones, so the differing results come
    // from the os text and the screen size.
    d.manufacturer = "Android Linux";
    d.screenWidth = w;
    d.screenHeight = h;
    return d;
}

// A wider phone keeps the height of 960: 960 * 1536 / 2048 = 720. A taller one keeps the width of
// 640: 640 * 1920 / 1080 = 1137.8, cut to 1137, with 1160 as the upper limit.
TEST(ScreenFit, VisibleSizeByScreen) {
    struct Case {
        rt::Device device;
        VisibleSize want;
    } cases[] = {
        {phone("Android 13", 640, 960), {640, 960}},     // exactly 2:3
        {phone("Android 13", 1280, 1920), {640, 960}},   // 2:3 at another size
        {phone("iPhone OS 17", 1536, 2048), {720, 960}},  // wider
        {phone("Android 13", 1080, 1920), {640, 1137}},  // taller
        {phone("iPhone OS 17", 1125, 2436), {640, 1160}},  // 1385, limited
        {phone("Windows 10", 1125, 2436), {640, 960}},
        {phone("Linux 6.1.0", 1920, 1080), {640, 960}},  // the desktop
        {rt::Device{}, {640, 960}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitScreen(c.device), c.want) << c.device.os << " " << c.device.screenWidth << "x" << c.device.screenHeight;
}

TEST_F(MainTest, ATallPhoneGetsBlackBarsOnTopAtEverySwitch) {
    runtime->device() = phone("iPhone OS 17", 1125, 2436);
    start();
    EXPECT_EQ(main->displayWidth, 640);
    EXPECT_EQ(main->displaynHeight, 1160);
    ASSERT_NE(main->blackTopMC, nullptr);
    // The 1160 points reach 100 beyond the 960 at either end, from -100 to 1060. The bars end at
    // -99 and begin at 1059, so each overlaps the visible area by one point.
    auto top = main->blackTopMC->getBounds(main.get());
    auto bottom = main->blackBottomMC->getBounds(main.get());
    EXPECT_EQ(top, (rt::Rect{0, -249, 640, 150}));
    EXPECT_EQ(bottom, (rt::Rect{0, 1059, 640, 150}));
    int n = main->numChildren();
    // Later children are drawn on top, so the bars must stay the last two.
    EXPECT_EQ(main->getChildAt(n - 1), main->blackBottomMC.get());
    EXPECT_EQ(main->getChildAt(n - 2), main->blackTopMC.get());
    untilStarted();
    main->toGame();
    // Counted again, because the switch changes the children.
    n = main->numChildren();
    EXPECT_EQ(main->getChildAt(n - 2), main->blackTopMC.get());  // above the new scene and the curtain
}

TEST_F(MainTest, ShorterScreensGetNoBars) {
    runtime->device() = phone("Android 13", 1080, 1920);
    start();
    EXPECT_EQ(main->displaynHeight, 1137);
    EXPECT_EQ(main->blackTopMC, nullptr);
}

}  // namespace
}  // namespace zelko::testing
