/*
 * Keeps a holder's displayed object, its slot record and the walk grid in step. A class and level
 * arrive from a record through setSlotData or from the game through exChangeObject; reflect then
 * has the factory build the object, and addchildExtend displays it and passes it to
 * registerElement, which turns the footprint and writes it. The section and the sheet must be set
 * before an object is shown, or its footprint is turned but not written. Marker, shine and rope
 * are separate children laid over the object.
 */
#include "field/objects/object_container.h"

#include <cmath>

#include "app/assets/bit_map_masta.h"
#include "app/util/my_util.h"
#include "data/records/object_factory.h"
#include "data/slots/slot_data.h"
#include "field/grid/field_sheet.h"
#include "field/grid/write_footprint.h"
#include "field/objects/field_object_extend.h"
#include "field/objects/inputless_clip.h"
#include "field/objects/slot_host.h"
#include "field/template/field_templete.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "platform/display/bitmap.h"
#include "platform/runtime/input.h"

namespace zelko {

namespace {

// The shine over a free plot: hidden on frame 1, shown from frame 27.
std::shared_ptr<rt::Clip> makeGlossy() {
    auto glossy = inputlessClip("GlossyMC");
    // The scripts capture a raw pointer because the clip owns them; a shared_ptr to itself would
    // keep it alive forever.
    rt::Clip* self = glossy.get();
    glossy->addFrameScript(1, [self] { self->visible = false; });
    glossy->addFrameScript(27, [self] { self->visible = true; });
    return glossy;
}

}  // namespace

ObjectContainer::ObjectContainer() {
    setClassName("ObjectContainer");
    myMarker = inputlessClip("FiveCellMarker");
    myMarker->name = "marker";
    myMarker->stop();
    myMarker->visible = false;
    addChild(myMarker);
}

ObjectContainer::ObjectContainer(SlotHost& host) : ObjectContainer() { host_ = &host; }

ObjectContainer::~ObjectContainer() = default;

std::shared_ptr<ObjectContainer> ObjectContainer::takePlace(rt::Clip& slotArt, SlotHost& host) {
    rt::Container* section = slotArt.parent();
    if (!section) throw rt::GameError("ObjectContainer: slot " + slotArt.name + " is not in a section's art");
    auto holder = std::make_shared<ObjectContainer>(host);
    holder->name = slotArt.name;
    holder->x = slotArt.x;
    holder->y = slotArt.y;
    holder->scaleX = slotArt.scaleX;
    holder->scaleY = slotArt.scaleY;
    holder->rotation = slotArt.rotation;
    // Read while the clip is still a child, since the index is what puts the holder at the same
    // depth among its siblings.
    const int depth = section->getChildIndex(&slotArt);
    // The editor's clip, its placeholder `_in` with it, goes; the holder stands in its place.
    section->removeChild(&slotArt);
    section->addChildAt(holder, depth);
    return holder;
}

void ObjectContainer::setMyField(FieldTemplete& section) {
    myField = &section;
    // registerElement divides by this size, so it is set together with the section that the
    // division relies on.
    cell_size = FieldTemplete::cell_size;
}

void ObjectContainer::_init(Main* mainRef, GameScene* scene) {
    main = mainRef;
    gameScene = scene;
    mouseChildren = false;
    // The subscription is kept in a member so that it lasts beyond this call.
    tap_ = listen(rt::kClick, [this](rt::Event& e) { onClick(e); });
}

void ObjectContainer::onClick(rt::Event& e) {
    auto* touch = dynamic_cast<rt::TouchEvent*>(&e);
    // A holder without a host ignores taps, and so does a click that is not a touch event or that
    // the host does not count as a tap.
    if (!host_ || !touch || !host_->isTap(*touch)) return;
    host_->tapObjectConatiner(*this);
}

rt::Clip& ObjectContainer::shine() {
    if (!glossyMC) {
        glossyMC = makeGlossy();
        glossyMC->name = "glossy";
        // Cancels the holder's turn: at a rotation of 90 the shine gets -90 and stands upright.
        // The value is taken once, when the shine is created.
        glossyMC->rotation = -rotation;
        addChild(glossyMC);
    }
    return *glossyMC;
}

void ObjectContainer::effectInit() {
    // An existing shine is left as it is, so a second call does not stop one that is playing.
    if (glossyMC) return;
    shine().visible = false;
    glossyMC->stop();
}

void ObjectContainer::setSlotData(std::shared_ptr<SlotData> record) {
    mySlotData = std::move(record);
    // A null record only drops the old one; the object on show stays.
    if (!mySlotData) return;
    if (myClass && *myClass == mySlotData->getClass() && myLevel == mySlotData->getLevel()) return;
    myClass = mySlotData->getClass();
    myLevel = mySlotData->getLevel();
    removeChildObject();
    reflect();
}

std::string ObjectContainer::getMyClass() const {
    // Both are needed: when the factory gave no object, myClass holds a key although nothing is
    // shown, and the answer is "Blank".
    return myChild && myClass ? *myClass : std::string(ObjectFactory::class_Blank);
}

void ObjectContainer::exChangeObject(const std::string& className, int32_t lv) {
    if (myChild && myClass && *myClass == className && myLevel == lv) return;
    // Checked before anything changes, so a failure leaves the shown object, the class and the
    // level untouched.
    if (!mySlotData || !host_) throw rt::GameError("ObjectContainer: " + name + " is no build slot with a record");
    removeChildObject();
    myClass = className;
    myLevel = lv;
    // The record is filled in before toSaved so that the save sees the new values. myClass and
    // myLevel already match it, so a setSlotData call with this record during the save returns
    // early.
    mySlotData->setClass(className);
    mySlotData->setLevel(lv);
    mySlotData->overWriteFlg = true;
    host_->toSaved();
    reflect();
}

void ObjectContainer::reflect() {
    std::shared_ptr<FieldObject> object = ObjectFactory::getObject(myClass.value_or(""));
    // With no object for the key the holder stays empty, and no footprint is written.
    if (!object) return;
    object->setMyClass(*myClass);
    // The level has to be set before getImage, which reads it to choose the picture and, for a
    // room, to decide whether to show one at all.
    object->setMyLevel(myLevel);
    if (auto* slotObject = dynamic_cast<FieldObjectExtend*>(object.get())) slotObject->getImage();
    // A save notice may have shown the same record meanwhile: one object at a time.
    removeChildObject();
    addchildExtend(std::move(object));
}

void ObjectContainer::removeChildObject() {
    if (!myChild) return;
    // Only the displayed child goes. The turned footprint and the codes already in the walk grid
    // stay until registerElement replaces them.
    removeChild(myChild.get());
    myChild.reset();
}

void ObjectContainer::addchildExtend(std::shared_ptr<FieldObject> object) {
    if (!object) return;
    myChild = object;
    addChild(object);
    // addChild puts the object on top, so the marker is raised again to lie above it when it is
    // next shown.
    setChildIndex(myMarker.get(), numChildren() - 1);
    myMarker->visible = false;
    // Comes after addChild because the position is measured from the children's bounds in the
    // section.
    registerElement(*object);
}

void ObjectContainer::registerElement(FieldObject& object) {
    myObject = std::static_pointer_cast<FieldObject>(object.ptr());
    // Turned before the check below, so the size in cells is known even for a holder that has no
    // sheet yet.
    elementRotate();
    if (!myFieldSheet || !myField || !myElement) return;

    // What the object's art covers in the section, marker, shine and rope left out.
    rt::Rect box;
    bool any = false;
    for (const auto& child : children()) {
        if (!dynamic_cast<const FieldObject*>(child.get())) continue;
        box = any ? box.united(child->getBounds(myField)) : child->getBounds(myField);
        any = true;
    }
    // Without a field object among the children, the bounds of the whole holder are used instead.
    if (!any) box = getBounds(myField);
    const double half = cell_size / 2.0;
    // Adding half a cell rounds to the nearest cell: with a cell size of 20, an edge at 95 gives
    // floor(105 / 20) = 5 and one at 111 gives 6. floor also rounds negative positions downward,
    // where a plain cast would go towards zero.
    local_put_x = rt::toInt32(std::floor((box.x + half) / cell_size));
    local_put_y = rt::toInt32(std::floor((box.y + half) / cell_size));

    myGlobal_x = myFieldSheet->getGlobalX(local_put_x, *myField);
    myGlobal_y = myFieldSheet->getGlobalY(local_put_y, *myField);
    writeFootprint(*myFieldSheet, *myElement, myGlobal_x, myGlobal_y);
}

void ObjectContainer::elementRotate() {
    // Without a footprint the old one is cleared, so registerElement writes nothing and the size
    // in cells reads 0.
    if (!myObject || !myObject->getFieldElement()) {
        myElement.reset();
        return;
    }
    CellRows turned = myObject->getElement();
    // Counts quarter turns with their sign. The ceil absorbs an angle just short of a turn: 89.6
    // becomes 90 and gives 1, where floor alone would give 0; -90 gives -1.
    const int32_t q = rt::toInt32(std::floor(std::ceil(rotation) / 90));
    // At most one of the two loops runs: 2 turns the rows twice here, -1 turns them once in
    // reverse below, and 0 leaves them as they are.
    for (int32_t i = 0; i < q; ++i) turned = MyUtil::around2dArray(turned);
    for (int32_t i = 0; i > q; --i) turned = MyUtil::around2dArrayReverse(turned);
    myElement.emplace(std::move(turned));
}

void ObjectContainer::call_marker() {
    // The shine or the rope may have been added or raised since, so the marker goes back to the
    // top index on each call.
    setChildIndex(myMarker.get(), numChildren() - 1);
    myMarker->visible = true;
    myMarker->gotoAndPlay(1);
}

void ObjectContainer::close_marker() {
    myMarker->visible = false;
    myMarker->stop();
}

void ObjectContainer::call_glossy() {
    // A locked empty slot gets no shine; the rope below follows the same rule.
    if (!isUnlocked()) return;
    rt::Clip& glossy = shine();
    setChildIndex(&glossy, numChildren() - 1);
    glossy.visible = true;
    glossy.play();
}

void ObjectContainer::stop_glossy() {
    if (!glossyMC) return;
    glossyMC->visible = false;
    glossyMC->stop();
}

void ObjectContainer::view_rope() {
    if (!isUnlocked()) return;
    if (!rope) {
        rope = std::make_shared<rt::Bitmap>(BitMapMasta::getInstance().getRopeImg());
        rope->name = "rope";
        if (const auto& data = rope->bitmapData()) {
            // Centres the picture on the holder's origin: a width of 120 gives x = -60. Without
            // bitmap data it stays at the origin.
            rope->x = -data->width() / 2.0;
            rope->y = -data->height() / 2.0;
        }
        addChild(rope);
    }
    rope->visible = true;
}

void ObjectContainer::vanish_rope() {
    // Only hidden, so view_rope can show the same bitmap again without fetching it.
    if (rope) rope->visible = false;
}

}  // namespace zelko
