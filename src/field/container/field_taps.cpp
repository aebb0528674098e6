/*
 * Turns clicks on the facility clips into status dialogs, and presses on the field into a moved
 * cursor and, at times, a cancelled popup. A click goes through its facility's handler to
 * tapUnique, which asks checkUniqTap whether the scene's state allows it and the host whether
 * press and release make a tap. A press takes its own path through onMouseDown: popups first, then
 * the mediator stores the pressed cell, then chaseCursor reads that cell back.
 */
#include <algorithm>

#include "data/records/object_factory.h"
#include "data/slots/unique_id.h"
#include "data/state/savedata.h"
#include "field/container/field_container.h"
#include "field/container/field_scene_host.h"
#include "field/objects/object_container.h"
#include "field/template/field_mediator.h"
#include "field/template/field_templete.h"
#include "platform/display/clip.h"
#include "platform/runtime/input.h"

namespace zelko {

void FieldContainer::listenFacilityTaps() {
    using Tap = void (FieldContainer::*)(const rt::Event&);
    // The table borrows plain pointers for the length of this call; a facility whose clip is null
    // gets no listener.
    const std::pair<rt::DisplayObject*, Tap> taps[] = {
        {handles.factoryMC.get(), &FieldContainer::tapFactory}, {handles.sewingMC.get(), &FieldContainer::tapSewing},
        {handles.laundryMC.get(), &FieldContainer::tapLaundry}, {handles.bathMC.get(), &FieldContainer::tapBath},
        {handles.lunchMC.get(), &FieldContainer::tapLunch},     {handles.ground, &FieldContainer::tapGround},
        {handles.electroMC, &FieldContainer::tapElectro},
    };
    // Emptied first, so that a second call replaces the held subscriptions instead of adding a
    // second set.
    facilityTaps_.clear();
    for (const auto& [target, tap] : taps) {
        if (!target) continue;
        // The member pointer is copied into the closure because the table is gone when a click
        // arrives. The container itself is captured by address, so it must outlive these
        // subscriptions.
        facilityTaps_.push_back(target->listen(rt::kClick, [this, tap = tap](rt::Event& e) { (this->*tap)(e); }));
    }
}

void FieldContainer::tapFactory(const rt::Event& e) { tapUnique(e, UniqueID::UniqueID_Factory); }
void FieldContainer::tapSewing(const rt::Event& e) { tapUnique(e, UniqueID::UniqueID_Sewing); }
void FieldContainer::tapLaundry(const rt::Event& e) { tapUnique(e, UniqueID::UniqueID_Laundry); }
void FieldContainer::tapBath(const rt::Event& e) { tapUnique(e, UniqueID::UniqueID_Bath); }
void FieldContainer::tapLunch(const rt::Event& e) { tapUnique(e, UniqueID::UniqueID_Shokudo); }
void FieldContainer::tapGround(const rt::Event& e) { tapUnique(e, UniqueID::UniqueID_Ground); }
void FieldContainer::tapElectro(const rt::Event& e) { tapUnique(e, UniqueID::UniqueID_Electro); }

// The checks come before the sound, so a refused click is silent. An event that is not a touch
// event is dropped, since isTap needs a touch release.
void FieldContainer::tapUnique(const rt::Event& e, int32_t uniqueId) {
    if (!checkUniqTap()) return;
    const auto* release = dynamic_cast<const rt::TouchEvent*>(&e);
    if (!release || !host_->isTap(*release)) return;
    host_->openSE();
    host_->call_cellStatusUnique(UniqueID(uniqueId));
}

// Answers false without a host, which is why tapUnique can use the host unchecked afterwards.
bool FieldContainer::checkUniqTap() const {
    if (!host_) return false;
    if (host_->tutorialShown()) return false;
    // With flag 1 still 0 and no room of this class, taps are refused; either a non-zero flag or
    // one such room lifts this.
    if (host_->tutorialFlag(1) == 0 && _save->getRoomNum(ObjectFactory::class_Room) < 1) return false;
    if (host_->isBusy() || host_->isPanic()) return false;
    return !blocksFieldTaps(host_->frontKind());
}

// A holder in its section's slot list is a build slot; facility holders are not listed.
bool FieldContainer::onBuildSlot(const rt::Event& press) const {
    // Climbs from the pressed object towards the container, because the press may land on a child
    // drawn inside a holder. A holder without a section, or not listed by it, does not end the
    // climb.
    for (rt::DisplayObject* o = press.target(); o && o != this; o = o->parent()) {
        auto* holder = dynamic_cast<ObjectContainer*>(o);
        const FieldTemplete* section = holder ? holder->getMyField() : nullptr;
        if (!section) continue;
        const auto& slots = section->getMyObjects();
        if (std::any_of(slots.begin(), slots.end(), [holder](const auto& s) { return s.get() == holder; }))
            return true;
    }
    return false;
}

void FieldContainer::onMouseDown(const rt::TouchEvent& press) {
    if (host_ && !onBuildSlot(press)) {
        // The front popup is asked for again after a possible cancel, so a menu that has then come
        // to the front is cancelled by the same press, unless it is choosing a place.
        if (host_->frontKind() == PopupKind::Status) host_->threadCancel();
        if (host_->frontKind() == PopupKind::Menu && !host_->menuChoosingPlace()) host_->threadCancel();
    }
    // Runs for every press, also on a build slot or without a host, and must come before
    // chaseCursor, which would otherwise use the previous cell.
    fieldMediator_->saveTapCell(press);
    chaseCursor();
}

void FieldContainer::chaseCursor() {
    // Without a section the cursor stays where it was.
    const FieldTemplete* section = fieldMediator_->getField();
    if (!section) return;
    // Puts the cursor on the cell's centre, shifted by the section's origin: with 30-point cells,
    // local column 4 gives 120 + 15 = 135, plus the section's x.
    _selector->x = cell_size * fieldMediator_->getLocalCellX() + cell_size / 2 + section->x;
    _selector->y = cell_size * fieldMediator_->getLocalCellY() + cell_size / 2 + section->y;
    auto* in = _selector->findAs<rt::Clip>("_in");
    // Starts again from frame 1 on each press, so a repeated press on one cell replays the clip.
    in->gotoAndPlay(1);
    in->visible = true;
}

}  // namespace zelko
