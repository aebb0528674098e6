/*
 * Tests a slot's ObjectContainer from its record to the cells on the sheet. SlotField supplies the
 * slots, the sheet and a host that counts saves and collects taps; its load() hands a slot a
 * record, as a save notice does. A slot needs that record before exChangeObject() will work, which
 * then updates the record, saves, swaps the shown object and writes its footprint. The later tests
 * cover rotation and placement, taps, the marker and the highlights.
 */
#include "field/objects/object_container.h"

#include <gtest/gtest.h>

#include <string>

#include "field/objects/digit_rows.h"
#include "field/objects/field_object_extend.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/bitmap.h"
#include "slot_field.h"

namespace zelko::testing {
namespace {

// The 5 in the bottom row is the door, the middle cell of that side.
const CellRows kRoomDoorDown = digitRows({"11111", "15551", "15551", "15551", "11511"});
const CellRows kWall = digitRows({"11111", "11111", "11111", "11111", "11111"});

// Counts direct children that are field objects, leaving out the marker and the highlights. More
// than one means that an old object was left behind.
int countObjects(const ObjectContainer& holder) {
    int n = 0;
    for (const auto& child : holder.children()) n += dynamic_cast<const FieldObject*>(child.get()) != nullptr;
    return n;
}

// Slot 1 of section 5 at local cell (2, 3): global cell (30, 26).
TEST(ObjectContainerBuild, BuildingOnAFreeSlotShowsTheRoomWritesItAndSaves) {
    SlotField f;
    ObjectContainer& slot = f.slot();
    // Loading shows the object and writes its cells but does not save; only a change made by
    // exChangeObject does.
    auto record = f.load(slot, "Blank", 1);
    EXPECT_EQ(f.cells(30, 26), kWall);
    EXPECT_EQ(f.host.saves, 0);

    slot.exChangeObject("Room", 1);

    EXPECT_EQ(f.host.saves, 1);
    EXPECT_EQ(record->getClass(), "Room");
    EXPECT_EQ(record->getLevel(), 1);
    EXPECT_TRUE(record->overWriteFlg);
    EXPECT_EQ(slot.getMyClass(), "Room");
    EXPECT_EQ(slot.getLv(), 1);
    auto* room = dynamic_cast<FieldObjectExtend*>(slot.getMyChild());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->picture().bitmapData(), rt::AssetLibrary::instance().bitmap("Room_1"));
    EXPECT_TRUE(room->door().visible);
    EXPECT_EQ(countObjects(slot), 1);
    EXPECT_EQ(f.cells(30, 26), kRoomDoorDown);
    EXPECT_EQ(slot.getGlobalX(), 30);
    EXPECT_EQ(slot.getGlobalY(), 26);
    EXPECT_EQ(slot.getCostX(), 5);
    // The marker stays above the object, hidden.
    EXPECT_EQ(slot.getChildIndex(&slot.marker()), slot.numChildren() - 1);
    EXPECT_FALSE(slot.marker().visible);
}

// Ranking up, demolishing and the same key and level again, each from a room of level 2.
TEST(ObjectContainerBuild, EveryChangeGoesThroughOneRoad) {
    struct Case {
        const char* what;
        const char* key;
        int32_t level;
        int saves;
        CellRows cells;
        const char* picture;
    };
    // Each row starts from a room of level 2. The third asks for what is already there, so nothing
    // is saved, the record stays unflagged and the same object remains.
    const Case cases[] = {
        {"rank up", "Room", 3, 1, kRoomDoorDown, "Room_3"},
        {"demolish", "Blank", 1, 1, kWall, "Blank_1"},
        {"same again", "Room", 2, 0, kRoomDoorDown, "Room_2"},
        {"another kind", "Medical", 1, 1, kRoomDoorDown, "Medical_1"},
    };
    for (const Case& c : cases) {
        // A fresh field for each case, so saves and cells do not carry over.
        SlotField f;
        ObjectContainer& slot = f.slot();
        auto record = f.load(slot, "Room", 2);
        // Kept only to compare addresses: it tells whether the change replaced the object or left
        // it.
        const FieldObject* before = slot.getMyChild();

        slot.exChangeObject(c.key, c.level);

        EXPECT_EQ(f.host.saves, c.saves) << c.what;
        EXPECT_EQ(f.cells(30, 26), c.cells) << c.what;
        EXPECT_EQ(countObjects(slot), 1) << c.what;
        EXPECT_EQ(slot.getMyClass(), c.key) << c.what;
        EXPECT_EQ(record->overWriteFlg, c.saves == 1) << c.what;
        EXPECT_EQ(slot.getMyChild() == before, c.saves == 0) << c.what;
        auto* shown = dynamic_cast<FieldObjectExtend*>(slot.getMyChild());
        ASSERT_TRUE(shown) << c.what;
        EXPECT_EQ(shown->picture().bitmapData(), rt::AssetLibrary::instance().bitmap(c.picture)) << c.what;
    }
}

// The save runs before the new object exists; its notices hand the holder fresh records.
TEST(ObjectContainerBuild, TheSaveInsideAChangeLeavesOneObject) {
    // During the save the holder receives either a record equal to the requested change or one of
    // another kind. Neither may leave two objects in the slot.
    for (bool equal : {true, false}) {
        SlotField f;
        ObjectContainer& slot = f.slot();
        f.load(slot, "Blank", 1);
        bool emptyDuringSave = false;
        f.host.onSave = [&] {
            // The old object must already be gone when the save runs, or a record arriving now
            // would add a second one next to it.
            emptyDuringSave = slot.getMyChild() == nullptr;
            f.load(slot, equal ? "Room" : "Toilet", 1);
        };
        slot.exChangeObject("Room", 1);
        EXPECT_TRUE(emptyDuringSave);
        EXPECT_EQ(countObjects(slot), 1) << equal;
        EXPECT_EQ(f.cells(30, 26), kRoomDoorDown);
    }
}

TEST(ObjectContainerRecord, TheSaveThatUnlocksALockedSlotLeavesTheFreeSlotAlone) {
    SlotField f;
    ObjectContainer& slot = f.slot();
    // Level 0 of Blank is a locked slot and level 1 a free one, so the two show different pictures
    // under the same key.
    f.load(slot, "Blank", 0);
    EXPECT_FALSE(slot.isUnlocked());
    auto* locked = dynamic_cast<FieldObjectExtend*>(slot.getMyChild());
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->picture().bitmapData(), rt::AssetLibrary::instance().bitmap("Blank_0"));

