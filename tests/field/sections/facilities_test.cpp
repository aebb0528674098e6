/*
 * Runs the sections' preset step from a save and checks the facilities it leaves behind. Levels go
 * into the save first, the preset then builds each facility inside a holder, and the tests read
 * the holders back through the field's handles and the codes back from the shared walk grid. Other
 * cases cover placeholder art, sections that build nothing, presets that must fail and a field
 * built a second time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/objects/field_object.h"
#include "field/sections/nine_field.h"
#include "field/sections/seventh_field.h"
#include "field/sections/sixth_field.h"
#include "field/unique/bath.h"
#include "field/unique/factory.h"
#include "field/unique/laundry.h"
#include "field/unique/pet_house.h"
#include "field/unique/sewing.h"
#include "field/unique/shokudo.h"
#include "platform/base/game_error.h"
#include "platform/display/shape.h"
#include "preset_field.h"

namespace zelko::testing {
namespace {

class SectionFacilities : public LoadedField {
protected:
    // The section's art is its first child. The reference cast throws if that child is not a
    // container.
    rt::Container& artOf(int n) const { return dynamic_cast<rt::Container&>(*f->section(n).getChildAt(0)); }
};

TEST_F(SectionFacilities, EachFacilityStandsInItsHolderWithItsLevelAndFootprint) {
    // Ground and Electro have no holder row below; their levels are checked at the end, on
    // sections 7 and 9 themselves.
    const struct {
        const char* key;
        int32_t level;
    } levels[] = {{"Lunch", 2}, {"Bath", 3}, {"Factory", 4}, {"Sewing", 5}, {"Laundry", 1}, {"Ground", 2}, {"Electro", 3}};
    for (auto [key, level] : levels) save->setUniqueLv(key, level);
    presetAll();

    const FieldHandles& h = f->handles;
    const struct {
        const char* what;
        ObjectContainer* holder;
        int section;
        rt::Point at;
        // The holder's position is the centre of this footprint in section pixels, at 30 per cell.
        // The laundry starts at local column 46 - 28 = 18 and is 10 wide, so x is 18 * 30 + 150 =
        // 690.
        CellPoint cell;  // global top-left of the footprint
        int32_t width, height, level;
        bool knowsSection;
    } rows[] = {
        {"canteen", h.lunchMC.get(), 3, {570, 330}, {66, 0}, 18, 22, 2, true},
        {"bath", h.bathMC.get(), 5, {735, 585}, {45, 39}, 15, 7, 3, true},
        {"factory", h.factoryMC.get(), 6, {570, 390}, {66, 26}, 18, 20, 4, true},
        {"chicken house", h.pet_house.get(), 7, {720, 135}, {21, 46}, 6, 9, 0, false},
        {"sewing shop", h.sewingMC.get(), 8, {150, 330}, {28, 46}, 10, 22, 5, true},
        {"laundry", h.laundryMC.get(), 8, {690, 330}, {46, 46}, 10, 22, 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.holder, nullptr);
        EXPECT_EQ(row.holder->parent(), &f->section(row.section));
        EXPECT_EQ(row.holder->getMyField(), &f->section(row.section));
        EXPECT_EQ(row.holder->x, row.at.x);
        EXPECT_EQ(row.holder->y, row.at.y);
        EXPECT_EQ((CellPoint{row.holder->getGlobalX(), row.holder->getGlobalY()}), row.cell);
        EXPECT_EQ(row.holder->getCostX(), row.width);
        EXPECT_EQ(row.holder->getCostY(), row.height);
        FieldObject* facility = row.holder->getMyChild();
        ASSERT_NE(facility, nullptr);
        EXPECT_EQ(facility->getMyLevel(), row.level);
        // The chicken house is the one facility here that is expected to have no section set,
        // although its holder has one.
        EXPECT_EQ(facility->getMyField(), row.knowsSection ? &f->section(row.section) : nullptr);
        // The whole footprint must have been copied into the walk grid at the holder's global
        // cell, or walking would not match the building.
        for (int32_t y = 0; y < row.height; ++y)
            for (int32_t x = 0; x < row.width; ++x)
                ASSERT_EQ(f->code(row.cell.x + x, row.cell.y + y), facility->getElement()[y][x]) << x << ", " << y;
    }
    EXPECT_NE(dynamic_cast<Shokudo*>(h.lunchMC->getMyChild()), nullptr);
    EXPECT_NE(dynamic_cast<Bath*>(h.bathMC->getMyChild()), nullptr);
    EXPECT_NE(dynamic_cast<Factory*>(h.factoryMC->getMyChild()), nullptr);
    EXPECT_NE(dynamic_cast<Pet_House*>(h.pet_house->getMyChild()), nullptr);
    EXPECT_NE(dynamic_cast<Sewing*>(h.sewingMC->getMyChild()), nullptr);
    EXPECT_NE(dynamic_cast<Laundry*>(h.laundryMC->getMyChild()), nullptr);
    EXPECT_EQ(dynamic_cast<SeventhField&>(f->section(7)).getMyLv(), 2);
    EXPECT_EQ(dynamic_cast<NineField&>(f->section(9)).getMyLv(), 3);
}

TEST_F(SectionFacilities, PlaceholdersGoWhenTheirFacilitiesAreBuilt) {
    // Without these checks the null results after the preset would also pass on art that never had
    // the placeholders.
    ASSERT_NE(artOf(3).getChildByName("_dummyShokudo"), nullptr);
    ASSERT_NE(artOf(5).getChildByName("bathMC"), nullptr);
    // The sewing shop's and the laundry's are optional; this art gets them for the test.
    for (const char* name : {"imgSewing", "imgLaundry"}) {
        auto picture = std::make_shared<rt::Shape>();
        picture->name = name;
        artOf(8).addChild(picture);
    }
    presetAll();
    EXPECT_EQ(artOf(3).getChildByName("_dummyShokudo"), nullptr);
    EXPECT_EQ(artOf(5).getChildByName("bathMC"), nullptr);
    EXPECT_EQ(artOf(8).getChildByName("imgSewing"), nullptr);
    EXPECT_EQ(artOf(8).getChildByName("imgLaundry"), nullptr);
}

TEST_F(SectionFacilities, TheSlotOnlySectionsBuildNothing) {
    const CellRows before = f->sheet->getFieldData();
    for (int n : {1, 2, 4}) f->section(n).onPreset(*save);
    EXPECT_EQ(f->sheet->getFieldData(), before);
    // The single child left is the art, so no holder was added either.
    for (int n : {1, 2, 4}) EXPECT_EQ(f->section(n).numChildren(), 1) << n;
}

// A section whose art lost a placeholder it must take out says so.
TEST_F(SectionFacilities, AMissingPlaceholderIsAnError) {
    artOf(5).removeChild(artOf(5).getChildByName("bathMC"));
    EXPECT_THROW(f->section(5).onPreset(*save), rt::GameError);
}

TEST_F(SectionFacilities, FacilitiesNeedTheFieldsHandlesAndItsWalkGrid) {
    // The section stands alone here. It fails first for lack of handles, and with handles set it
    // still fails because it was never joined to a walk grid. The canteen handle must stay empty
    // after both failures.
    SixthField loose;
    EXPECT_THROW(loose.onPreset(*save), rt::GameError);
    FieldHandles handles;
    loose.setFieldHandles(handles);
    EXPECT_THROW(loose.onPreset(*save), rt::GameError);
    EXPECT_EQ(handles.lunchMC, nullptr);
}

// A new game scene builds its field afresh: the same grid, new holders and facilities.
TEST_F(SectionFacilities, ASecondFieldIsBuiltAfresh) {
    f->fillSlots("Room", 1);
    presetAll();
    const CellRows first = f->sheet->getFieldData();
    // Holding the old canteen keeps its memory in use after the field is gone, so the new one
    // cannot get the same address and the last comparison means something.
    const std::shared_ptr<ObjectContainer> oldCanteen = f->handles.lunchMC;
    // The reset destroys the old field before the new one is built. Assignment alone would
    // construct the new field while the old one still existed.
    f.reset();
    f = std::make_unique<SectionField>();
    f->fillSlots("Room", 1);
    presetAll();
    EXPECT_EQ(f->sheet->getFieldData(), first);
    EXPECT_NE(f->handles.lunchMC, oldCanteen);
}

}  // namespace
}  // namespace zelko::testing
