/*
 * Takes a character through its day. `lookUpSchedule` compares the clock with the group's times
 * and stores a destination in `nextMokutekichi`; repeated calls of `move_next_loop` walk there by
 * way of meeting cells and then hand it over to `nowArea`, whose name selects the behaviour in
 * `toOriginalMove`. Both need the manager, so until `setMyMediator` has run no destination is set
 * and no step is taken. `_remove` ends this, and `deleteFlg` then keeps a new finder from being
 * made.
 */
#include "people/character/character_base.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <type_traits>

#include "app/util/my_util.h"
#include "field/grid/field_geometry.h"
#include "field/grid/field_sheet.h"
#include "field/template/field_templete.h"
#include "people/services/human_mediator.h"
#include "people/services/kyushoku_mc.h"
#include "people/services/police.h"
#include "people/services/prisoner.h"
#include "platform/runtime/runtime.h"
#include "scene/clock/my_game_event.h"
#include "scene/clock/time_keeper.h"
#include "scene/clock/time_schedule.h"

namespace zelko {

namespace {

// The sign that leads from `to` back to `from`: going from column 4 to 5 gives -1, from 5 to 4
// gives 1.
int32_t stepBack(int32_t from, int32_t to) {
    if (from < to) return -1;
    if (from > to) return 1;
    return 0;
}

// A time that is not set matches no half hour.
bool isAt(const std::optional<TimeObject>& t, int32_t hour, int32_t minute) {
    return t && t->getHour() == hour && t->getMinute() == minute;
}

}  // namespace

template <class Kind>
CharacterBase<Kind>::CharacterBase(FieldSheet& myFieldSheet, int32_t cell_size, std::string myname)
    : Kind(std::move(myname)), cell_size(cell_size), myFieldSheet(myFieldSheet),
      myFieldData(myFieldSheet.getFieldData()) {}

template <class Kind>
CharacterBase<Kind>::~CharacterBase() = default;

template <class Kind>
void CharacterBase<Kind>::setMyMediator(HumanMediator* mediator) {
    _myMediator = mediator;
    // The manager's cell size replaces the one given at construction, so set the manager before
    // the finder is made, which receives the size when constructed.
    if (mediator) cell_size = mediator->getCellSize();
}

template <class Kind>
void CharacterBase<Kind>::setKeeper(TimeKeeper& timeKeeper) {
    keeper = &timeKeeper;
    halfHour_ = timeKeeper.listen(MyGameEvent::HALF_HOUR, [this](rt::Event&) { onHalfHour(); });
}

template <class Kind>
void CharacterBase<Kind>::setMyGroup(int32_t group) {
    _myGroup = group;
    mySchedule = &TimeSchedule::getInstance().getSchedule(group);
    loadSchedule();
}

template <class Kind>
void CharacterBase<Kind>::loadSchedule() {
    if (!mySchedule) return;
    // The times are copied, so a later change to the schedule is noticed only after another call
    // of this method.
    EAT_TIME = mySchedule->getEatTime();
    WORKING_TIME = mySchedule->getWorkTime();
    FREE_TIME = mySchedule->getFreeTime();
    BATH_TIME = mySchedule->getBathTime();
    GOHOME_TIME = mySchedule->getGoHomeTime();
    ateFlg = false;
}

template <class Kind>
void CharacterBase<Kind>::makeFinder() {
    // Refusing after the teardown matters because a late `goTo` or `setMapNode` would otherwise
    // bring the finder back.
    if (myAStar || deleteFlg) return;
    myAStar = std::make_unique<AStar>(cell_size, this);
    myAStar->setMapNode(_myMediator ? _myMediator->getMapNode() : nullptr);
}

template <class Kind>
void CharacterBase<Kind>::setMapNode() {
    makeFinder();
    if (!myAStar) return;
    myAStar->setMapNode(_myMediator ? _myMediator->getMapNode() : nullptr);
    mapUpdateFlg = false;
}

template <class Kind>
void CharacterBase<Kind>::updateMAP() {
    // The cells are a copy, so they go stale until this is called; the flag leaves the finder's
    // own map to a later step.
    myFieldData = myFieldSheet.getFieldData();
    mapUpdateFlg = true;
}

template <class Kind>
void CharacterBase<Kind>::notifyQuickMode(bool isHighSpeed) {
    if (myAStar) myAStar->QuickMode = isHighSpeed;
}

template <class Kind>
CellPoint CharacterBase<Kind>::getMyPosition() const {
    return {field_geometry::cellUnder(this->x), field_geometry::cellUnder(this->y)};
}

template <class Kind>
void CharacterBase<Kind>::warp(int32_t rx, int32_t ry) {
    if (myAStar) {
        myAStar->warp(rx, ry);
        return;
    }
    // Without a finder there is no route to cancel, so the centre is set directly: with 30-point
    // cells, cell (2, 3) becomes (75, 105).
    this->x = rx * cell_size + cell_size / 2;
    this->y = ry * cell_size + cell_size / 2;
}

template <class Kind>
bool CharacterBase<Kind>::goTo(int32_t cell_x, int32_t cell_y) {
    makeFinder();
    return myAStar && myAStar->gotoRoute(cell_x, cell_y);
}

template <class Kind>
void CharacterBase<Kind>::move_next_loop() {
    if (endHour != 0 && nowHour >= endHour && nowMinute >= endMinute) return;
    makeFinder();
    if (!myAStar || !_myMediator) return;
    myAStar->AStar_loop();
    // An arrival action may have torn the character down.
    if (deleteFlg || !_myMediator) return;
    // The new map goes in after the step and before any planning below, so the next route is
    // searched on current cells.
    if (mapUpdateFlg) {
        myAStar->setMapNode(_myMediator->getMapNode());
        mapUpdateFlg = false;
    }
    // A walked route is held until the next step ends it; a search now would be refused.
    if (isMoving() || myAStar->haveList()) return;
    if (!nextMokutekichi) {
        toOriginalMove();
        return;
    }
    const CellPoint at = getMyPosition();
    const CellPoint goal = nextMokutekichi->getArea();
    FieldTemplete* own = _myMediator->globalToField(at.x, at.y);
    FieldTemplete* target = _myMediator->globalToField(goal.x, goal.y);
    // A cell outside the known sections skips this turn; the destination stays set and is tried
    // again on the next call.
    if (!own || !target) return;
    if (own == target) {
        // In the same section the route leads straight to a cell of the area. The area becomes the
        // current one at once, but its behaviour waits until no route is held.
        if (auto cell = pickAreaCell(*nextMokutekichi)) myAStar->gotoRoute(cell->x, cell->y);
        nowArea = std::move(nextMokutekichi);
        // A moved-from optional still counts as holding a value, so without the reset the
        // character would keep heading for an emptied destination.
        nextMokutekichi.reset();
        return;
    }
    const CellPoint meet = own->getMeeting_pos();
    // Cached routes are looked up per pair of sections, so the character first walks to its own
    // section's meeting cell and takes the cached route from there on a later call.
    if (at != meet) {
        myAStar->gotoRoute(meet.x, meet.y);
        return;
    }
    myAStar->setCacheData(_myMediator->getRouteCache(*own, *target));
    myAStar->move();
}

template <class Kind>
std::optional<CellPoint> CharacterBase<Kind>::pickAreaCell(const mokutekichiData& area) const {
    const CellPoint top = area.getArea();
    const int32_t w = area.getWidth(), h = area.getHeight();
    // The top row and left column are left out: an area at column 10 with width 5 offers columns
    // 11 to 14. A width or height below 2 leaves nothing to offer.
    if (w < 2 || h < 2) return std::nullopt;
    for (int32_t i = 0; i < AREA_DRAWS; ++i) {
        const CellPoint c{top.x + MyUtil::xGetRandom(1, w - 1), top.y + MyUtil::xGetRandom(1, h - 1)};
        if (myAStar->canWalk(c.x, c.y)) return c;
    }
    // When the draws all fail, the whole inner range is scanned, so a single walkable cell is
    // still found.
    const CellPoint at = getMyPosition();
    std::optional<CellPoint> best;
    int32_t bestDistance = INT32_MAX;
    for (int32_t dy = 1; dy <= h - 1; ++dy) {
        for (int32_t dx = 1; dx <= w - 1; ++dx) {
            const CellPoint c{top.x + dx, top.y + dy};
            const int32_t d = std::abs(c.x - at.x) + std::abs(c.y - at.y);
            // The cheap distance test comes first and spares the map lookup for cells that cannot
            // win; on a tie the cell found first stays.
            if (d < bestDistance && myAStar->canWalk(c.x, c.y)) {
                best = c;
                bestDistance = d;
            }
        }
    }
    return best;
}

template <class Kind>
void CharacterBase<Kind>::toOriginalMove() {
    // Riot mode also needs a current area: a character that has not reached one yet does nothing
    // here.
    if (isMoving() || !nowArea) return;
    if (isBoudou) {
        boudou_loop();
        return;
    }
    const std::string& name = nowArea->getName();
    if (name == "bath") bath_loop();
    else if (name == "factory") factory_loop();
    else if (name == "laundry") laundry_loop();
    else if (name == "sewing") sewing_loop();
    else if (name == "ground") ground_loop();
    else if (name == "lunch") lunch_loop();
    else if (name == "electro") electro_loop();
}

template <class Kind>
void CharacterBase<Kind>::toFreeze() {
    randomwalk = false;
    if (id) id->stop();
    if (myAStar) myAStar->moveCancel();
    // The pending action is dropped too, so an arrival after the freeze cannot trigger it.
    finFunc = nullptr;
}

template <class Kind>
void CharacterBase<Kind>::moveFinish() {
    finish_ts = rt::Runtime::current().clock().nowMs();
    // The action is moved out and the member cleared before the call, so the action may store a
    // follow-up in `finFunc` or tear the character down without destroying the function that is
    // running.
    auto action = std::move(finFunc);
    finFunc = nullptr;
    if (action) action();
}

template <class Kind>
void CharacterBase<Kind>::GetNewMemento(int32_t next_x, int32_t next_y) {
    const CellPoint at = getMyPosition();
    // Must be called before the character leaves its cell: at (4, 7) with next cell (5, 7) this
    // stores (-1, 0), one column back.
    back_cell = {stepBack(at.x, next_x), stepBack(at.y, next_y)};
}

template <class Kind>
CellPoint CharacterBase<Kind>::getMyMemento() const {
    const CellPoint at = getMyPosition();
    // At column 0 with a stored -1 the result stays 0, so a follower is never sent off the grid.
    return {std::clamp(at.x + back_cell.x, 0, field_geometry::FIELD_COLUMNS - 1),
            std::clamp(at.y + back_cell.y, 0, field_geometry::FIELD_ROWS - 1)};
}

template <class Kind>
bool CharacterBase<Kind>::lookUpSchedule() {
    if (!keeper) return false;
    nowHour = keeper->getHour();
    nowMinute = keeper->getMinute();
    // The finishing time is read while both values are still zero and then kept.
    if (endHour == 0 && endMinute == 0) {
        endHour = keeper->getFinishHour();
        endMinute = keeper->getFinishMinute();
    }
    if (!_myMediator) return false;
    bool changed = false;
    // The checks are separate, not exclusive: if two times coincide, the later check overrides the
    // destination, so going home wins over all the others.
    if (isAt(EAT_TIME, nowHour, nowMinute)) {
        setDestination(_myMediator->getLunchRoomPos());
        changed = true;
    }
    if (isAt(WORKING_TIME, nowHour, nowMinute)) {
        switch (_myMediator->getDailyWork()) {
            case 1: setDestination(_myMediator->getLaundryPos()); break;
            case 2: setDestination(_myMediator->getSewingPos()); break;
            case 3: setDestination(_myMediator->getFactoryPos()); break;
            // Any other work number clears the destination, yet the method still reports a match.
            default: setDestination(nullptr); break;
        }
        changed = true;
    }
    if (isAt(FREE_TIME, nowHour, nowMinute)) {
        bool electro = false;
        // Only prisoners can be sent to the electro area; for the other kinds the test is left out
        // at compile time.
        if constexpr (std::is_base_of_v<Prisoner, Kind>) electro = mySchedule && mySchedule->isElectro();
        setDestination(electro ? _myMediator->getElectroPos() : _myMediator->getGroundPos());
        changed = true;
    }
    if (isAt(BATH_TIME, nowHour, nowMinute)) {
        setDestination(_myMediator->getBathPos());
        changed = true;
    }
    if (isAt(GOHOME_TIME, nowHour, nowMinute)) {
        setDestination(_myMediator->getHomePos(*this));
        changed = true;
    }
    return changed;
}

template <class Kind>
void CharacterBase<Kind>::setDestination(const mokutekichiData* area) {
    if (area) nextMokutekichi = *area;
    else nextMokutekichi.reset();
}

template <class Kind>
void CharacterBase<Kind>::addDamage() {
    --myHP;
    if (myAStar) myAStar->moveCancel();
    // From 3 points the third hit reaches 0 and calls `doom`. Keep that call last, since the
    // manager takes the character away there.
    if (myHP <= 0 && _myMediator) _myMediator->doom(*this);
}

template <class Kind>
bool CharacterBase<Kind>::isTable(int32_t cell_x, int32_t cell_y) const {
    // The bounds tests are needed because `put_myFood` asks for neighbours: from row 0 it asks for
    // row -1.
    if (cell_y < 0 || cell_y >= static_cast<int32_t>(myFieldData.size())) return false;
    const auto& row = myFieldData[static_cast<size_t>(cell_y)];
    return cell_x >= 0 && cell_x < static_cast<int32_t>(row.size()) && row[static_cast<size_t>(cell_x)] == AStar::TABLE;
}

template <class Kind>
void CharacterBase<Kind>::getKyushoku() {
    if (!_myMediator) return;
    myKyushokuMC = _myMediator->call_Food();
    // The tray's `myUser` marks it as taken and must be cleared when the tray is given up.
    if (myKyushokuMC) myKyushokuMC->myUser = this;
    putFlg = false;
}

template <class Kind>
void CharacterBase<Kind>::put_myFood() {
    if (!myKyushokuMC || putFlg) return;
    const CellPoint at = getMyPosition();
    std::optional<CellPoint> table;
    if (isTable(at.x, at.y - 1)) table = CellPoint{at.x, at.y - 1};
    else if (isTable(at.x, at.y + 1)) table = CellPoint{at.x, at.y + 1};
    if (!table) return;
    putFlg = true;
    // The tray goes to the table cell's top-left corner: table (4, 6) with 30-point cells gives
    // (120, 180).
    myKyushokuMC->x = table->x * cell_size;
    myKyushokuMC->y = table->y * cell_size;
    myKyushokuMC->visible = true;
}

template <class Kind>
void CharacterBase<Kind>::remove_myFood() {
    // Hidden only; the character still holds the tray until `trush_food` or the teardown.
    if (myKyushokuMC) myKyushokuMC->visible = false;
}

template <class Kind>
void CharacterBase<Kind>::ate_food() {
    if (myKyushokuMC) myKyushokuMC->setFoodNo(0);
}

template <class Kind>
void CharacterBase<Kind>::trush_food() {
    if (!myKyushokuMC) return;
    if (_myMediator) _myMediator->trush_Food();
    // Both directions of the link are cut, so the pool sees the tray as free and the character no
    // longer touches it.
    myKyushokuMC->myUser = nullptr;
    myKyushokuMC = nullptr;
}

template <class Kind>
void CharacterBase<Kind>::_remove() {
    if (id) id->stop();
    if (myKyushokuMC) {
        myKyushokuMC->visible = false;
        if (_myMediator) _myMediator->deleteFood(*myKyushokuMC);
        // Freed for the pool: a tray left marked in use would never be handed out again.
        myKyushokuMC->myUser = nullptr;
        myKyushokuMC = nullptr;
    }
    if (myAStar) {
        // The finder is told to stop before it is set aside, because this may be running inside
        // one of its own calls.
        myAStar->_delete();
        retiredAStar_ = std::move(myAStar);
    }
    halfHour_.remove();
    keeper = nullptr;
    finFunc = nullptr;
    deleteFlg = true;
}

// The method bodies live in this source file, so each kind in use must be instantiated here; a
// further kind would fail to link without its own line.
template class CharacterBase<Human>;
template class CharacterBase<Police>;
template class CharacterBase<Prisoner>;

}  // namespace zelko
