/*
 * Carries the set-up and helpers that the concrete sections build on. The field must call
 * setFieldHandles before anything uses handles(), and the walk grid must be set before
 * placeFacility. The constructor already creates the art, so derived constructors can look up and
 * remove its children, while facilities wait for onPreset.
 */
#include "field/sections/prison_section.h"

#include <string>

#include "field/objects/field_object.h"
#include "field/objects/inputless_clip.h"
#include "field/objects/object_container.h"
#include "field/sections/base_grids.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"

namespace zelko {

PrisonSection::PrisonSection(std::string_view linkage, int number, CellPoint meet, SlotHolderMaker makeHolder)
    : FieldTemplete(rt::AssetLibrary::instance().createClip(linkage), std::move(makeHolder)),
      number_(number),
      meet_(meet) {
    setClassName(std::string(linkage));
}

void PrisonSection::_init(Main* mainRef, GameScene* scene) {
    FieldTemplete::_init(mainRef, scene);
    fieldStatus.setFieldSheet(sectionBaseGrid(number_));
}

void PrisonSection::onPreset(SAVEDATA&) {}

void PrisonSection::onClick() {}

void PrisonSection::setMeetLocalPosition() {
    meet_local_x = meet_.x;
    meet_local_y = meet_.y;
}

FieldHandles& PrisonSection::handles() const {
    if (!handles_) throw rt::GameError(className() + ": the field has not handed over its handles");
    return *handles_;
}

std::shared_ptr<ObjectContainer> PrisonSection::placeFacility(std::shared_ptr<FieldObject> facility, double px,
                                                              double py) {
    // Checked before the holder is made, so a failure leaves the section unchanged.
    if (!myFieldSheet) throw rt::GameError(className() + ": facilities need the walk grid");
    auto holder = std::make_shared<ObjectContainer>();
    holder->setMyField(*this);
    holder->setMyFieldSheet(*myFieldSheet);
    addChild(holder);
    holder->x = px;
    holder->y = py;
    // Comes last: the facility's footprint goes into the walk grid, so the holder needs its
    // section, grid and position by then.
    holder->addchildExtend(std::move(facility));
    return holder;
}

rt::DisplayObject& PrisonSection::artChild(std::string_view name) const {
    rt::DisplayObject* child = art().getChildByName(name);
    if (!child) throw rt::GameError(className() + " lacks " + std::string(name) + " in its art");
    return *child;
}

void PrisonSection::removeFromArt(std::string_view name, bool required) {
    // Only an optional child may be absent; a required one falls through to artChild, which
    // throws.
    if (!required && !art().getChildByName(name)) return;
    art().removeChild(&artChild(name));
}

CellPoint PrisonSection::localCell(int32_t global_x, int32_t global_y) const {
    const CellPoint origin = getFieldGlobalPos();
    // With the section's origin at (28, 46), global cell (35, 59) becomes (7, 13).
    return {global_x - origin.x, global_y - origin.y};
}

std::shared_ptr<rt::Clip> PrisonSection::addEffectClip(std::string_view linkage) {
    auto clip = inputlessClip(linkage);
    addChild(clip);
    return clip;
}

// The last child index is the one drawn on top.
void PrisonSection::bringToFront(rt::DisplayObject& child) { setChildIndex(&child, numChildren() - 1); }

}  // namespace zelko
