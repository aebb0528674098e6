/*
 * Checks the floor skins that sections 7 and 9 show for their level, and that the asset library
 * has the art they and the workshop effects need. Setting a level swaps the clip inside a holder
 * in the section's art, and the tests look at both the section's current skin and the holder's
 * children. Levels outside 1 to 5 are kept as set, while the skin shown is the nearest one.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/assets/bit_map_masta.h"
#include "field/sections/unique_field.h"
#include "platform/assets/asset_library.h"
#include "section_field.h"

namespace zelko::testing {
namespace {

const struct {
    int section;
    const char* prefix;
} kUniqueFields[] = {{7, "GroundLv_"}, {9, "ElectroLv_"}};

// The skin's holder is looked up by name inside the art, which is the section's first child.
rt::Container& holderOf(UniqueField& s) {
    return *dynamic_cast<rt::Container&>(*s.getChildAt(0)).findAs<rt::Container>("_container");
}

TEST(FloorSkins, EachLevelPutsItsOwnSkinInPlaceOfTheLast) {
    SectionField f;
    for (const auto& row : kUniqueFields) {
        SCOPED_TRACE(row.prefix);
        auto& s = dynamic_cast<UniqueField&>(f.section(row.section));
        rt::Container& holder = holderOf(s);
        EXPECT_EQ(s.floorSkin(), nullptr);
        // The shown level starts at 0, so level 1 builds its skin too.
        s.setMyLv(1);
        rt::Clip* first = s.floorSkin();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->className(), std::string(row.prefix) + "1");
        EXPECT_EQ(holder.numChildren(), 1);
        EXPECT_EQ(holder.getChildAt(0), first);
        EXPECT_FALSE(first->mouseEnabled);
        EXPECT_FALSE(first->mouseChildren);
        s.setMyLv(1);
        // Setting the level already shown must keep the very same clip, not build an equal one.
        EXPECT_EQ(s.floorSkin(), first);
        for (int32_t lv = 2; lv <= 5; ++lv) {
            s.setMyLv(lv);
            EXPECT_EQ(s.getMyLv(), lv);
            EXPECT_EQ(s.floorSkin()->className(), std::string(row.prefix) + std::to_string(lv));
            // A count of one shows that the previous skin was taken out, not just covered.
            EXPECT_EQ(holder.numChildren(), 1);
        }
    }
}

// Saved levels past the skins show the nearest skin.
TEST(FloorSkins, LevelsWithoutASkinShowTheNearest) {
    SectionField f;
    for (const auto& row : kUniqueFields) {
        SCOPED_TRACE(row.prefix);
        auto& s = dynamic_cast<UniqueField&>(f.section(row.section));
        s.setMyLv(9);
        // Only the skin is limited: the level still reads 9 while skin 5 is shown.
        EXPECT_EQ(s.getMyLv(), 9);
        EXPECT_EQ(s.floorSkin()->className(), std::string(row.prefix) + "5");
        s.setMyLv(-2);
        EXPECT_EQ(s.floorSkin()->className(), std::string(row.prefix) + "1");
    }
}

TEST(FloorSkins, TheArtHasEverySkinAndEffectClip) {
    std::vector<std::string> refs{"SewMachine", "Sew_Commodity", "Fac_Commodity:_in"};
    for (int lv = 1; lv <= 5; ++lv)
        for (const char* prefix : {"GroundLv_", "ElectroLv_"}) refs.push_back(prefix + std::to_string(lv));
    // Comparing with an empty list, instead of only testing for emptiness, makes a failure print
    // the names that were not found.
    EXPECT_EQ(rt::AssetLibrary::instance().missing(refs), std::vector<std::string>{});
    for (int lv = 1; lv <= 5; ++lv) EXPECT_NE(BitMapMasta::getInstance().getBikeImg(lv), nullptr) << lv;
    auto frames = [](const char* name) { return rt::AssetLibrary::instance().createClip(name)->totalFrames(); };
    EXPECT_EQ(frames("SewMachine"), 81);
    EXPECT_EQ(frames("Sew_Commodity"), 50);
    // The pop-up tests depend on this length: 59 steps take the clip from frame 1 to 60, where a
    // run ends.
    EXPECT_EQ(frames("Fac_Commodity"), 60);
}

}  // namespace
}  // namespace zelko::testing
