/*
 * Checks how the mediator registers sections and how it turns a press on the stage into a section,
 * a local cell and a global cell. Registration needs the walk grid from `_init` first, keeps the
 * sections in order and links neighbours among those already registered. A tap goes through the
 * field's current place and scale, and the mediator holds the last hit until another tap lands on
 * a section.
 */
#include "field/template/field_mediator.h"

#include <gtest/gtest.h>

#include "field/grid/field_sheet.h"
#include "platform/base/game_error.h"
#include "platform/runtime/input.h"
#include "nine_sections.h"

namespace zelko::test {
namespace {

// The point is in stage coordinates, after any pan and zoom of the field.
rt::TouchEvent pressAt(double x, double y) { return rt::TouchEvent(rt::kPress, true, 0, {x, y}); }

TEST(FieldMediatorRegister, SectionsAreKeptInOrderAndTwiceChangesNothing) {
    NineSections nine;
    // A copy, not a reference, so the later comparison is with the list as it was before the
    // second registration.
    const std::vector<FieldTemplete*> before = nine.mediator.getContains();
    ASSERT_EQ(before.size(), 9u);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(before[static_cast<size_t>(n - 1)], nine.section(n));

    TestSection* fifth = nine.section(5);
    // Registering again must also leave the links alone, so they are noted before and compared by
    // address afterwards.
    const FieldTemplete* neighbours[] = {fifth->getTopField(), fifth->getBottomField(), fifth->getLeftField(),
                                         fifth->getRightField()};
    nine.mediator.registerField(*fifth);
    EXPECT_EQ(nine.mediator.getContains(), before);
    const FieldTemplete* after[] = {fifth->getTopField(), fifth->getBottomField(), fifth->getLeftField(),
                                    fifth->getRightField()};
    EXPECT_TRUE(std::equal(std::begin(neighbours), std::end(neighbours), std::begin(after)));
}

TEST(FieldMediatorRegister, EachSectionFindsTheEarlierAndIsFoundByTheLater) {
    // Any grid serves: registration needs one to hand over.
    NineSections nine;
    auto field = std::make_shared<rt::Container>();
    auto left = std::make_shared<TestSection>(sectionArt(), SlotHolderMaker{});
    auto right = std::make_shared<TestSection>(sectionArt(), SlotHolderMaker{});
    // One section width to the right, so the two touch edge to edge.
    right->x = 840;
    field->addChild(left);
    field->addChild(right);
    for (auto* s : {left.get(), right.get()}) s->_init(nullptr, nullptr);
    FieldMediator mediator;
    mediator._init(*nine.sheet);
    mediator.registerField(*left);
    // The right section is already on the same container, but it is not registered yet, so it is
    // not found. Its own registration then sets the link on both sides.
    EXPECT_EQ(left->getRightField(), nullptr);
    mediator.registerField(*right);
    EXPECT_EQ(left->getRightField(), right.get());
    EXPECT_EQ(right->getLeftField(), left.get());
}

TEST(FieldMediatorRegister, RegisteringBeforeTheWalkGridFailsNamingTheSection) {
    // `_init` is left out, so there is no grid to hand over.
    FieldMediator mediator;
    auto s = std::make_shared<TestSection>(sectionArt(), SlotHolderMaker{});
    s->name = "_field4";
    try {
        mediator.registerField(*s);
        FAIL() << "expected a GameError";
    } catch (const rt::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("_field4"), std::string::npos) << e.what();
    }
    // The refused section must not stay in the list.
    EXPECT_TRUE(mediator.getContains().empty());
}

TEST(FieldMediatorTap, BeforeTheFirstTapTheRecordIsEmpty) {
    NineSections nine;
    EXPECT_EQ(nine.mediator.getLocalCellX(), 0);
    EXPECT_EQ(nine.mediator.getLocalCellY(), 0);
    EXPECT_EQ(nine.mediator.getGlobalCellX(), 0);
    EXPECT_EQ(nine.mediator.getGlobalCellY(), 0);
    // The null section is what marks an empty record, since local and global cell (0, 0) can also
    // come from a real tap.
    EXPECT_EQ(nine.mediator.getField(), nullptr);
    EXPECT_EQ(nine.mediator.getFieldCellSize(), 0);
}

TEST(FieldMediatorTap, ATapRecordsLocalAndGlobalCellUnderPanAndZoom) {
    NineSections nine;
    // The camera has zoomed the field to half size and panned it.
    nine.field->scaleX = nine.field->scaleY = 0.5;
    nine.field->x = -100;
    nine.field->y = -40;
    struct Case {
        double fieldX, fieldY;  // the tapped point in the field's own coordinates
        int section;
        CellPoint local, global;
    };
    const Case cases[] = {
        {15, 15, 1, {0, 0}, {0, 0}},
        {840 + 95, 690 + 125, 5, {3, 4}, {31, 27}},
        {2519, 2069, 9, {27, 22}, {83, 68}},
        // On the line between two sections the earlier registered one takes the tap.
        {840, 100, 1, {27, 3}, {27, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "field point (" << c.fieldX << ", " << c.fieldY << ")");
        // Applies the field's scale and offset to get the stage point: (935, 815) in the field
        // becomes (367.5, 367.5).
        nine.mediator.saveTapCell(pressAt(-100 + c.fieldX * 0.5, -40 + c.fieldY * 0.5));
        EXPECT_EQ(nine.mediator.getField(), nine.section(c.section));
        EXPECT_EQ((CellPoint{nine.mediator.getLocalCellX(), nine.mediator.getLocalCellY()}), c.local);
        EXPECT_EQ((CellPoint{nine.mediator.getGlobalCellX(), nine.mediator.getGlobalCellY()}), c.global);
    }
}

TEST(FieldMediatorTap, ATapOffEverySectionKeepsTheLastRecord) {
    NineSections nine;
    nine.mediator.saveTapCell(pressAt(840 + 95, 690 + 125));
    // One tap left of the field and one beyond its right edge at 2520; neither clears or changes
    // the record.
    nine.mediator.saveTapCell(pressAt(-5, 10));
    nine.mediator.saveTapCell(pressAt(3000, 10));
    EXPECT_EQ(nine.mediator.getField(), nine.section(5));
    EXPECT_EQ(nine.mediator.getGlobalCellX(), 31);
    EXPECT_EQ(nine.mediator.getGlobalCellY(), 27);
}

TEST(FieldMediatorTap, ATapBeforeTheWalkGridRecordsNothing) {
    rt::HeadlessRuntime runtime;
    FieldMediator mediator;
    // Unlike registerField, which throws without a grid, a tap is quietly ignored.
    mediator.saveTapCell(pressAt(10, 10));
    EXPECT_EQ(mediator.getField(), nullptr);
}

}  // namespace
}  // namespace zelko::test
