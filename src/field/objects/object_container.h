#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "field/grid/field_elements.h"
#include "field/template/slot_holder.h"
#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"

namespace rt {
class Bitmap;
}  // namespace rt

namespace zelko {

class FieldObject;
class SlotHost;

// A build slot or a facility holder: shows one field object at a time and writes its footprint,
// turned by the holder's rotation, into the walk grid at the cell under its top-left corner.
// Building, ranking up, demolishing and riot damage all go through `exChangeObject`, which
// records the change in the slot's record and has the game saved.
//
// Slot holders take the place of the `_slot<k>` clips of their section's art and answer taps;
// facility holders are made in code and have no record.
class ObjectContainer : public rt::Clip, public SlotHolder {
public:
    // A facility holder: no record, no host.
    ObjectContainer();
    // A slot holder that saves and reports taps through the host.
    explicit ObjectContainer(SlotHost& host);
    ~ObjectContainer() override;

    // Replaces a slot clip of a section's art by a new slot holder with its name, place, scale,
    // rotation and depth. The clip must have a parent.
    static std::shared_ptr<ObjectContainer> takePlace(rt::Clip& slotArt, SlotHost& host);

    // SlotHolder.
    void setMyField(FieldTemplete& section) override;
    // Listens for taps on the holder; its children stop taking pointer input.
    void _init(Main* main, GameScene* gameScene) override;
    // Creates the shine once: upright, hidden, stopped, without pointer input.
    void effectInit() override;
    void setMyFieldSheet(FieldSheet& sheet) override { myFieldSheet = &sheet; }
    // Keeps the record and shows what it holds, unless the holder shows that class and level.
    void setSlotData(std::shared_ptr<SlotData> record) override;
    // The class key shown, or "Blank" when the holder shows no object.
    std::string getMyClass() const override;
    bool isBlank() const override { return getMyClass() == "Blank"; }
    // Not an empty slot, or an empty slot at level 1 or above.
    bool isUnlocked() const override { return !isBlank() || myLevel >= 1; }
    void call_glossy() override;
    void view_rope() override;
    void stop_glossy() override;
    void vanish_rope() override;

    FieldTemplete* getMyField() const { return myField; }

    // Puts the class key and level into the slot, its record and the save, then shows it.
    // Nothing happens when the holder already shows that class and level. Fails with a
    // GameError on a holder without a record or host.
    void exChangeObject(const std::string& className, int32_t lv);

    // Shows the object as the holder's only object and writes its footprint.
    void addchildExtend(std::shared_ptr<FieldObject> object);
    // Places, turns and writes the object's footprint.
    void registerElement(FieldObject& object);
    // The object's footprint turned by the holder's rotation in quarter turns.
    void elementRotate();

    // The turned footprint's size in cells; 0 before one is written.
    int32_t getCostX() const { return myElement ? myElement->getElementWidth() : 0; }
    int32_t getCostY() const { return myElement ? myElement->getElementHeight() : 0; }
    // The footprint's top-left cell in the section and in the walk grid.
    int32_t getLocalX() const { return local_put_x; }
    int32_t getLocalY() const { return local_put_y; }
    int32_t getGlobalX() const { return myGlobal_x; }
    int32_t getGlobalY() const { return myGlobal_y; }
    int32_t getLv() const { return myLevel; }
    FieldObject* getMyChild() const { return myChild.get(); }
    const FieldElements* getElement() const { return myElement ? &*myElement : nullptr; }

    // The selection marker, raised, shown and played from frame 1; and closed.
    void call_marker();
    void close_marker();

    // The parts over the slot, for tests and the field.
    rt::Clip& marker() const { return *myMarker; }
    rt::Clip* glossy() const { return glossyMC.get(); }
    rt::Bitmap* ropePicture() const { return rope.get(); }

private:
    // The shine, made on first use: upright and without pointer input.
    rt::Clip& shine();
    void reflect();
    void removeChildObject();
    void onClick(rt::Event& e);

    SlotHost* host_ = nullptr;
    Main* main = nullptr;
    GameScene* gameScene = nullptr;
    FieldTemplete* myField = nullptr;
    int32_t cell_size = 0;
    FieldSheet* myFieldSheet = nullptr;
    std::shared_ptr<SlotData> mySlotData;
    std::optional<std::string> myClass;
    int32_t myLevel = 0;
    std::shared_ptr<FieldObject> myChild;
    std::shared_ptr<FieldObject> myObject;
    std::optional<FieldElements> myElement;
    int32_t local_put_x = 0, local_put_y = 0;
    int32_t myGlobal_x = 0, myGlobal_y = 0;
    std::shared_ptr<rt::Clip> myMarker;
    std::shared_ptr<rt::Clip> glossyMC;
    std::shared_ptr<rt::Bitmap> rope;
    rt::Subscription tap_;
};

}  // namespace zelko
