/*
 * Puts a map section through its life: finding slot holders in its art on _init, joining the walk
 * grid, binding save records, and answering questions about cells, neighbours and its meeting
 * point. Sections are built from sectionArt, and where holders matter a HolderShop supplies fakes
 * that show what the section told them. Tests of base behaviour that TestSection replaces use
 * FieldTemplete directly. The neighbour, grid and meeting tests start from NineSections, a 3 by 3
 * tiling joined into one FieldSheet. In the slot tests _init must come first, because it creates
 * the holders that later calls address.
 */
#include "field/template/field_templete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/slots/field_save_data.h"
#include "platform/base/game_error.h"
#include "platform/runtime/headless_runtime.h"
#include "nine_sections.h"
#include "section_fixture.h"

namespace zelko::test {
namespace {

// A cell owns its right and bottom edge, so an exact multiple of 30 belongs to the lower cell: 30
// gives 0, 30.5 gives 1 and 840 gives 27. The section's own left and top edge still counts as a
// hit and gives -1, so callers must expect -1 as well as 0 to 27 across and 0 to 22 down.
TEST(FieldTempleteCell, LocalPointsGiveCellsWithBothEdgesOnTheSection) {
    rt::HeadlessRuntime runtime;
    auto field = std::make_shared<rt::Container>();
    auto section = std::make_shared<TestSection>(sectionArt(), SlotHolderMaker{});
    section->x = 840;
    section->y = 690;
    field->addChild(section);
    struct Case {
        double x, y;
        std::optional<CellPoint> cell;
    };
    // NaN compares false with every number, so a range check that only rejects values outside the
    // bounds would let it through. Both coordinates are tried separately.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {0, 0, CellPoint{-1, -1}},   {30, 30, CellPoint{0, 0}},  {30.5, 0, CellPoint{1, -1}},
        {840, 690, CellPoint{27, 22}}, {841, 0, std::nullopt},    {0, 691, std::nullopt},
        {-0.5, 10, std::nullopt},    {10, -0.5, std::nullopt},   {nan, 10, std::nullopt},
        {10, nan, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "local (" << c.x << ", " << c.y << ")");
        // The point is given in the coordinates of the section's parent, so the section's position
        // of (840, 690) is added to the local point.
        EXPECT_EQ(section->getCellPoint(840 + c.x, 690 + c.y), c.cell);
        // The cell is also left in cell_x and cell_y. They are compared only on a hit, since a
        // miss does not write a new cell there.
        if (c.cell) {
            EXPECT_EQ((CellPoint{section->cell_x, section->cell_y}), *c.cell);
        }
    }
}

// The first point lands in cell (3, 4), as 95 lies between 90 and 120 and 125 between 120 and 150.
// The second has x = 900, past the width of 840, so the call returns no cell. Code that reads
// cell_x and cell_y after a miss therefore sees the earlier hit, and must use the returned
// optional to tell the two apart.
TEST(FieldTempleteCell, AMissedPointKeepsTheLastComputedCell) {
    auto section = std::make_shared<TestSection>(sectionArt(), SlotHolderMaker{});
    section->getCellPoint(95, 125);
    EXPECT_FALSE(section->getCellPoint(900, 0));
    EXPECT_EQ(section->cell_x, 3);
    EXPECT_EQ(section->cell_y, 4);
}

TEST(FieldTempleteSlots, HoldersAreFoundByNumberUntilTheFirstGapAndSetUpInOrder) {
    HolderShop shop;
    // With _slot3 absent the search ends after _slot2, so _slot4 and _slot5 never become holders
    // although their clips are in the art. Slot numbers must run from 1 without a gap.
    auto section = std::make_shared<TestSection>(sectionArt({"_slot1", "_slot2", "_slot4", "_slot5"}), shop.maker());
    section->_init(nullptr, nullptr);
    ASSERT_EQ(section->getMyObjects().size(), 2u);
    // One holder is taken through all three steps before the next is touched. Its field is set
    // before its _init, so a holder can rely on knowing its section there.
    EXPECT_EQ(shop.log, (std::vector<std::string>{"_slot1:MyField", "_slot1:_init", "_slot1:effectInit",
                                                  "_slot2:MyField", "_slot2:_init", "_slot2:effectInit"}));
    EXPECT_EQ(shop.made[0]->field, section.get());
    EXPECT_EQ(section->getMyObjects()[0], shop.made[0]);
}

// There are two ways to have no holder: an empty maker function, and a maker that returns null for
// a slot clip. Both must end in a GameError, not in a section with a missing or null holder.
TEST(FieldTempleteSlots, SlotsWithoutAWayToMakeHoldersFailNamingTheSection) {
    auto art = sectionArt({"_slot1"});
    auto section = std::make_shared<TestSection>(art, SlotHolderMaker{});
    section->name = "_field2";
    // The exception is caught by hand because its text is needed: the section's name must appear
    // in it, so that a broken section can be found among several.
    try {
        section->_init(nullptr, nullptr);
        FAIL() << "expected a GameError";
    } catch (const rt::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("_field2"), std::string::npos) << e.what();
    }
    auto refusing = std::make_shared<TestSection>(sectionArt({"_slot1"}),
                                                  [](rt::Clip&) { return std::shared_ptr<SlotHolder>(); });
    EXPECT_THROW(refusing->_init(nullptr, nullptr), rt::GameError);
}

