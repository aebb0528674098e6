// The destination areas, the jails and guard posts, and where new people appear.
#include <cstdint>

#include "app/util/my_util.h"
#include "field/container/field_container.h"
#include "field/container/jail_post.h"
#include "field/container/open_cell.h"
#include "field/objects/object_container.h"
#include "field/template/field_templete.h"
#include "people/services/human_container.h"
#include "people/services/police.h"
#include "people/services/prisoner.h"
#include "platform/base/game_error.h"

namespace zelko {

namespace {

// Side of the square, in cells, that checkPersonInRoom tests, counted from the slot's global cell.
constexpr int32_t kRoomSize = 5;
constexpr CellPoint kChickenCell{25, 52};
// Section numbers count from 1, as in the field's names; sectionArea subtracts 1 to reach the
// array.
constexpr int32_t kGroundSection = 7;
constexpr int32_t kElectroSection = 9;

}  // namespace

// --- Destinations ---

const mokutekichiData& FieldContainer::holderArea(std::optional<mokutekichiData>& record, const ObjectContainer* holder,
                                                  const char* name) {
    // A filled record is returned before the holder is looked at, so the facility is read only
    // once. The record is never refilled here, which keeps references handed out earlier valid.
    if (record) return *record;
    // Thrown with the record still empty, so a later request succeeds once the facility has been
    // built.
    if (!holder) throw rt::GameError(std::string("FieldContainer: no facility yet for the area ") + name);
    return record.emplace(CellPoint{holder->getGlobalX(), holder->getGlobalY()}, holder->getCostX(),
                          holder->getCostY(), name);
}

const mokutekichiData& FieldContainer::sectionArea(std::optional<mokutekichiData>& record, int32_t section,
                                                   const char* name) {
    // Unlike a holder, a section exists from the constructor on, so there is no missing case to
    // check. Section 7 is read from place 6.
    if (record) return *record;
    const FieldTemplete& s = *sections_[static_cast<size_t>(section - 1)];
    return record.emplace(s.getFieldGlobalPos(), s.getFieldWidth(), s.getFieldHeight(), name);
}

const mokutekichiData& FieldContainer::GlobalLunchPos() { return holderArea(lunch_d, handles.lunchMC.get(), "lunch"); }
const mokutekichiData& FieldContainer::GlobalBathPos() { return holderArea(bath_d, handles.bathMC.get(), "bath"); }
const mokutekichiData& FieldContainer::GlobalFactoryPos() { return holderArea(fac_d, handles.factoryMC.get(), "factory"); }
const mokutekichiData& FieldContainer::GlobalLaundryPos() { return holderArea(lan_d, handles.laundryMC.get(), "laundry"); }
const mokutekichiData& FieldContainer::GlobalSewingPos() { return holderArea(sew_d, handles.sewingMC.get(), "sewing"); }
const mokutekichiData& FieldContainer::GlobalGroundPos() { return sectionArea(gro_d, kGroundSection, "ground"); }
const mokutekichiData& FieldContainer::GlobalElectroPos() { return sectionArea(ele_d, kElectroSection, "electro"); }

// --- New people ---

void FieldContainer::addPrisoner(int32_t skinNo) {
    // No range is given, unlike for coins, which pass their own range to keep off the field's
    // edges.
    const CellPoint cell = randomOpenCell(*fieldSheet_);
    humanContainer_->addPrisoner(cell.x, cell.y, skinNo);
}

void FieldContainer::addPolice(int32_t skinNo) {
    const CellPoint cell = randomOpenCell(*fieldSheet_);
    humanContainer_->addPolice(cell.x, cell.y, skinNo);
}

void FieldContainer::removeAllPolice() { humanContainer_->removeAllPolice(); }

void FieldContainer::addChicken() { humanContainer_->addCock(kChickenCell.x, kChickenCell.y); }

// --- Jails ---

void FieldContainer::listJails() {
    // Emptied first, because the list is built anew from the slots as they stand. Section and slot
    // order decide which group gets which jail.
    jails.clear();
    for (FieldTemplete* section : fieldObj) {
        for (const auto& holder : section->getMyObjects()) {
            auto* slot = dynamic_cast<ObjectContainer*>(holder.get());
            if (slot && slot->getMyClass() == "Room") jails.push_back(slot);
        }
    }
}

// Groups beyond the last jail share the last one.
ObjectContainer* FieldContainer::jailOf(int32_t group) const {
    // Groups count from 1, so 0 and below mean no group. With 3 jails, group 2 gets jails[1],
    // while group 5 is cut to 3 and gets jails[2]. The empty check also keeps index - 1 from
    // running below zero.
    if (group < 1 || jails.empty()) return nullptr;
    const auto index = static_cast<size_t>(group) > jails.size() ? jails.size() : static_cast<size_t>(group);
    return jails[index - 1];
}

bool FieldContainer::setPrisonerInPrison(Prisoner& prisoner) {
    const ObjectContainer* jail = jailOf(prisoner.myGroup());
    // Without a jail the prisoner is not moved; the caller learns it from the result.
    if (!jail) return false;
    const int32_t gx = jail->getGlobalX(), gy = jail->getGlobalY();
    // Offsets 1 to 3 keep the prisoner off the outer ring of the 5 by 5 room. A jail at cell (10,
    // 20) gives an x from 11 to 13 and a y from 21 to 23.
    const int32_t x = MyUtil::xGetRandom(gx + 1, gx + 3);
    const int32_t y = MyUtil::xGetRandom(gy + 1, gy + 3);
    humanContainer_->setStagePoint(prisoner, x, y);
    return true;
}

std::optional<CellPoint> FieldContainer::setFrotPrison(Police& police) {
    const ObjectContainer* jail = jailOf(police.myControllGroupNo());
    if (!jail) return std::nullopt;
    // The post depends on how the jail is turned, so the rotation goes in with its corner cell.
    // The result holds two things: the cell to stand on, used here, and the direction, which goes
    // back to the caller.
    const JailPost at = jailPost({jail->getGlobalX(), jail->getGlobalY()}, jail->rotation);
    humanContainer_->setStagePoint(police, at.post.x, at.post.y);
    return at.direction;
}

bool FieldContainer::checkPersonInRoom(const ObjectContainer& slot) const {
    const int32_t gx = slot.getGlobalX(), gy = slot.getGlobalY();
    for (const Human* person : humanContainer_->havePersons()) {
        const CellPoint c = person->getMyPosition();
        // The lower bounds count and the upper ones do not: for a slot at x = 10, cells 10 to 14
        // are inside and 15 belongs to the neighbour. One match is enough, so the search ends
        // there.
        if (c.x >= gx && c.x < gx + kRoomSize && c.y >= gy && c.y < gy + kRoomSize) return true;
    }
    return false;
}

}  // namespace zelko
