/*
 * Drives one prisoner step by step: move_next_loop lets the path finder advance the walk, then
 * picks the riot wander, the line behind the guard or the base class's free movement. A walk ends
 * in moveFinish, which either reports an escape or leaves the arrival to the base class. Seat and
 * meal times count from finish_ts, the time of arrival. Orders from the guard and schedule changes
 * cancel the current route, so that a later step can plan afresh.
 */
#include "people/prisoner/inmate.h"

#include <algorithm>

#include "app/assets/bit_map_masta.h"
#include "app/util/my_util.h"
#include "field/grid/field_geometry.h"
#include "field/template/field_templete.h"
#include "people/services/human_mediator.h"
#include "people/services/kyushoku_mc.h"
#include "people/services/police.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {

// Half of the red tint (242, 0, 0) over half of the picture.
rt::ColorTransform riotTint() {
    // A channel value of 200 becomes 200 * 0.5 + 121 = 221 in red and 100 in green and blue; 121
    // is half of 242.
    rt::ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0.5;
    t.redOffset = 121;
    return t;
}

// The step is 5 whatever the distance: from 20 toward 40 gives 5, and so does from 20 toward 21.
int32_t toward(int32_t from, int32_t to) {
    if (to > from) return 5;
    if (to < from) return -5;
    return 0;
}

}  // namespace

Inmate::Inmate(FieldSheet& myFieldSheet, int32_t cell_size, std::string myname)
    : CharacterBase<Prisoner>(myFieldSheet, cell_size, std::move(myname)),
      art_(*this, "Prisoner"),
      angry_tr(riotTint()) {}

void Inmate::setSkin(int32_t skinNo) {
    mySkinNo = skinNo;
    art_.setPicture(BitMapMasta::getInstance().getPrisonerImg(skinNo));
}

void Inmate::notify_dayStart() {
    // Runs ahead of the mediator test, so that without a mediator the guard is cleared instead of
    // keeping its old value.
    getMyPolice();
    if (!_myMediator) return;
    if (!_myMediator->putInPrison(*this)) _myMediator->randomPut(*this);
}

void Inmate::getMyPolice() { myPolice_ = _myMediator ? _myMediator->getMyPolice(*this) : nullptr; }

void Inmate::updateMyByPolice(int32_t order, int32_t myIndex) {
    order_stats = order;
    indexByMyGroup = myIndex;
    // The route belongs to the old order; cancelling it lets move_next_loop act on the new one.
    if (myAStar) myAStar->moveCancel();
}

FieldTemplete* Inmate::sectionHere() const {
    if (!_myMediator) return nullptr;
    const CellPoint at = getMyPosition();
    return _myMediator->globalToField(at.x, at.y);
}

void Inmate::stopSeat() {
    const CellPoint at = getMyPosition();
    if (FieldTemplete* section = sectionHere()) section->toActionStop(at.x, at.y);
}

void Inmate::onHalfHour() {
    // When the lookup reports nothing, the walk, the seat work and the tray stay as they are.
    if (!lookUpSchedule()) return;
    if (myAStar) myAStar->moveCancel();
    // A tray to be taken or handed back at the end of the dropped walk is not wanted any more.
    finFunc = nullptr;
    if (mystatus == isSit) {
        stopSeat();
        mystatus = isNormal;
    }
    if (haveKyushoku()) {
        remove_myFood();
        trush_food();
    }
}

void Inmate::move_next_loop() {
    // The finder is made or renewed before the step uses it; if there is still none, the step is
    // skipped.
    if (!myAStar || mapUpdateFlg) setMapNode();
    if (!myAStar) return;
    fallbacks_ = 0;
    myAStar->AStar_loop();
    // An escape or a death at the arrival may have torn the prisoner down.
    if (deleteFlg) return;
    // Without a guard no order would come, so the prisoner frees itself. With a guard but still
    // the initial order 0, neither branch at the end runs and it waits to be told.
    if (!myPolice_) order_stats = Police::FREE;
    if (isBoudou) {
        boudou_loop();
        return;
    }
    if (order_stats == Police::FOLLOW) follow_police_loop();
    else if (order_stats == Police::FREE) CharacterBase<Prisoner>::move_next_loop();
}

Human* Inmate::frontCharacter() const {
    // Index 0 asks for -1, which stands for the guard; index 2 asks for 1, the prisoner just
    // ahead.
    return myPolice_ ? myPolice_->getMyFrontCharactor(indexByMyGroup - 1) : nullptr;
}

void Inmate::follow_police_loop() {
    Human* front = frontCharacter();
    if (!front) {
        order_stats = Police::FREE;
        return;
    }
    const CellPoint target = front->getMyMemento();
    // A memento equal to the front one's own cell offers no cell behind it, and walking there
    // would put both on one cell.
    if (target == front->getMyPosition()) return;
    if (isMoving()) return;
    goTo(target.x, target.y);
}

void Inmate::searchFalse() {
    // Three fallback walks are tried and the fourth call gives up, which ends a chain of failing
    // searches; move_next_loop sets the count back to 0.
    if (deleteFlg || ++fallbacks_ > FALLBACK_LIMIT) return;
    const CellPoint at = getMyPosition();
    Human* front = frontCharacter();
    const CellPoint ref = front ? front->getMyMemento() : at;
    // At (20, 20) with a reference cell of (40, 20) the centre is (25, 20), so the goal is drawn
    // around there. With nobody ahead the centre is the prisoner's own cell.
    const CellPoint centre{at.x + toward(at.x, ref.x), at.y + toward(at.y, ref.y)};
    const int32_t cx = std::clamp(centre.x + MyUtil::xGetRandom(-5, 5), 2, 80);
    const int32_t cy = std::clamp(centre.y + MyUtil::xGetRandom(-5, 5), 2, 66);
    goTo(cx, cy);
}

