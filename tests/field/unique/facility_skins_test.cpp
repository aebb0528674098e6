/*
 * Checks which floor art a facility shows for its level, and when that art is replaced. The
 * canteen, sewing shop and laundry swap a floor clip and skip a level already shown; the bath
 * keeps one Bitmap and changes its picture; the factory makes a new floor and belt on each call
 * and passes the level on to its products. They share the kLevels table, in which the skin number
 * is the level held between 1 and 5.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "field/unique/bath.h"
#include "field/unique/factory.h"
#include "field/unique/laundry.h"
#include "field/unique/sewing.h"
#include "field/unique/shokudo.h"
#include "platform/assets/asset_library.h"
#include "platform/display/bitmap.h"
#include "platform/runtime/headless_runtime.h"

namespace zelko {
namespace {

// The canteen, the sewing shop and the laundry by the prefix of their floor skins.
struct Skinned {
    // The skin's class name is this prefix followed by the skin number, such as "SewingLv_5" for
    // level 7.
    const char* prefix;
    std::function<std::shared_ptr<SkinnedFacility>()> make;
};

const Skinned kSkinned[] = {
    {"ShokudoLv_", [] { return std::make_shared<Shokudo>(); }},
    {"SewingLv_", [] { return std::make_shared<Sewing>(); }},
    {"LaundryLv_", [] { return std::make_shared<Laundry>(); }},
};

// Level set, skin shown: saved levels outside 1 to 5 show the nearest skin.
const std::pair<int32_t, int32_t> kLevels[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 5}, {0, 1}};

// Looks up the clip that holds the floor by its path. The result is dereferenced at once, so the
// facility's art must contain a container at that path.
const rt::Container& container(const FieldObject& o) {
    return *o.findAs<rt::Container>("art._container");
}

TEST(FacilitySkins, TheFloorClipFollowsTheLevel) {
    rt::HeadlessRuntime runtime;
    for (const Skinned& s : kSkinned) {
        auto o = s.make();
        // Starts from a level that is not in the table, so each level set in the loop differs from
        // the one before it.
        o->setMyLevel(-1);
        for (auto [level, shown] : kLevels) {
            o->setMyLevel(level);
            // The level is kept as given and only the skin is limited: after setting 7, getMyLevel
            // returns 7 while skin 5 is shown.
            EXPECT_EQ(o->getMyLevel(), level);
            ASSERT_TRUE(o->floorSkin()) << s.prefix;
            EXPECT_EQ(o->floorSkin()->className(), s.prefix + std::to_string(shown)) << level;
            // One child means the old floor was removed and not just covered by the new one.
            EXPECT_EQ(container(*o).numChildren(), 1) << s.prefix << level;
            EXPECT_EQ(container(*o).getChildAt(0), o->floorSkin());
        }
    }
}

// The same pointer before and after means that the clip was kept and not rebuilt, so whatever
// holds on to it stays valid across a repeated level.
TEST(FacilitySkins, TheLevelAlreadyShownChangesNothing) {
    rt::HeadlessRuntime runtime;
    for (const Skinned& s : kSkinned) {
        auto o = s.make();
        o->setMyLevel(2);
        const rt::Clip* floor = o->floorSkin();
        o->setMyLevel(2);
        EXPECT_EQ(o->floorSkin(), floor) << s.prefix;
    }
}

TEST(FacilitySkins, TheBathShowsTheFloorPictureOfItsLevelOnEveryCall) {
    rt::HeadlessRuntime runtime;
    Bath bath;
    for (auto [level, shown] : kLevels) {
        bath.setMyLevel(level);
        ASSERT_TRUE(bath.floorPicture());
        // The picture is compared by its bitmap data, which must be what the asset library returns
        // for that name.
        EXPECT_EQ(bath.floorPicture()->bitmapData(), rt::AssetLibrary::instance().bitmap("BathLv_" + std::to_string(shown)));
        EXPECT_EQ(container(bath).numChildren(), 1);
        EXPECT_EQ(container(bath).getChildAt(0), bath.floorPicture());
    }
    // The holder is made once; the same level shows its picture again.
    rt::Bitmap* holder = bath.floorPicture();
    // The table already ended on level 0, so both calls repeat the current level. The bath must
    // keep its Bitmap and still show picture 1.
    bath.setMyLevel(0);
    bath.setMyLevel(0);
    EXPECT_EQ(bath.floorPicture(), holder);
    EXPECT_EQ(bath.floorPicture()->bitmapData(), rt::AssetLibrary::instance().bitmap("BathLv_1"));
}

// Floor and belt sit in separate containers, each of which must hold one child after every change.
// A new belt has to be playing already, as nothing in this test starts it.
TEST(FacilitySkins, TheFactoryRebuildsFloorAndBeltAndGivesTheProductsItsLevel) {
    rt::HeadlessRuntime runtime;
    Factory factory;
    for (auto [level, shown] : kLevels) {
        const rt::Clip* floor = factory.floorSkin();
        const rt::Clip* belt = factory.belt();
        factory.setMyLevel(level);
        EXPECT_NE(factory.floorSkin(), floor);
        EXPECT_NE(factory.belt(), belt);
        EXPECT_EQ(factory.floorSkin()->className(), "FactoryLv_" + std::to_string(shown));
        EXPECT_EQ(factory.belt()->className(), "Belt_" + std::to_string(shown));
        EXPECT_TRUE(factory.belt()->isPlaying());
        EXPECT_EQ(container(factory).numChildren(), 1);
        EXPECT_EQ(factory.findAs<rt::Container>("art.beltContainer")->numChildren(), 1);
        for (size_t i = 0; i < Factory::kItems; ++i) {
            // The products receive the limited level and not the one that was set: level 7 gives
            // them 5, and so the pictures "F_Make_5_1" and "F_Make_5_2".
            EXPECT_EQ(factory.item(i).getLv(), shown);
            EXPECT_EQ(factory.item(i).picture(1).bitmapData(),
                      rt::AssetLibrary::instance().bitmap("F_Make_" + std::to_string(shown) + "_1"));
            EXPECT_EQ(factory.item(i).picture(2).bitmapData(),
                      rt::AssetLibrary::instance().bitmap("F_Make_" + std::to_string(shown) + "_2"));
        }
    }
    // The same level again still makes a new floor and a new belt.
    const rt::Clip* belt = factory.belt();
    // The loop ended on level 0 as well, so this is a true repeat. Unlike the other skinned
    // facilities, the factory does not skip it, and a belt pointer must not be kept across the
    // call.
    factory.setMyLevel(0);
    EXPECT_NE(factory.belt(), belt);
}

}  // namespace
}  // namespace zelko