    f.load(slot, "Blank", 1);
    EXPECT_EQ(countObjects(slot), 1);
    auto* free = dynamic_cast<FieldObjectExtend*>(slot.getMyChild());
    ASSERT_TRUE(free);
    EXPECT_EQ(free->picture().bitmapData(), rt::AssetLibrary::instance().bitmap("Blank_1"));
    EXPECT_TRUE(slot.isUnlocked());
    EXPECT_TRUE(slot.isBlank());

    // Every later save hands an equal record: the object stays.
    f.load(slot, "Blank", 1);
    // An equal record must not rebuild the object: the pointer stays the same.
    EXPECT_EQ(slot.getMyChild(), free);
    EXPECT_EQ(f.host.saves, 0);
}

TEST(ObjectContainerRecord, AKeyOfNoSlotKindShowsNothingAndKeepsTheCells) {
    // The level decides whether the slot is unlocked even when the key names no slot kind, so both
    // values are tried.
    for (int32_t level : {0, 1}) {
        SlotField f;
        ObjectContainer& slot = f.slot();
        f.load(slot, "Room", 1);
        f.load(slot, "Lunch", level);
        EXPECT_EQ(slot.getMyChild(), nullptr);
        EXPECT_EQ(countObjects(slot), 0);
        EXPECT_EQ(slot.getMyClass(), "Blank");
        EXPECT_TRUE(slot.isBlank());
        EXPECT_EQ(slot.isUnlocked(), level >= 1);
        // With no object there is no footprint to write, so the cells of the earlier room stay on
        // the sheet.
        EXPECT_EQ(f.cells(30, 26), kRoomDoorDown);
    }
}