void Inmate::basic_loop() {
    if (isMoving() || !nowArea || !myAStar) return;
    const CellPoint top = nowArea->getArea();
    const int32_t cx = top.x + MyUtil::xGetRandom(1, nowArea->getWidth() - 1);
    const int32_t cy = top.y + MyUtil::xGetRandom(1, nowArea->getHeight() - 1);
    // A blocked draw starts no walk; a later step draws again.
    if (myAStar->canWalk(cx, cy)) goTo(cx, cy);
}

bool Inmate::onSeat() const {
    const CellPoint at = getMyPosition();
    return myAStar && myAStar->canSit(at.x, at.y);
}

double Inmate::sinceArrival() const { return rt::Runtime::current().clock().nowMs() - finish_ts; }

void Inmate::rest_loop() {
    if (onSeat() && sinceArrival() < SEAT_MS) return;
    basic_loop();
}

void Inmate::work_loop() {
    if (onSeat()) {
        const CellPoint at = getMyPosition();
        FieldTemplete* section = sectionHere();
        // The status keeps toAction from being repeated on each step of the wait.
        if (mystatus != isSit) {
            mystatus = isSit;
            if (section) section->toAction(at.x, at.y);
        }
        if (sinceArrival() < SEAT_MS) return;
        if (section) section->toActionStop(at.x, at.y);
    }
    mystatus = isNormal;
    basic_loop();
}

void Inmate::goToWith(CellPoint cell, std::function<void()> action) {
    finFunc = std::move(action);
    // A walk that does not start must not leave its action behind, or a later, unrelated arrival
    // could run it.
    if (!goTo(cell.x, cell.y)) finFunc = nullptr;
}

void Inmate::lunch_loop() {
    if (!myAStar || !_myMediator || myAStar->haveList()) return;
    // ateFlg keeps a prisoner that has handed its tray back from fetching a second one.
    if (!haveKyushoku() && !ateFlg) {
        const CellPoint counter = _myMediator->getUketoriPt();
        // Already at the counter: no walk, so the tray is taken here and now.
        if (getMyPosition() == counter) {
            finFunc = nullptr;
            getKyushoku();
        } else goToWith(counter, [this] { getKyushoku(); });
        return;
    }
    if (ateFlg && haveKyushoku()) goToWith(_myMediator->getHenkyakuPt(), [this] { trush_food(); });
    if (onSeat()) {
        put_myFood();
        const double since = sinceArrival();
        // At 3.5 s the meal is eaten but the prisoner stays seated; from 5 s on ateFlg is set, and
        // a later step starts the walk to the return counter.
        if (since > MEAL_MS) ate_food();
        if (since < SEAT_MS) return;
        ateFlg = true;
        remove_myFood();
        return;
    }
    basic_loop();
}

void Inmate::toBoudou() {
    CharacterBase<Prisoner>::toBoudou();
    if (myAStar) myAStar->boudouFlg = true;
}

void Inmate::toBoudouEnd() {
    CharacterBase<Prisoner>::toBoudouEnd();
    if (myAStar) myAStar->boudouFlg = false;
}

void Inmate::boudou_loop() {
    // A route whose last glide has just ended is still to be finished: it may be the escape.
    if (deleteFlg || !myAStar || isMoving() || myAStar->haveList()) return;
    // toBoudou can set this only on a finder that exists at that moment; one made later gets it
    // here, before canWalk is asked.
    myAStar->boudouFlg = true;
    const CellPoint at = getMyPosition();
    // From column 2 a draw of -3 gives -1, which is clamped to 1.
    const int32_t cx = std::clamp(at.x + MyUtil::xGetRandom(-3, 3), 1, field_geometry::FIELD_COLUMNS - 1);
    const int32_t cy = std::clamp(at.y + MyUtil::xGetRandom(-3, 3), 1, field_geometry::FIELD_ROWS - 1);
    if (!myAStar->canWalk(cx, cy)) return;
    const bool wall = myAStar->canCrushWall(cx, cy);
    // Marked only for a walk that really heads for the wall, never for a fallback walk.
    escapeFlg = false;
    if (myAStar->gotoRoute(cx, cy)) escapeFlg = wall;
}

void Inmate::moveFinish() {
    // Only a walk that ends on the wall breaks out; a cut-short one just drops the mark.
    const CellPoint at = getMyPosition();
    const bool out = escapeFlg && myAStar && myAStar->canCrushWall(at.x, at.y);
    // Cleared on both paths, so the mark cannot carry over to the next walk.
    escapeFlg = false;
    if (!out) {
        CharacterBase<Prisoner>::moveFinish();
        return;
    }
    // The base arrival is skipped on an escape, so the time is set here and the pending action
    // dropped without running. _Escape comes last because it may tear the prisoner down.
    finish_ts = rt::Runtime::current().clock().nowMs();
    finFunc = nullptr;
    if (_myMediator) _myMediator->_Escape(*this);
}

void Inmate::toAngry() { colorTransform = angry_tr; }

// def_tr keeps its default values, so assigning it takes the red tint off.
void Inmate::toFine() { colorTransform = def_tr; }

// The same object is used again, so an escape mark left from before would otherwise be tested at
// its next arrival.
void Inmate::resurrection(CellPoint respawn, int32_t skinNo) {
    setSkin(skinNo);
    warp(respawn.x, respawn.y);
    myHP = 3;
    escapeFlg = false;
}

// The guard is not owned here and finFunc may hold a lambda on this prisoner, so neither is kept
// once it is off the field.
void Inmate::_remove() {
    CharacterBase<Prisoner>::_remove();
    art_.removePicture();
    myPolice_ = nullptr;
    finFunc = nullptr;
}

}  // namespace zelko