// An empty maker is an error only once a slot clip is found, so sections without slots can pass
// SlotHolderMaker{}.
TEST(FieldTempleteSlots, ASectionWithoutSlotsNeedsNoMaker) {
    auto section = std::make_shared<TestSection>(sectionArt(), SlotHolderMaker{});
    EXPECT_NO_THROW(section->_init(nullptr, nullptr));
    EXPECT_TRUE(section->getMyObjects().empty());
}

TEST(FieldTempleteInit, DecorationIgnoresInputButSlotsAndFieldPiecesKeepIt) {
    HolderShop shop;
    auto art = sectionArt({"_slot1"});
    auto decoration = std::make_shared<rt::Clip>();
    decoration->name = "lamp";
    art->addChild(decoration);
    // These two clips have no slot name. They are spared because of their class names,
    // ObjectContainer and FieldObject, whereas the lamp has neither a slot name nor such a class
    // and is switched off.
    auto placedHolder = std::make_shared<rt::Clip>();
    placedHolder->setClassName("ObjectContainer");
    art->addChild(placedHolder);
    auto placedObject = std::make_shared<rt::Clip>();
    placedObject->setClassName("FieldObject");
    art->addChild(placedObject);
    auto section = std::make_shared<FieldTemplete>(art, shop.maker());
    section->_init(nullptr, nullptr);

    EXPECT_FALSE(decoration->mouseEnabled);
    EXPECT_FALSE(decoration->mouseChildren);
    for (auto* kept : {static_cast<rt::Clip*>(art->getChildByName("_slot1")), placedHolder.get(), placedObject.get()}) {
        EXPECT_TRUE(kept->mouseEnabled);
        EXPECT_TRUE(kept->mouseChildren);
    }
    // The floor is a Shape and not a Clip, and it keeps its input too.
    EXPECT_TRUE(art->getChildByName("floor")->mouseEnabled);
}

TEST(FieldTempleteInit, TheProvisionalGridFollowsTheDrawnSize) {
    // TestSection would not do here, because its _init replaces the grid under test. The drawn
    // floor is 840 by 690, which at 30 per cell gives 28 columns and 23 rows, stored as 23 rows of
    // 28 zeros.
    auto section = std::make_shared<FieldTemplete>(sectionArt(), SlotHolderMaker{});
    section->_init(nullptr, nullptr);
    EXPECT_EQ(section->getFieldWidth(), 28);
    EXPECT_EQ(section->getFieldHeight(), 23);
    EXPECT_EQ(section->getFieldSheet(), CellRows(23, std::vector<int32_t>(28, 0)));
}

TEST(FieldTempleteInit, ASectionNeedsItsArt) {
    EXPECT_THROW(FieldTemplete(nullptr, SlotHolderMaker{}), rt::GameError);
}