TEST(ObjectContainerRecord, AHolderWithoutARecordRefusesChanges) {
    SlotField f;
    // Covers two holders without a record: one made on its own and a slot of the field that was
    // never loaded. Both throw before anything is shown or saved.
    ObjectContainer facility;
    EXPECT_THROW(facility.exChangeObject("Room", 1), rt::GameError);
    EXPECT_EQ(facility.getMyChild(), nullptr);
    ObjectContainer& slot = f.slot();
    EXPECT_THROW(slot.exChangeObject("Room", 1), rt::GameError);
    EXPECT_EQ(f.host.saves, 0);
}

// Where the door lands for each rotation, and that the footprint keeps its cells.
TEST(ObjectContainerPlace, TheFootprintTurnsWithTheHolder) {
    const CellRows left = digitRows({"11111", "11111", "55551", "11111", "11111"});
    const CellRows right = digitRows({"11111", "11111", "15555", "11111", "11111"});
    const CellRows top = digitRows({"11511", "15551", "15551", "15551", "11111"});
    // Rooms' floors are 3 by 3: only the door cell moves.
    auto turned = [](CellRows rows) {
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x) rows[y][x] = 5;
        return rows;
    };
    struct Case {
        double rotation;
        CellRows cells;
    };
    // A turn by 90 moves the door from the bottom to the left, -90 to the right. Angles slightly
    // off count as the near quarter turn: 89.4 as 90, -89.5 as -90 and 0.6 as 0.
    const Case cases[] = {
        {0, kRoomDoorDown},  {90, turned(left)},   {-90, turned(right)}, {180, turned(top)},
        {-180, turned(top)}, {89.4, turned(left)}, {-89.5, turned(right)}, {0.6, kRoomDoorDown},
    };
    for (const Case& c : cases) {
        // Local cell (4, 10) in section 5, whose origin is (28, 23), gives global (32, 33)
        // whatever the rotation.
        SlotField f({slotAtCell(4, 10, c.rotation)});
        f.load(f.slot(), "Room", 1);
        EXPECT_EQ(f.cells(32, 33), c.cells) << c.rotation;
        EXPECT_EQ(f.slot().getGlobalX(), 32) << c.rotation;
        EXPECT_EQ(f.slot().getGlobalY(), 33) << c.rotation;
    }
}

TEST(ObjectContainerPlace, TheNearestCellBoundaryWithHalvesRoundedUp) {
    struct Case {
        double left, top;
        int32_t column, row;
    };
    // The cell is the edge divided by 30 and rounded: 44 gives 1.47 and so 1, 45 gives 1.5 and so
    // 2, 74.9 gives 2.497 and so 2.
    const Case cases[] = {{44, 0, 1, 0}, {45, 0, 2, 0}, {74.9, 14.9, 2, 0}, {60, 15, 2, 1}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        // A slot is placed by its centre, and 75 is half of five cells of 30 points, so the left
        // and top edges land on the values of the case.
        SlotField f({{c.left + 75, c.top + 75, 0}});
        f.load(f.slot(), "Blank", 1);
        EXPECT_EQ(f.slot().getLocalX(), c.column) << c.left;
        EXPECT_EQ(f.slot().getLocalY(), c.row) << c.top;
        EXPECT_EQ(f.slot().getGlobalX(), 28 + c.column);
        EXPECT_EQ(f.slot().getGlobalY(), 23 + c.row);
    }
}

