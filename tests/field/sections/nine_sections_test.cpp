/*
 * Checks the nine sections of the field as they stand after construction, before any facility is
 * built: class, place in the 3 by 3 layout, size, build slots, meeting cell, neighbours, level and
 * named art. The tests that need live sections each make their own SectionField, which hands over
 * the handles, runs `_init`, joins the walk grid and registers the sections in that order.
 * Expected values come from kSections or from the section number n, which counts from 1 along the
 * rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "field/grid/field_geometry.h"
#include "field/sections/base_grids.h"
#include "field/sections/nine_field.h"
#include "field/sections/seventh_field.h"
#include "field/sections/sixth_field.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "section_field.h"

namespace zelko::testing {
namespace {

struct SectionRow {
    const char* className;
    size_t slots;
    CellPoint meeting;  // global
    int32_t meetingCode;
};

// Sections 1 to 9.
const SectionRow kSections[] = {
    {"FirstField", 8, {22, 10}, 0},   {"SecondField", 12, {41, 16}, 0}, {"SixthField", 1, {60, 12}, 0},
    {"Fourfield", 7, {8, 43}, 0},     {"FifthField", 10, {42, 29}, 0},  {"ThridField", 0, {59, 26}, 0},
    {"SeventhField", 0, {14, 58}, 5}, {"EightField", 0, {42, 53}, 0},   {"NineField", 0, {70, 58}, 5},
};

// Row and column both follow from n. Section 6 gives column 5 % 3 = 2 and row 5 / 3 = 1, so it
// stands at (1680, 690) and its first global cell is (56, 23).
TEST(NineSections, ClassesNamesPlacesSlotsAndMeetingCells) {
    SectionField f;
    size_t slots = 0;
    for (int n = 1; n <= 9; ++n) {
        const SectionRow& row = kSections[n - 1];
        PrisonSection& s = f.section(n);
        SCOPED_TRACE(row.className);
        EXPECT_EQ(s.className(), row.className);
        EXPECT_EQ(s.name, "_field" + std::to_string(n));
        EXPECT_EQ(s.x, 840.0 * ((n - 1) % 3));
        EXPECT_EQ(s.y, 690.0 * ((n - 1) / 3));
        EXPECT_EQ(s.width(), 840.0);
        EXPECT_EQ(s.height(), 690.0);
        EXPECT_EQ(s.getFieldWidth(), 28);
        EXPECT_EQ(s.getFieldHeight(), 23);
        EXPECT_EQ(s.getFieldGlobalPos(), (CellPoint{28 * ((n - 1) % 3), 23 * ((n - 1) / 3)}));
        // A wrong count has to end the test here, because the loop below indexes the slot list
        // without a range check.
        ASSERT_EQ(s.getMyObjects().size(), row.slots);
        for (size_t k = 1; k <= row.slots; ++k) EXPECT_EQ(f.slot(n, k).name, "_slot" + std::to_string(k));
        slots += row.slots;
        EXPECT_EQ(s.getMeeting_pos(), row.meeting);
        // Asked twice on purpose: the first call must not change what the second one returns.
        EXPECT_EQ(s.getMeeting_pos(), row.meeting);
        EXPECT_EQ(f.code(row.meeting.x, row.meeting.y), row.meetingCode);
    }
    // 8 + 12 + 1 + 7 + 10 over the sections that have slots.
    EXPECT_EQ(slots, 38u);
}

// The art spans exactly its 840 by 690 box, so each section finds just its grid neighbours.
TEST(NineSections, EachFindsTheSectionsBesideIt) {
    SectionField f;
    for (int n = 1; n <= 9; ++n) {
        // Section 5 has r = 1 and c = 1 and expects 2 above, 8 below, 4 left and 6 right. At an
        // edge the conditional picks nullptr without calling section(), so no number outside 1 to
        // 9 is looked up.
        const int r = (n - 1) / 3, c = (n - 1) % 3;
        PrisonSection& s = f.section(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(s.getTopField(), r > 0 ? &f.section(n - 3) : nullptr);
        EXPECT_EQ(s.getBottomField(), r < 2 ? &f.section(n + 3) : nullptr);
        EXPECT_EQ(s.getLeftField(), c > 0 ? &f.section(n - 1) : nullptr);
        EXPECT_EQ(s.getRightField(), c < 2 ? &f.section(n + 1) : nullptr);
    }
}

TEST(NineSections, TheGroundAndThePlantAreHandedToTheFieldAtInit) {
    SectionField f;
    EXPECT_EQ(f.handles.ground, &f.section(7));
    EXPECT_EQ(f.handles.electroMC, &f.section(9));
    // `_init` alone leaves this handle null; the layout tests read it only after onPreset has run.
    EXPECT_EQ(f.handles.lunchMC, nullptr);

    // A field that has not handed itself over cannot take them.
    SeventhField ground;
    NineField plant;
    // SectionField calls setFieldHandles before `_init`; these two skipped that step.
    EXPECT_THROW(ground._init(nullptr, nullptr), rt::GameError);
    EXPECT_THROW(plant._init(nullptr, nullptr), rt::GameError);
}

TEST(NineSections, OnlyTheGroundAndThePlantHaveALevel) {
    SectionField f;
    for (int n : {1, 2, 3, 4, 5, 6, 8}) {
        // The failure line is reached only if setMyLv returns normally. The message is compared
        // letter by letter, so its spelling is part of the contract.
        try {
            f.section(n).setMyLv(2);
            ADD_FAILURE() << n;
        } catch (const rt::GameError& e) {
            EXPECT_STREQ(e.what(), "abstruct unique Field Only");
        }
    }
    // Two different levels show that each section keeps its own.
    f.section(7).setMyLv(3);
    f.section(9).setMyLv(4);
    EXPECT_EQ(dynamic_cast<SeventhField&>(f.section(7)).getMyLv(), 3);
    EXPECT_EQ(dynamic_cast<NineField&>(f.section(9)).getMyLv(), 4);
}

TEST(NineSections, AClickDoesNothing) {
    SectionField f;
    for (int n = 1; n <= 9; ++n) EXPECT_NO_THROW(f.section(n).onClick()) << n;
}

TEST(NineSections, PlaceholderPicturesAtConstruction) {
    SectionField f;
    // Child 0 of a section is its art. The reference cast throws if that child is no container,
    // which fails the test instead of reading a wrong object.
    auto& art = dynamic_cast<rt::Container&>(*f.section(3).getChildAt(0));
    ASSERT_NE(art.getChildByName("_dummyShokudo"), nullptr);
    EXPECT_FALSE(art.getChildByName("_dummyShokudo")->visible);
    auto artOf = [&](int n) -> rt::Container& { return dynamic_cast<rt::Container&>(*f.section(n).getChildAt(0)); };
    // The library art does carry this name and pet_house, as the next test requires, yet neither
    // is a child of the live section at this point.
    EXPECT_EQ(artOf(6).getChildByName("_imageFactory"), nullptr);
    EXPECT_EQ(artOf(7).getChildByName("pet_house"), nullptr);
    EXPECT_NE(artOf(5).getChildByName("bathMC"), nullptr);
}

// The instances the sections and their work effects look for in the art.
TEST(NineSections, TheArtCarriesTheNamedInstances) {
    // Each entry is the class, a colon and the instance name, with a dot leading to a nested
    // child. The list grows to 38 slots, 6 single names, 4 lights and 21 bikes, and missing() must
    // hand back none of them.
    std::vector<std::string> refs;
    for (int n = 1; n <= 9; ++n) {
        for (size_t k = 1; k <= kSections[n - 1].slots; ++k)
            refs.push_back(std::string(kSections[n - 1].className) + ":_slot" + std::to_string(k));
    }
    for (const char* ref : {"SixthField:_dummyShokudo", "FifthField:bathMC", "ThridField:_imageFactory",
                            "SeventhField:_container", "SeventhField:pet_house", "NineField:_container"})
        refs.push_back(ref);
    const int bikes[] = {6, 6, 5, 4};
    for (int g = 1; g <= 4; ++g) {
        refs.push_back("NineField:elect" + std::to_string(g));
        for (int k = 1; k <= bikes[g - 1]; ++k)
            refs.push_back("NineField:bike" + std::to_string(g) + "_" + std::to_string(k) + ".skinContainer");
    }
    EXPECT_EQ(rt::AssetLibrary::instance().missing(refs), std::vector<std::string>{});
}

// Each bike stands on one of the plant's seat cells.
TEST(NineSections, ThePlantsBikesStandOnItsSeats) {
    SectionField f;
    auto& art = dynamic_cast<rt::Container&>(*f.section(9).getChildAt(0));
    const CellRows grid = sectionBaseGrid(9);
    int bikes = 0;
    for (const auto& child : art.children()) {
        if (child->name.rfind("bike", 0) != 0) continue;
        ++bikes;
        // The base grid is local to the section, so the bike's place is turned into a cell without
        // adding the section's origin.
        const int32_t x = field_geometry::cellOf(child->x), y = field_geometry::cellOf(child->y);
        EXPECT_EQ(grid[y][x], 2) << child->name;
    }
    // Without the count, art with no bikes at all would pass the loop.
    EXPECT_EQ(bikes, 21);
}

}  // namespace
}  // namespace zelko::testing
