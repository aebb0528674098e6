/*
 * Builds a section from its art and ties it to the rest of the field. `_init` makes the holders
 * from the slot clips; registration then brings the mediator, the neighbour search and the walk
 * grid, which fixes the section's box in global cells. Slot records are bound to holders by index,
 * so holders have to exist by then. The meeting cell depends on the global origin and is kept
 * after the first request.
 */
#include "field/template/field_templete.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "data/slots/field_save_data.h"
#include "field/grid/field_sheet.h"
#include "field/template/field_mediator.h"
#include "platform/base/game_error.h"

namespace zelko {

namespace {

// Editor classes of the art's children that take their own taps.
bool takesOwnTaps(const rt::DisplayObject& child) {
    return child.className() == "ObjectContainer" || child.className() == "FieldObject";
}

// Positions closer than this (in points) count as one row or one column of sections.
constexpr double kAlignSlack = 10;
// How far past a section's far edge a neighbour may begin.
constexpr double kGapSlack = 5;

}  // namespace

FieldTemplete::FieldTemplete(std::shared_ptr<rt::Clip> art, SlotHolderMaker makeHolder)
    : art_(std::move(art)), makeHolder_(std::move(makeHolder)) {
    if (!art_) throw rt::GameError("FieldTemplete: a section needs its art");
    addChild(art_);
}

void FieldTemplete::_init(Main* mainRef, GameScene* scene) {
    main = mainRef;
    gameScene = scene;
    fieldInit();
}

void FieldTemplete::onPreset(SAVEDATA&) { throw rt::GameError("Abstract Method! please override"); }

// Counts up from `_slot1` and stops at the first name that is missing or is not a clip. Numbering
// must have no gap: with `_slot1`, `_slot2` and `_slot4`, two slots are found.
std::vector<rt::Clip*> FieldTemplete::slotArt() const {
    std::vector<rt::Clip*> found;
    for (int k = 1;; ++k) {
        auto* slot = dynamic_cast<rt::Clip*>(art_->getChildByName("_slot" + std::to_string(k)));
        if (!slot) return found;
        found.push_back(slot);
    }
}

// Rebuilds the holders from scratch, so records bound to earlier holders have to be bound again.
// The slots are collected first because the loop over the art must know which clips to leave
// tappable.
void FieldTemplete::fieldInit() {
    const std::vector<rt::Clip*> slots = slotArt();
    const std::unordered_set<const rt::DisplayObject*> slotSet(slots.begin(), slots.end());

    // Art and decoration must not take taps from the slots.
    for (const auto& child : art_->children()) {
        auto* clip = dynamic_cast<rt::Clip*>(child.get());
        if (!clip || slotSet.count(clip) || takesOwnTaps(*clip)) continue;
        clip->mouseEnabled = false;
        clip->mouseChildren = false;
    }

    // Provisional grid from the drawn size; the section sets its base grid right after.
    fieldStatus = FieldStatus(static_cast<int32_t>(std::floor(width() / cell_size)),
                              static_cast<int32_t>(std::floor(height() / cell_size)));

    // Checked before the loop, since calling an empty `std::function` would throw a
    // `bad_function_call` that names no section.
    if (!slots.empty() && !makeHolder_) {
        throw rt::GameError("FieldTemplete: section " + name + " has _slot1 in its art but no slot holder maker");
    }
    objContainers.clear();
    for (size_t k = 0; k < slots.size(); ++k) {
        auto holder = makeHolder_(*slots[k]);
        if (!holder) {
            throw rt::GameError("FieldTemplete: no holder was made for _slot" + std::to_string(k + 1) +
                                " of section " + name);
        }
        objContainers.push_back(std::move(holder));
    }
    // A second pass, so that every holder of the section exists before the first one is
    // initialised. Each learns its section before its own `_init` runs.
    for (const auto& holder : objContainers) {
        holder->setMyField(*this);
        holder->_init(main, gameScene);
        holder->effectInit();
    }
}

// The box is worked out once from the grid's present size, so the base grid must be set before
// this call. The far corner is inclusive, hence the minus 1: origin 28 with 28 columns covers
// cells 28 to 55, and 56 lies outside.
void FieldTemplete::setMyFieldSheet(FieldSheet& sheet) {
    myFieldSheet = &sheet;
    for (const auto& holder : objContainers) holder->setMyFieldSheet(sheet);
    my_globalx = sheet.fieldShiftX(*this);
    my_globaly = sheet.fieldShiftY(*this);
    global_min = {my_globalx, my_globaly};
    global_max = {my_globalx + getFieldWidth() - 1, my_globaly + getFieldHeight() - 1};
}

bool FieldTemplete::checkIncluding(int32_t global_x, int32_t global_y) const {
    return global_min.x <= global_x && global_x <= global_max.x && global_min.y <= global_y &&
           global_y <= global_max.y;
}

void FieldTemplete::setFieldData(std::shared_ptr<FieldSaveData> data) {
    _fieldData = std::move(data);
    loadData();
}

// Does nothing without data. A record whose index has no holder is skipped. The holder is given
// the shared pointer from `slots()`, not the reference passed by `walk`, so it can share ownership
// of the record.
void FieldTemplete::loadData() {
    if (!_fieldData) return;
    _fieldData->walk([this](int32_t index, SlotData&) {
        if (index < static_cast<int32_t>(objContainers.size())) {
            objContainers[static_cast<size_t>(index)]->setSlotData(_fieldData->slots()[static_cast<size_t>(index)]);
        }
    });
}

// Takes the point in the parent's space and subtracts the section's position. A hit is also stored
// in `cell_x` and `cell_y`; a miss leaves both at their earlier values.
std::optional<CellPoint> FieldTemplete::getCellPoint(double px, double py) {
    const double local_x = px - x;
    const double local_y = py - y;
    // Written so that a coordinate that is not a number lies off the section.
    if (!(local_x >= 0 && local_x <= width() && local_y >= 0 && local_y <= height())) return std::nullopt;
    cell_x = field_geometry::cellOf(local_x);
    cell_y = field_geometry::cellOf(local_y);
    return CellPoint{cell_x, cell_y};
}

void FieldTemplete::onClick() { throw rt::GameError("Abstract Method! please override"); }

// Needs a parent and a mediator, and returns quietly without them. Sections must share a row or
// column within the slack, and the nearer one's far edge may fall short of the other by less than
// 5 points. With this section at x 840 and another at x 0 and 840 wide, 0 < 840 < 845 makes the
// other the left neighbour. If several fit one side, the last registered wins.
void FieldTemplete::searchConnect() {
    if (!parent() || !_myMediator) return;
    const double w = width();
    const double h = height();
    for (FieldTemplete* o : _myMediator->getContains()) {
        if (o == this) continue;
        const double ow = o->width();
        const double oh = o->height();
        // The differences are cut to whole points first, which for a bound of 10 changes nothing.
        if (std::abs(y - o->y) < kAlignSlack) {
            if (o->x < x && x < o->x + ow + kGapSlack) {
                leftField = o;
                continue;
            }
            if (x < o->x && o->x < x + w + kGapSlack) {
                rightField = o;
                continue;
            }
        }
        if (std::abs(x - o->x) < kAlignSlack) {
            if (o->y < y && y < o->y + oh + kGapSlack) {
                topField = o;
            } else if (y < o->y && o->y < y + h + kGapSlack) {
                bottomField = o;
            }
        }
    }
}

void FieldTemplete::setMeetLocalPosition() { throw rt::GameError("this function is abstruct please override"); }

// The result is frozen at the first call, so the walk grid must have been handed over before it;
// otherwise the origin would still be 0. With origin 28 and local x 5, the kept global x is 33.
CellPoint FieldTemplete::getMeeting_pos() {
    if (!meet_p) {
        setMeetLocalPosition();
        meet_p = CellPoint{my_globalx + meet_local_x, my_globaly + meet_local_y};
    }
    return *meet_p;
}

bool FieldTemplete::call_glossyMCs(int32_t, int32_t) {
    bool shown = false;
    for (const auto& holder : objContainers) {
        if (holder->isBlank() && holder->isUnlocked()) {
            holder->call_glossy();
            holder->view_rope();
            shown = true;
        }
    }
    return shown;
}

// Goes over all holders without testing their state, because a plot highlighted earlier may have
// been filled since and would no longer pass the blank test.
void FieldTemplete::stop_glossyMCs() {
    for (const auto& holder : objContainers) {
        holder->stop_glossy();
        holder->vanish_rope();
    }
}

void FieldTemplete::setMyLv(int32_t) { throw rt::GameError("abstruct unique Field Only"); }

// The work hooks do nothing by default, so a caller can use them on a section without work
// effects.
void FieldTemplete::toAction(int32_t, int32_t) {}

void FieldTemplete::toActionStop(int32_t, int32_t) {}

void FieldTemplete::effectStop() {}

}  // namespace zelko
