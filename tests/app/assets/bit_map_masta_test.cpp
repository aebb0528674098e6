/*
 * Checks which bitmap the picture cache hands out for each kind and number. Every test gets a
 * fresh library, written to a temporary folder as a JSON symbol file, and a cache built over it.
 * The tests then ask the cache by number and the library by linkage name and compare the two
 * pointers, so a match means the very same object and not just an equal picture.
 */
#include "app/assets/bit_map_masta.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/assets/asset_library.h"
#include "platform/storage/temp_dir.h"

namespace zelko {

// Makes caches over a library of its own.
struct BitMapMastaTestAccess {
    // The constructor asks for a PrivateLockClass value; this struct supplies it, so the tests can
    // use a library of their own.
    static BitMapMasta make(const rt::AssetLibrary& lib) { return BitMapMasta(BitMapMasta::PrivateLockClass{}, lib); }
};

namespace {

// A library holding a 1-pixel bitmap for every linkage name the cache can ask for.
struct CacheTest : ::testing::Test {
    // The order matters: the library reads from the folder and the cache is made over the library,
    // and destruction runs in reverse, so the cache goes first.
    rt::testing::TempDir dir;
    std::unique_ptr<rt::AssetLibrary> lib;
    std::unique_ptr<BitMapMasta> masta;

    void SetUp() override {
        std::string symbols;
        auto add = [&](const std::string& name) {
            // The comma goes before every entry but the first, as JSON allows none after the last.
            if (!symbols.empty()) symbols += ",\n";
            symbols += "\"" + name + "\": {\"bitmap\": {\"palette\": {\"r\": \"#FF0000\"}, \"rows\": [\"r\"]}}";
        };
        add("Rope");
        // Numbers run to 14, past the highest cap tested, 12. A missing cap therefore shows as a
        // wrong picture: number 9 without its cap would find a real Food_9 instead of Food_4.
        for (int i = 0; i < 15; ++i)
            for (const char* p : {"Food_", "mini_Food_", "Blood_", "Shu_s_", "Shu_", "Kan_s_", "Kan_", "Kyoiku_", "Room_",
                                  "Toilet_", "Sirabe_", "Study_", "Medical_", "Menkai_", "Goraku_", "Kansyu_", "Blank_",
                                  "MakeFin_", "BikeLv_", "Sub_"})
                add(p + std::to_string(i));
        for (int n = 0; n < 6; ++n)
            for (int p = 0; p < 3; ++p) add("F_Make_" + std::to_string(n) + "_" + std::to_string(p));
        std::filesystem::create_directories(dir.path() / "clips");
        std::ofstream(dir.path() / "clips" / "pictures.json") << "{\"symbols\": {" << symbols << "}}";
        lib = std::make_unique<rt::AssetLibrary>(dir.path());
        masta = std::make_unique<BitMapMasta>(BitMapMastaTestAccess::make(*lib));
    }
    BitMapMasta::Picture pic(const std::string& name) { return lib->bitmap(name); }
};

// Both ends are tried: food number 0 is raised to 1 and 9 lowered to 4, while mini food starts at
// 0, so -3 becomes 0.
TEST_F(CacheTest, NumbersAreCappedOrClampedPerKind) {
    auto& m = *masta;
    struct Case {
        BitMapMasta::Picture got;
        const char* want;
    } cases[] = {
        {m.getFoodImg(0), "Food_1"},
        {m.getFoodImg(9), "Food_4"},
        {m.getMiniFoodImg(-3), "mini_Food_0"},
        {m.getMiniFoodImg(7), "mini_Food_4"},
        {m.getPrisonerImg(20), "Shu_12"},
        {m.getPrisonerShopImg(3), "Shu_s_3"},
        {m.getKanshuImg(13), "Kan_12"},
        {m.getKanshuShopImg(12), "Kan_s_12"},
        {m.getBloodImg(9), "Blood_8"},
        {m.getSkillImg(7), "Kyoiku_4"},
        {m.getMyImage("Room", 7), "Room_5"},
        {m.getMyImage("Goraku", 2), "Goraku_2"},
        {m.getMyImage("Room", -2), "Room_0"},  // a damaged saved level
        {m.getMyImage("Kansyu", 3), "Kansyu_1"},
        {m.getMyImage("Kansyu", -1), "Kansyu_0"},
        {m.getMyImage("Blank", -1), "Blank_0"},
        {m.getMyImage("Blank", 4), "Blank_1"},
        {m.getMakingImg(2, 1), "F_Make_2_1"},
        {m.getMakeFinishImg(5), "MakeFin_5"},
        {m.getBikeImg(0), "BikeLv_0"},
        {m.getSubImageFromKey("Capacity"), "Sub_1"},
        {m.getSubImageFromKey("Boost"), "Sub_1"},
        {m.getSubImageFromKey("Medical"), "Sub_2"},
        {m.getSubImageFromKey("Stress"), "Sub_3"},
        {m.getSubImage(9), "Sub_3"},
        {m.getRopeImg(), "Rope"},
    };
    for (const auto& c : cases) {
        // Without this check a name missing from the library could pass, null being equal to null.
        ASSERT_NE(c.got, nullptr) << c.want;
        EXPECT_EQ(c.got, pic(c.want)) << c.want;
    }
}

// 20 is capped to 12, so both numbers must lead to one object, while 11 lies below the cap and has
// its own.
TEST_F(CacheTest, EveryCallerGetsTheSameObject) {
    auto a = masta->getPrisonerImg(20);
    EXPECT_EQ(masta->getPrisonerImg(12), a);
    EXPECT_EQ(masta->getPrisonerImg(20), a);
    EXPECT_NE(masta->getPrisonerImg(11), a);
}

// These kinds refuse a number instead of clamping it. BikeLv_6 does exist in the library, so the
// null for bike 6 comes from the cache's own limit and not from a missing bitmap.
TEST_F(CacheTest, OutsideTheirDomainKindsGiveNone) {
    EXPECT_EQ(masta->getMyImage("Bath", 1), nullptr);
    EXPECT_EQ(masta->getMyImage("Lunch", 0), nullptr);
    EXPECT_EQ(masta->getPrisonerImg(-1), nullptr);
    EXPECT_EQ(masta->getBikeImg(6), nullptr);
    EXPECT_EQ(masta->getMakingImg(6, 0), nullptr);
    EXPECT_EQ(masta->getMakingImg(0, 3), nullptr);
    EXPECT_EQ(BitMapMasta::getSubKeyNo("Product"), 0);
}

}  // namespace
}  // namespace zelko
