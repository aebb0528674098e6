#include <gtest/gtest.h>

#include <string>

#include "data/state/savedata.h"
#include "game_screen_fixture.h"
#include "platform/sdl/offscreen.h"

namespace zelko::testing {
namespace {

// The road from the plan's decision to the running clock, drawn on the software target by the
// renderer's spans and by SDL's own triangles, frame by frame: the plan screen's panels, cards
// and dims as they darken and move, then the day-start clip over the field.
TEST_F(GameScreenTest, TheDayStartsFramesDrawAsSdlsTrianglesDrawThem) {
    toStandby();
    main->_save->setPrisoner(1, 30);
    main->_save->setKanshu(1, 5);
    main->_save->setMoney(1e8);
    const std::string plan = "main.game.daily_order.art.myContainer.";
    ASSERT_TRUE(runtime->tap("main.game.standbyMC.btn"));
    frames(400, [&] { return shown(plan + "decide_btn"); });
    runtime->stepFrames(24);
    ASSERT_TRUE(runtime->tap(plan + "foodMC.food1"));
    ASSERT_TRUE(runtime->tap(plan + "workMC.work3"));
    ASSERT_TRUE(runtime->tap(plan + "decide_btn"));
    int compared = 0;
    for (int frame = 0; frame < 90 && compared < 6; ++frame) {
        runtime->stepFrames(1);
        if (frame % 15 != 0) continue;
        SCOPED_TRACE("frame " + std::to_string(frame) + (scene->isNight() ? " of the plan" : " of the day"));
        const rt::sdl::Image spans = rt::sdl::renderToImage(runtime->stage(), 640, 960);
        const rt::sdl::Image sdl =
            rt::sdl::renderToImage(runtime->stage(), 640, 960, 0xFFFFFF, rt::sdl::SoftwareShapes::SdlTriangles);
        int differing = 0;
        for (size_t i = 0; i < spans.pixels.size(); ++i) differing += spans.pixels[i] != sdl.pixels[i];
        EXPECT_EQ(differing, 0);
        ++compared;
    }
    EXPECT_FALSE(scene->isNight()) << "the day started within the frames compared";
}

}  // namespace
}  // namespace zelko::testing
