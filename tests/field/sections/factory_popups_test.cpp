/*
 * Drives the pop-ups of section 6 by starting and stopping actions at factory seats, then stepping
 * frames. A start places a clip in the next slot of a fifteen-slot ring, on a layer made at the
 * first start. The clip runs twice, its inner part shifted for the second run, and then hides. A
 * stop finds its clip by the seat's place.
 */
#include <gtest/gtest.h>

#include "field/sections/thrid_field.h"
#include "preset_field.h"

namespace zelko::testing {
namespace {

// A factory seat of section 6 (origin cell 56, 23): local cell (12, 6).
constexpr CellPoint kSeat{68, 29};
// Local cell (14, 6), two columns to the right of kSeat in the same row.
constexpr CellPoint kOtherSeat{70, 29};

class FactoryPopUps : public PresetField {
protected:
    ThridField& factory() const { return dynamic_cast<ThridField&>(f->section(6)); }
    void start(CellPoint seat) const { factory().toAction(seat.x, seat.y); }
    void stop(CellPoint seat) const { factory().toActionStop(seat.x, seat.y); }
    rt::Clip* popUp(size_t slot) const { return factory().commodities().slots()[slot].get(); }
    static rt::Point inner(const rt::Clip* c) {
        const rt::DisplayObject* in = c->getChildByName("_in");
        return {in->x, in->y};
    }
};

TEST_F(FactoryPopUps, APopUpRunsAboveTheSeatThenBesideItAndGoes) {
    EXPECT_EQ(factory().commodityLayer(), nullptr);
    start(kSeat);
    const rt::Container* layer = factory().commodityLayer();
    ASSERT_NE(layer, nullptr);
    // The last child index means the layer is drawn above everything else in the section.
    EXPECT_EQ(factory().getChildIndex(layer), factory().numChildren() - 1);
    EXPECT_FALSE(layer->mouseEnabled);
    EXPECT_FALSE(layer->mouseChildren);
    rt::Clip* p = popUp(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parent(), layer);
    // Local cell (12, 6) gives x = 12 * 30 + 15 = 375. The y is the centre of the row above: 5 *
    // 30 + 15 = 165.
    EXPECT_EQ((rt::Point{p->x, p->y}), (rt::Point{375, 165}));
    EXPECT_EQ(inner(p), (rt::Point{0, 0}));

    // Frame 60 ends the first run: the inner part moves a cell right and down and runs again.
    f->runtime.stepFrames(58);
    EXPECT_EQ(inner(p), (rt::Point{0, 0}));
    f->runtime.stepFrames(1);
    EXPECT_EQ(inner(p), (rt::Point{30, 30}));
    EXPECT_EQ(p->currentFrame(), 1);
    EXPECT_TRUE(p->visible);
    f->runtime.stepFrames(59);
    EXPECT_FALSE(p->visible);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->currentFrame(), 60);
}

TEST_F(FactoryPopUps, AStopEndsOnlyTheLowestPopUpOfItsSeat) {
    start(kOtherSeat);
    start(kSeat);
    f->runtime.stepFrames(20);
    start(kSeat);
    stop(kSeat);
    EXPECT_TRUE(popUp(0)->visible);
    EXPECT_FALSE(popUp(1)->visible);
    EXPECT_FALSE(popUp(1)->isPlaying());
    EXPECT_TRUE(popUp(2)->visible);
    // Slot 2 started 20 frames later, so 39 more steps keep it in its first run. Another 20 make
    // 59, when its inner part moves.
    f->runtime.stepFrames(39);
    EXPECT_EQ(inner(popUp(2)), (rt::Point{0, 0}));
    f->runtime.stepFrames(20);
    EXPECT_EQ(inner(popUp(2)), (rt::Point{30, 30}));
    EXPECT_TRUE(popUp(2)->visible);
}

// The search takes the first slot placed for the seat, shown or not; a seat without any
// pop-up changes nothing.
TEST_F(FactoryPopUps, AStopLooksAtPlacesNotAtWhatIsShowing) {
    stop(kSeat);
    EXPECT_EQ(factory().commodityLayer(), nullptr);
    start(kSeat);
    start(kSeat);
    stop(kSeat);
    // This stop finds slot 0 again although it is already hidden, so slot 1 keeps running.
    stop(kSeat);
    EXPECT_FALSE(popUp(0)->visible);
    EXPECT_TRUE(popUp(1)->visible);
    stop(kOtherSeat);
    EXPECT_TRUE(popUp(1)->visible);
}

TEST_F(FactoryPopUps, FifteenSlotsInARing) {
    for (int i = 0; i < 15; ++i) start(kOtherSeat);
    EXPECT_EQ(factory().commodities().itr(), 0);
    f->runtime.stepFrames(70);  // all on their second run
    // The sixteenth start takes slot 0 again. Its inner part stood at (30, 30) in the second run,
    // so place, inner offset and frame must all be reset.
    start(kSeat);
    EXPECT_EQ(factory().commodities().itr(), 1);
    EXPECT_EQ((rt::Point{popUp(0)->x, popUp(0)->y}), (rt::Point{375, 165}));
    EXPECT_EQ(inner(popUp(0)), (rt::Point{0, 0}));
    EXPECT_EQ(popUp(0)->currentFrame(), 1);
    // The reused slot must not leave an extra clip on the layer.
    EXPECT_EQ(factory().commodityLayer()->numChildren(), 15);
}

}  // namespace
}  // namespace zelko::testing