// The number bound is the smallest of holders, records and limit: 3 holders with 15 records and
// limit 8 bind 3, while 8 holders with 5 records bind 5. Record i goes to holder i, in slot order.
TEST(FieldTempleteData, RecordsBindToHoldersUpToHoldersAndSlotLimit) {
    struct Case {
        int holders, records, limit, bound;
    };
    for (const Case c : {Case{8, 15, 8, 8}, Case{3, 15, 8, 3}, Case{8, 5, 8, 5}, Case{0, 15, 8, 0}, Case{8, 15, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.holders << " holders, " << c.records << " records, limit " << c.limit);
        HolderShop shop;
        std::vector<std::string> names;
        for (int k = 1; k <= c.holders; ++k) names.push_back("_slot" + std::to_string(k));
        auto section = std::make_shared<TestSection>(sectionArt(names), shop.maker());
        section->_init(nullptr, nullptr);
        std::vector<std::shared_ptr<SlotData>> records;
        for (int i = 0; i < c.records; ++i) records.push_back(std::make_shared<SlotData>());
        section->setFieldData(std::make_shared<FieldSaveData>(records, c.limit));
        // Holders past the bound are checked as well: they must still have a null record.
        for (int k = 0; k < c.holders; ++k) {
            EXPECT_EQ(shop.made[static_cast<size_t>(k)]->record,
                      k < c.bound ? records[static_cast<size_t>(k)] : nullptr)
                << "_slot" << k + 1;
        }
    }
}

// A null save data pointer is accepted and leaves the holders as they were, so a section can be
// set up before there is anything to load.
TEST(FieldTempleteData, NoRecordsBindNothing) {
    HolderShop shop;
    auto section = std::make_shared<TestSection>(sectionArt({"_slot1"}), shop.maker());
    section->_init(nullptr, nullptr);
    section->setFieldData(nullptr);
    EXPECT_EQ(shop.made[0]->record, nullptr);
}

// A plot shines only if it is both blank and unlocked, and the call returns true when at least one
// does. In the first case only _slot1 qualifies, which is enough for true; in the second the only
// blank plot is locked, so the answer is false, as it is with no plots.
TEST(FieldTempleteGlossy, OnlyEmptyUnlockedPlotsShine) {
    struct Plot {
        const char* myClass;
        bool unlocked;
    };
    struct Case {
        std::vector<Plot> plots;
        bool answer;
    };
    const std::vector<Case> cases = {
        {{{"Blank", true}, {"Blank", false}, {"Room", true}}, true},
        {{{"Room", true}, {"Blank", false}, {"Toilet", true}}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        HolderShop shop;
        std::vector<std::string> names;
        for (size_t k = 1; k <= c.plots.size(); ++k) names.push_back("_slot" + std::to_string(k));
        auto section = std::make_shared<TestSection>(sectionArt(names), shop.maker());
        section->_init(nullptr, nullptr);
        for (size_t k = 0; k < c.plots.size(); ++k) {
            // The plots are changed after _init, so the section has to ask its holders at the time
            // of the call and cannot rely on what they were during setup.
            shop.made[k]->myClass = c.plots[k].myClass;
            shop.made[k]->unlocked = c.plots[k].unlocked;
        }
        EXPECT_EQ(section->call_glossyMCs(5, 5), c.answer);
        for (size_t k = 0; k < c.plots.size(); ++k) {
            const bool free = std::string(c.plots[k].myClass) == "Blank" && c.plots[k].unlocked;
            EXPECT_EQ(shop.made[k]->glossy, free) << "_slot" << k + 1;
            EXPECT_EQ(shop.made[k]->rope, free) << "_slot" << k + 1;
        }
        // Stopping must clear both the gloss and the rope, including on holders that never had
        // them.
        section->stop_glossyMCs();
        for (const auto& h : shop.made) EXPECT_FALSE(h->glossy || h->rope) << h->label;
    }
}

TEST(FieldTempleteHooks, OperationsEverySectionMustOverrideFailWithTheirMessages) {
    // The base class is needed here: TestSection overrides setMeetLocalPosition, so getMeeting_pos
    // would succeed on it.
    auto section = std::make_shared<FieldTemplete>(sectionArt(), SlotHolderMaker{});
    auto message = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const rt::GameError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { section->onClick(); }), "Abstract Method! please override");
    EXPECT_EQ(message([&] { section->getMeeting_pos(); }), "this function is abstruct please override");
    EXPECT_EQ(message([&] { section->setMyLv(2); }), "abstruct unique Field Only");
    // These three have base versions that do nothing, so a section may leave them alone. They
    // share one lambda, and an error from any of them would replace the "no error" result.
    EXPECT_EQ(message([&] {
                  section->toAction(3, 4);
                  section->toActionStop(3, 4);
                  section->effectStop();
              }),
              "no error");
}

