/*
 * Drives the bikes and group lights of section 9 through toAction, toActionStop and effectStop,
 * and checks the picture they take from the level. A seat cell picks a bike, the bike belongs to
 * one of four groups, and each group keeps a count of moving bikes that decides when its light
 * goes out. Frames are stepped by hand on the headless runtime, so a clip moves only when a test
 * says so.
 */
#include <gtest/gtest.h>

#include "field/sections/nine_field.h"
#include "platform/display/bitmap.h"
#include "preset_field.h"

namespace zelko::testing {
namespace {

// Seats of section 9 (origin cell 56, 46) under the first two bikes of group 1, the first of
// group 3 and the last of group 4.
constexpr CellPoint kBike1_1{57, 49}, kBike1_2{58, 49}, kBike3_1{59, 66}, kBike4_4{80, 66};

// PresetField has already run onPreset on every section, and the bikes and lights are looked up
// through the plant after that. Seats are passed as global cells, not as cells of the section.
class PlantBikes : public PresetField {
protected:
    NineField& plant() const { return dynamic_cast<NineField&>(f->section(9)); }
    void start(CellPoint seat) const { plant().toAction(seat.x, seat.y); }
    void stop(CellPoint seat) const { plant().toActionStop(seat.x, seat.y); }
    // Both conditions must hold, so a false result does not tell which one failed; tests for a
    // dark light check the two separately.
    bool lit(int32_t g) const { return plant().light(g).visible && plant().light(g).isPlaying(); }
};

TEST_F(PlantBikes, AtRestEveryBikeAndLightIsStillAndTakesNoInput) {
    const int32_t sizes[] = {6, 6, 5, 4};
    for (int32_t g = 1; g <= 4; ++g) {
        EXPECT_FALSE(plant().light(g).visible);
        EXPECT_FALSE(plant().light(g).isPlaying());
        EXPECT_FALSE(plant().light(g).mouseEnabled);
        EXPECT_EQ(plant().movingBikes(g), 0);
        // Runs to 6 for every group, so the numbers past the end of the smaller groups are asked
        // for too: bike(3, 6) and bike(4, 5) must be null.
        for (int32_t k = 1; k <= 6; ++k) {
            rt::Clip* b = plant().bike(g, k);
            ASSERT_EQ(b != nullptr, k <= sizes[g - 1]) << g << "_" << k;
            if (!b) continue;
            EXPECT_FALSE(b->isPlaying());
            EXPECT_FALSE(b->mouseEnabled);
            EXPECT_FALSE(b->mouseChildren);
        }
    }
}

// Each start or stop touches only the bike on its seat and the light of its group.
TEST_F(PlantBikes, StartsAndStopsByTheSeatsBike) {
    const struct {
        CellPoint seat;
        int32_t group, number;
    } rows[] = {{kBike1_1, 1, 1}, {kBike1_2, 1, 2}, {kBike3_1, 3, 1}, {kBike4_4, 4, 4}};
    // All rows share one field, so each must leave its group at zero. The second row is in group 1
    // again and sees a count of 1 only because the first row's stop took it back to 0.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.group * 10 + row.number);
        start(row.seat);
        rt::Clip* b = plant().bike(row.group, row.number);
        EXPECT_TRUE(b->isPlaying());
        EXPECT_TRUE(lit(row.group));
        EXPECT_EQ(plant().movingBikes(row.group), 1);
        for (int32_t g = 1; g <= 4; ++g)
            if (g != row.group) { EXPECT_FALSE(plant().light(g).visible) << g; }
        f->runtime.stepFrames(3);
        // A stop freezes the bike where it is and does not rewind it. The frame must be past 1
        // first, or a rewind could not be told from a freeze.
        const int at = b->currentFrame();
        EXPECT_GT(at, 1);
        stop(row.seat);
        f->runtime.stepFrames(2);
        EXPECT_FALSE(b->isPlaying());
        EXPECT_EQ(b->currentFrame(), at);
        EXPECT_FALSE(plant().light(row.group).visible);
        EXPECT_FALSE(plant().light(row.group).isPlaying());
        EXPECT_EQ(plant().movingBikes(row.group), 0);
    }
}

TEST_F(PlantBikes, AGroupsLightStaysOnUntilItsLastBikeStops) {
    // The count of group 1 goes 1, 2, 1, 0, and the light goes out only on the last step.
    start(kBike1_1);
    start(kBike1_2);
    stop(kBike1_1);
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(plant().bike(1, 2)->isPlaying());
    stop(kBike1_2);
    EXPECT_FALSE(plant().light(1).visible);
}

TEST_F(PlantBikes, ACellWithoutABikeChangesNothing) {
    // The first cell is the plant's own corner and the second its meeting cell. The lone stop
    // shows that a cell without a bike does not take a count down to -1.
    start({56, 46});
    start({70, 58});
    stop({70, 58});
    for (int32_t g = 1; g <= 4; ++g) {
        EXPECT_FALSE(plant().light(g).visible);
        EXPECT_EQ(plant().movingBikes(g), 0);
    }
}

// The count is not held at zero: a stop for a prisoner still seated after the night's stop
// takes it to -1 and the next start shows the light again at 0.
TEST_F(PlantBikes, TheNightStopsEverythingAndLaterStopsGoBelowZero) {
    start(kBike1_1);
    start(kBike3_1);
    f->runtime.stepFrames(3);
    const int at = plant().bike(1, 1)->currentFrame();
    EXPECT_GT(at, 1);
    // Two groups are running here, so one call has to clear the counts and lights of both, while
    // the bikes keep their frame.
    plant().effectStop();
    f->runtime.stepFrames(2);
    for (int32_t g = 1; g <= 4; ++g) {
        EXPECT_FALSE(plant().light(g).visible);
        EXPECT_FALSE(plant().light(g).isPlaying());
        EXPECT_EQ(plant().movingBikes(g), 0);
    }
    EXPECT_FALSE(plant().bike(1, 1)->isPlaying());
    EXPECT_FALSE(plant().bike(3, 1)->isPlaying());
    EXPECT_EQ(plant().bike(1, 1)->currentFrame(), at);

    stop(kBike1_1);
    EXPECT_EQ(plant().movingBikes(1), -1);
    EXPECT_FALSE(plant().light(1).visible);
    start(kBike1_1);
    // The light is lit although the count is 0, so a start must switch it on without asking
    // whether the count is above zero.
    EXPECT_EQ(plant().movingBikes(1), 0);
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(plant().bike(1, 1)->isPlaying());
}

// All bikes show the one shared bitmap of the level, centred on the bike.
TEST_F(PlantBikes, EveryBikeShowsTheSharedPictureOfTheLevel) {
    auto picture = [&](int32_t g, int32_t k) {
        auto* holder = plant().bike(g, k)->findAs<rt::Container>("skinContainer");
        // Exactly one child: a change of level must not stack a second picture on the first.
        EXPECT_EQ(holder->numChildren(), 1);
        return dynamic_cast<rt::Bitmap*>(holder->getChildAt(0));
    };
    plant().setMyLv(2);
    const auto level2 = picture(1, 1)->bitmapData();
    ASSERT_NE(level2, nullptr);
    // A bitmap is drawn from its left edge, so half the width to the left puts its middle on the
    // holder's origin.
    EXPECT_EQ(picture(1, 1)->x, -level2->width() / 2.0);
    for (auto [g, k] : {std::pair{1, 6}, {2, 3}, {3, 5}, {4, 4}}) EXPECT_EQ(picture(g, k)->bitmapData(), level2);
    rt::Bitmap* kept = picture(2, 2);
    plant().setMyLv(3);
    // The Bitmap object stays and only its data is exchanged, so a pointer to it remains good
    // across a change of level.
    EXPECT_EQ(picture(2, 2), kept);
    EXPECT_NE(kept->bitmapData(), level2);
    EXPECT_EQ(picture(4, 1)->bitmapData(), kept->bitmapData());
}

}  // namespace
}  // namespace zelko::testing
