#include <gtest/gtest.h>

#include <memory>

#include "field/objects/object_container.h"
#include "field/objects/slot_field.h"
#include "field/unique/bath.h"
#include "field/unique/shokudo.h"
#include "platform/runtime/input.h"

namespace zelko::testing {
namespace {

// A facility holder made in code in section 5 (global origin cell 28, 23), as the sections
// make theirs; facility art stands on its centre.
struct FacilityField : SlotField {
    FacilityField() : SlotField(std::vector<SlotPlace>{}) {}

    std::shared_ptr<ObjectContainer> place(std::shared_ptr<FieldObject> facility, int cx, int cy) {
        auto holder = std::make_shared<ObjectContainer>();
        holder->x = cx * 30.0 + facility->getSizeX() * 15.0;
        holder->y = cy * 30.0 + facility->getSizeY() * 15.0;
        section5().addChild(holder);
        holder->setMyField(section5());
        holder->setMyFieldSheet(*sheet);
        holder->addchildExtend(std::move(facility));
        return holder;
    }
};

TEST(FacilityHolder, TheFootprintLandsUnderTheArtAndTheSkinLeavesIt) {
    FacilityField f;
    auto bath = std::make_shared<Bath>();
    bath->setMyLevel(1);
    auto holder = f.place(bath, 3, 2);
    EXPECT_EQ(holder->getGlobalX(), 31);
    EXPECT_EQ(holder->getGlobalY(), 25);
    EXPECT_EQ(holder->getCostX(), 15);
    EXPECT_EQ(holder->getCostY(), 7);
    EXPECT_EQ(f.cells(31, 25, 15, 7), bath->getElement());
    EXPECT_EQ(holder->getMyChild(), bath.get());

    bath->setMyLevel(4);
    f.runtime.stepFrames(2);
    EXPECT_EQ(f.cells(31, 25, 15, 7), bath->getElement());
}

// A level set before the facility enters its holder changes nothing either.
TEST(FacilityHolder, TheCanteenLandsWhereverItsLevelWasSet) {
    for (bool before : {true, false}) {
        FacilityField f;
        auto canteen = std::make_shared<Shokudo>();
        if (before) canteen->setMyLevel(3);
        auto holder = f.place(canteen, 1, 0);
        if (!before) canteen->setMyLevel(3);
        EXPECT_EQ(holder->getGlobalX(), 29) << before;
        EXPECT_EQ(holder->getGlobalY(), 23) << before;
        EXPECT_EQ(f.cells(29, 23, 18, 22), canteen->getElement()) << before;
        EXPECT_EQ(f.sheet->getCellStatus(23 + 3, 29 + 5), 3);
        EXPECT_EQ(f.sheet->getCellStatus(23 + 3, 29 + 11), 4);
    }
}

// The field listens on the facility holder itself: taps on the art must reach it.
TEST(FacilityHolder, ATapOnTheFacilityReachesItsHolder) {
    FacilityField f;
    auto holder = f.place(std::make_shared<Bath>(), 3, 2);
    int clicks = 0;
    auto sub = holder->listen(rt::kClick, [&](rt::Event&) { ++clicks; });
    const rt::Rect box = holder->getBounds(&f.runtime.stage());
    f.runtime.tapAt({box.x + 40, box.y + 40});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zelko::testing