// In the table 0 means no neighbour, which section(0) turns into a null pointer. Section 5 in the
// middle has 2 above, 8 below, 4 to the left and 6 to the right; sections that touch only at a
// corner do not count.
TEST(FieldTempleteNeighbours, TiledSectionsFindExactlyTheirSideNeighbours) {
    NineSections nine;
    struct Expect {
        int top, bottom, left, right;
    };
    const Expect expected[9] = {
        {0, 4, 0, 2}, {0, 5, 1, 3}, {0, 6, 2, 0}, {1, 7, 0, 5}, {2, 8, 4, 6},
        {3, 9, 5, 0}, {4, 0, 0, 8}, {5, 0, 7, 9}, {6, 0, 8, 0},
    };
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(testing::Message() << "section " << n);
        const auto& e = expected[n - 1];
        const FieldTemplete* s = nine.section(n);
        EXPECT_EQ(s->getTopField(), nine.section(e.top));
        EXPECT_EQ(s->getBottomField(), nine.section(e.bottom));
        EXPECT_EQ(s->getLeftField(), nine.section(e.left));
        EXPECT_EQ(s->getRightField(), nine.section(e.right));
    }
}

// The loose section has the same position as section 5, which has neighbours on all four sides,
// and it knows the mediator. It still finds none, because it was never added to a container.
TEST(FieldTempleteNeighbours, ASectionOutsideAContainerFindsNothing) {
    NineSections nine;
    auto loose = std::make_shared<TestSection>(sectionArt(), SlotHolderMaker{});
    loose->x = 840;
    loose->y = 690;
    loose->_init(nullptr, nullptr);
    loose->setMyMediator(nine.mediator);
    loose->searchConnect();
    EXPECT_EQ(loose->getTopField(), nullptr);
    EXPECT_EQ(loose->getBottomField(), nullptr);
    EXPECT_EQ(loose->getLeftField(), nullptr);
    EXPECT_EQ(loose->getRightField(), nullptr);
}

// Section 8 is in column 1 and row 2 of the tiling, so its origin is (1 * 28, 2 * 23) = (28, 46).
// The maximum is the last cell inside, not one past it: 28 + 27 = 55 and 46 + 22 = 68.
TEST(FieldTempleteGrid, OriginAndBoxComeFromTheWalkGrid) {
    NineSections nine;
    FieldTemplete* eighth = nine.section(8);
    EXPECT_EQ(eighth->getFieldGlobalPos(), (CellPoint{28, 46}));
    EXPECT_EQ(eighth->global_max, (CellPoint{55, 68}));
    struct Case {
        int32_t x, y;
        bool inside;
    };
    // Both corners are inside, and one step beyond them is not: 56 is in section 9, 27 in section
    // 7 and row 45 in section 5, while row 69 is below the whole grid.
    for (const Case c : {Case{55, 68, true}, Case{56, 68, false}, Case{28, 46, true}, Case{27, 46, false},
                         Case{28, 45, false}, Case{40, 69, false}}) {
        EXPECT_EQ(eighth->checkIncluding(c.x, c.y), c.inside) << "(" << c.x << ", " << c.y << ")";
    }
    EXPECT_EQ(nine.sheet->globalToField(55, 68).get(), eighth);
}

TEST(FieldTempleteGrid, HoldersGetTheWalkGridAtRegistration) {
    NineSections nine;
    HolderShop shop;
    auto extra = std::make_shared<TestSection>(sectionArt({"_slot1", "_slot2"}), shop.maker());
    // The holders must exist before registration, since that is when the section passes the grid
    // on to them.
    extra->_init(nullptr, nullptr);
    nine.mediator.registerField(*extra);
    for (const auto& h : shop.made) EXPECT_EQ(h->sheet, nine.sheet.get()) << h->label;
    // Not one of the grid's nine: the grid places it at the origin.
    EXPECT_EQ(extra->getFieldGlobalPos(), (CellPoint{0, 0}));
}

// Section 5 meets at local cell (5, 10), and adding its origin (28, 23) gives (33, 33). The second
// call must return the same point without another call to setMeetLocalPosition, so a local point
// changed later would not be picked up.
TEST(FieldTempleteMeeting, TheSectionIsAskedOnceAndThePointKept) {
    NineSections nine;
    TestSection* fifth = nine.section(5);
    EXPECT_EQ(fifth->getMeeting_pos(), (CellPoint{28 + 5, 23 + 10}));
    EXPECT_EQ(fifth->getMeeting_pos(), (CellPoint{33, 33}));
    EXPECT_EQ(fifth->meetAsked, 1);
}

}  // namespace
}  // namespace zelko::test