TEST(ObjectContainerTaps, ATapReachesTheSceneOnlyWhenItIsATap) {
    SlotField f;
    ObjectContainer& slot = f.slot();
    f.load(slot, "Room", 1);
    // Bounds in stage coordinates, since tapAt takes a point on the stage.
    const rt::Rect box = slot.getBounds(&f.runtime.stage());
    const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};

    f.runtime.tapAt(centre);
    ASSERT_EQ(f.host.tapped.size(), 1u);
    EXPECT_EQ(f.host.tapped[0], &slot);

    // With the host now refusing, the same tap adds nothing and the list keeps its one entry.
    f.host.tapAccepted = false;
    f.runtime.tapAt(centre);
    EXPECT_EQ(f.host.tapped.size(), 1u);
}

TEST(ObjectContainerTaps, TheMarkerComesToTheTopPlayingAndCloses) {
    SlotField f;
    ObjectContainer& slot = f.slot();
    f.load(slot, "Blank", 1);
    slot.call_glossy();
    slot.call_marker();
    EXPECT_EQ(slot.getChildIndex(&slot.marker()), slot.numChildren() - 1);
    EXPECT_TRUE(slot.marker().visible);
    EXPECT_TRUE(slot.marker().isPlaying());
    EXPECT_EQ(slot.marker().currentFrame(), 1);
    EXPECT_FALSE(slot.marker().mouseEnabled);
    slot.close_marker();
    EXPECT_FALSE(slot.marker().visible);
    EXPECT_FALSE(slot.marker().isPlaying());
}

TEST(ObjectContainerHighlights, ShineAndRopeOnlyOverUnlockedSlots) {
    SlotField f({slotAtCell(2, 3, 90)});
    ObjectContainer& slot = f.slot();
    ASSERT_TRUE(slot.glossy());
    EXPECT_FALSE(slot.glossy()->visible);
    // Turned against the holder, so the shine stays upright on the stage: 90 - 90 = 0.
    EXPECT_EQ(slot.glossy()->rotation, -90);

    f.load(slot, "Blank", 0);
    slot.call_glossy();
    slot.view_rope();
    EXPECT_FALSE(slot.glossy()->visible);
    // On a locked slot the rope picture is not even created, while the shine exists from the start
    // and merely stays hidden.
    EXPECT_EQ(slot.ropePicture(), nullptr);

    f.load(slot, "Blank", 1);
    f.runtime.stepFrames(1);
    slot.call_glossy();
    slot.view_rope();
    EXPECT_TRUE(slot.glossy()->visible);
    EXPECT_TRUE(slot.glossy()->isPlaying());
    rt::Bitmap* rope = slot.ropePicture();
    ASSERT_TRUE(rope);
    ASSERT_TRUE(rope->bitmapData());
    // Centres the picture on the holder's origin: a width of 100 would give x = -50.
    EXPECT_EQ(rope->x, -rope->bitmapData()->width() / 2.0);
    EXPECT_EQ(rope->y, -rope->bitmapData()->height() / 2.0);
    EXPECT_TRUE(rope->visible);

    // Looping, the shine is hidden from frame 1 and shown again from frame 27.
    f.runtime.stepFrames(slot.glossy()->totalFrames() - slot.glossy()->currentFrame() + 1);
    EXPECT_EQ(slot.glossy()->currentFrame(), 1);
    EXPECT_FALSE(slot.glossy()->visible);
    // From frame 1, 25 steps reach frame 26, the last hidden one; the next step shows the shine at
    // 27.
    f.runtime.stepFrames(25);
    EXPECT_FALSE(slot.glossy()->visible);
    f.runtime.stepFrames(1);
    EXPECT_EQ(slot.glossy()->currentFrame(), 27);
    EXPECT_TRUE(slot.glossy()->visible);

    slot.stop_glossy();
    slot.vanish_rope();
    slot.view_rope();
    // Showing the rope again reuses the hidden picture instead of adding another.
    EXPECT_EQ(slot.ropePicture(), rope);
    EXPECT_FALSE(slot.glossy()->visible);
    slot.vanish_rope();
    EXPECT_FALSE(rope->visible);
    // The highlights never move the footprint.
    EXPECT_EQ(f.cells(30, 26), kWall);
}

}  // namespace
}  // namespace zelko::testing
