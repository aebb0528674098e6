/*
 * Checks the objects that can stand in a build slot: which keys make one, the cell footprint and
 * name each carries, and the picture it picks. Objects come straight from the slot maker through a
 * small helper, or from the shared factory once the makers are installed. The picture tests set
 * class and level first and then ask for the image, because the choice is made from those two
 * values.
 */
#include "field/objects/slot_objects.h"

#include <gtest/gtest.h>

#include <string>

#include "data/records/object_factory.h"
#include "field/objects/blank.h"
#include "field/objects/digit_rows.h"
#include "field/objects/field_object_extend.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/bitmap.h"

namespace zelko {
namespace {

// Each string is one row, top to bottom. The 5s are closed in by 1s except at row 4, column 2,
// where they reach the bottom edge.
const CellRows kRoom = digitRows({"11111", "15551", "15551", "15551", "11511"});
const CellRows kWall = digitRows({"11111", "11111", "11111", "11111", "11111"});

// Gives null both for a key that makes nothing and for an object of another type, so the
// ASSERT_TRUE checks on its result cover both.
std::shared_ptr<FieldObjectExtend> slotObject(const std::string& key) {
    return std::dynamic_pointer_cast<FieldObjectExtend>(makeSlotObject(key));
}

TEST(SlotObjects, EveryKindHasItsFootprintAndNoOtherKeyMakesOne) {
    for (const char* key : {"Room", "Toilet", "Study", "Menkai", "Sirabe", "Goraku", "Medical", "Kansyu"}) {
        auto room = slotObject(key);
        ASSERT_TRUE(room) << key;
        EXPECT_EQ(room->getElement(), kRoom) << key;
        EXPECT_EQ(room->getSizeX(), 5);
        EXPECT_EQ(room->getSizeY(), 5);
        EXPECT_EQ(room->className(), key);
        EXPECT_EQ(room->getMyName(), "オブジェクトの名前");
        EXPECT_FALSE(room->mouseChildren) << key;
    }
    auto blank = slotObject("Blank");
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->getElement(), kWall);
    EXPECT_EQ(blank->getMyName(), "空のスペース");
    // Keys must match exactly, so "room" makes nothing although "Room" does.
    for (const char* key : {"Lunch", "Factory", "Ground", "", "room"}) EXPECT_FALSE(makeSlotObject(key)) << key;
}

TEST(SlotObjects, TheFactoryBuildsThemOnceInstalled) {
    // The install has to come before the lookup. "Bath" must stay unknown even afterwards.
    installSlotObjects();
    auto made = ObjectFactory::getObject("Toilet");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->className(), "Toilet");
    EXPECT_FALSE(ObjectFactory::getObject("Bath"));
}

TEST(SlotObjects, TheFirstFootprintStays) {
    Blank blank;
    const CellRows fresh = blank.createDefaultElement();
    // This second footprint must be ignored. Both are 5 by 5, so only the cell comparison can
    // reveal a replacement: kRoom holds 5s where a blank has 1s.
    blank.createField(kRoom);
    EXPECT_EQ(blank.getElement(), fresh);
    EXPECT_EQ(blank.getSizeX(), 5);
}

// A kind that overrides neither abstract operation.
struct Unfinished : FieldObject {
    // Passing the key of a real kind lends it no footprint: the element stays empty until a
    // subclass supplies one.
    Unfinished() : FieldObject("Blank") {}
};

TEST(SlotObjects, TheAbstractOperationsFail) {
    Unfinished o;
    EXPECT_THROW(o._init(), rt::GameError);
    EXPECT_THROW(o.createDefaultElement(), rt::GameError);
    EXPECT_EQ(o.getFieldElement(), nullptr);
    EXPECT_TRUE(o.getElement().empty());
}

TEST(SlotObjects, PicturesFollowKindAndLevel) {
    struct Case {
        const char* key;
        int32_t level;
        bool shown;
        const char* picture;  // "" for none
        bool door;
    };
    // A level above the last picture falls back to the last one, so Room 7 shows Room_5 and Kansyu
    // 4 shows Kansyu_1. At level 0 or below a room gets no picture and getImage returns false,
    // while Blank has a picture of its own for level 0.
    const Case cases[] = {
        {"Room", 1, true, "Room_1", true},       {"Room", 5, true, "Room_5", true},
        {"Room", 7, true, "Room_5", true},       {"Goraku", 3, true, "Goraku_3", true},
        {"Kansyu", 1, true, "Kansyu_1", true},   {"Kansyu", 4, true, "Kansyu_1", true},
        {"Room", 0, false, "", true},            {"Medical", -2, false, "", true},
        {"Blank", 0, true, "Blank_0", false},    {"Blank", 1, true, "Blank_1", false},
        {"Blank", 3, true, "Blank_1", false},
    };
    for (const Case& c : cases) {
        auto o = slotObject(c.key);
        o->setMyClass(c.key);
        o->setMyLevel(c.level);
        EXPECT_EQ(o->getImage(), c.shown) << c.key << " " << c.level;
        if (*c.picture) {
            ASSERT_TRUE(o->picture().bitmapData()) << c.picture;
            EXPECT_EQ(o->picture().bitmapData(), rt::AssetLibrary::instance().bitmap(c.picture)) << c.key << " " << c.level;
            EXPECT_EQ(o->door().visible, c.door) << c.key << " " << c.level;
        } else {
            EXPECT_FALSE(o->picture().bitmapData()) << c.key << " " << c.level;
        }
    }
}

}  // namespace
}  // namespace zelko
