/*
 * Steps a factory frame by frame and watches its products appear on the conveyor. A product counts
 * as started once its clip is visible and playing; the count of frames begins when the factory is
 * made, and a level change must not disturb it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "field/unique/factory.h"
#include "platform/runtime/headless_runtime.h"

namespace zelko {
namespace {

// One flag per product in item order, so a whole moment of the conveyor can be compared at once.
std::vector<bool> shown(const Factory& factory) {
    std::vector<bool> out;
    for (size_t i = 0; i < Factory::kItems; ++i) out.push_back(factory.item(i).clip().visible);
    return out;
}

// The products start one every 22 frames from the factory's making, and never a sixth.
TEST(FactoryConveyor, ProductsStartOneEveryTwentyTwoFrames) {
    rt::HeadlessRuntime runtime;
    auto factory = std::make_shared<Factory>();
    runtime.stage().addChild(factory);
    // Before the first frame the products wait hidden and stopped at one common starting point,
    // and they take no input.
    for (size_t i = 0; i < Factory::kItems; ++i) {
        const rt::Clip& clip = factory->item(i).clip();
        EXPECT_FALSE(clip.visible || clip.isPlaying() || clip.mouseEnabled || clip.mouseChildren);
        EXPECT_EQ(clip.x, 108.25);
        EXPECT_EQ(clip.y, 182);
        EXPECT_EQ(clip.parent(), factory.get());
    }
    struct Step {
        int frame;
        std::vector<bool> shown;
    };
    // Product k appears on frame 22 * k. The frames come in pairs around a start, such as 43 and
    // 44 for the second product, so that starting a frame early or late fails.
    const Step steps[] = {
        {21, {false, false, false, false, false}}, {22, {true, false, false, false, false}},
        {43, {true, false, false, false, false}},  {44, {true, true, false, false, false}},
        {109, {true, true, true, true, false}},    {110, {true, true, true, true, true}},
    };
    int at = 0;
    for (const Step& s : steps) {
        // stepFrames moves on by a number of frames, so the frame already reached is subtracted.
        runtime.stepFrames(s.frame - at);
        at = s.frame;
        EXPECT_EQ(shown(*factory), s.shown) << "frame " << s.frame;
    }
    for (size_t i = 0; i < Factory::kItems; ++i) EXPECT_TRUE(factory->item(i).clip().isPlaying()) << i;
    // The fifth product starts on frame 110, but the starting phase lasts one more beat and ends
    // on frame 132, which is 6 * 22.
    EXPECT_TRUE(factory->starting());
    runtime.stepFrames(131 - at);
    EXPECT_TRUE(factory->starting());
    runtime.stepFrames(1);
    EXPECT_FALSE(factory->starting());
    runtime.stepFrames(300);
    for (size_t i = 0; i < Factory::kItems; ++i) EXPECT_TRUE(factory->item(i).clip().isPlaying()) << i;
}

// By frame 50 the beats at 22 and 44 have passed, so two products are out. The third must still
// come on frame 66, after 15 + 1 more frames; a count restarted by the level change would delay it
// to frame 72. Products still hidden take the new level too.
TEST(FactoryConveyor, ARankUpWhileStartingGivesTheNewPicturesAndKeepsTheBeat) {
    rt::HeadlessRuntime runtime;
    auto factory = std::make_shared<Factory>();
    runtime.stage().addChild(factory);
    factory->setMyLevel(1);
    runtime.stepFrames(50);
    factory->setMyLevel(2);
    for (size_t i = 0; i < Factory::kItems; ++i) EXPECT_EQ(factory->item(i).getLv(), 2);
    EXPECT_EQ(shown(*factory), (std::vector<bool>{true, true, false, false, false}));
    runtime.stepFrames(15);
    EXPECT_EQ(shown(*factory), (std::vector<bool>{true, true, false, false, false}));
    runtime.stepFrames(1);
    EXPECT_EQ(shown(*factory), (std::vector<bool>{true, true, true, false, false}));
}

}  // namespace
}  // namespace zelko
