/*
 * Runs a guard's day, walking it from section to section while its prisoners are told to follow or
 * are let go. The day start sets up group, line and schedule; onHalfHour plans the first leg after
 * a schedule change, and move_next_loop walks it and lets default_next_loop plan the next. The
 * steering state is nextMokutekichi: while it is set the order is FOLLOW, and once intoMokutekichi
 * clears it the next step gives FREE.
 */
#include "people/guard/guard.h"

#include <algorithm>

#include "app/assets/bit_map_masta.h"
#include "field/template/field_templete.h"
#include "people/services/human_mediator.h"
#include "people/services/prisoner.h"

namespace zelko {

Guard::Guard(FieldSheet& myFieldSheet, int32_t cell_size, std::string myname)
    : CharacterBase<Police>(myFieldSheet, cell_size, std::move(myname)), art_(*this, "Police") {}

void Guard::setSkin(int32_t skinNo) {
    mySkinNo = skinNo;
    art_.setPicture(BitMapMasta::getInstance().getKanshuImg(skinNo));
}

void Guard::notify_dayStart() {
    // Emptied first, because both early returns below must leave the guard without the previous
    // line.
    myControllers.clear();
    controllGroupNo = _myMediator ? _myMediator->provideControllGroup(*this) : 0;
    if (controllGroupNo == 0) return;
    if (!_myMediator->putFrontPrison(*this)) {
        // No jail: a random cell, no line, no schedule, no order.
        _myMediator->randomPut(*this);
        return;
    }
    myControllers = _myMediator->provideControllPrisoners(*this);
    copySchedule();
    // Set before the notice, which passes nowOrder on to each prisoner.
    nowOrder = FOLLOW;
    notifyMyPrisoners();
}

void Guard::copySchedule() {
    // The first prisoner's schedule stands for the whole line.
    mySchedule = myControllers.empty() ? nullptr : myControllers.front()->provideMySchedule();
    if (!mySchedule) {
        EAT_TIME = WORKING_TIME = FREE_TIME = BATH_TIME = GOHOME_TIME = std::nullopt;
        return;
    }
    loadSchedule();
}

void Guard::notifyMyPrisoners() {
    for (size_t i = 0; i < myControllers.size(); ++i)
        myControllers[i]->updateMyByPolice(nowOrder, static_cast<int32_t>(i));
}

void Guard::reloadMyControllers() {
    myControllers = _myMediator ? _myMediator->reloadProvideControllerList(*this) : std::vector<Prisoner*>{};
}

Human* Guard::getMyFrontCharactor(int32_t frontIndex) {
    if (frontIndex >= static_cast<int32_t>(myControllers.size())) return nullptr;
    // The place ahead of line index 0 is -1, which is the guard itself.
    if (frontIndex < 0) return this;
    return myControllers[static_cast<size_t>(frontIndex)];
}

FieldTemplete* Guard::ownSection() const {
    if (!_myMediator) return nullptr;
    const CellPoint at = getMyPosition();
    return _myMediator->globalToField(at.x, at.y);
}

bool Guard::isMokutekichiField() const {
    if (!nextMokutekichi || !_myMediator) return false;
    const CellPoint goal = nextMokutekichi->getArea();
    FieldTemplete* own = ownSection();
    return own && _myMediator->globalToField(goal.x, goal.y) == own;
}

AStar::Route Guard::getNextFieldCache() const {
    if (!nextMokutekichi || !_myMediator) return {};
    const CellPoint goal = nextMokutekichi->getArea();
    FieldTemplete* own = ownSection();
    FieldTemplete* target = _myMediator->globalToField(goal.x, goal.y);
    if (!own || !target || own == target) return {};
    return _myMediator->getRouteCache(*own, *target);
}

void Guard::onHalfHour() {
    if (!lookUpSchedule()) return;
    if (myAStar) myAStar->moveCancel();
    setMapNode();
    FieldTemplete* own = ownSection();
    if (!myAStar || !own) return;
    const CellPoint at = getMyPosition();
    const CellPoint meet = own->getMeeting_pos();
    // Here the meeting cell comes first even when the destination lies in this section;
    // default_next_loop tests for the destination's section before it looks at the meeting cell.
    if (at != meet) myAStar->getRoute(meet.x, meet.y);
    else if (isMokutekichiField()) intoMokutekichi();
    else myAStar->setCacheData(getNextFieldCache());
    // The line may start before the guard's first step.
    if (myAStar->haveList()) {
        const Node& first = myAStar->routeList().front();
        GetNewMemento(first.x, first.y);
    }
}

void Guard::giveOrder(int32_t order) {
    nowOrder = order;
    notifyMyPrisoners();
}

void Guard::move_next_loop() {
    if (!myAStar) setMapNode();
    if (!myAStar) return;
    myAStar->AStar_loop();
    // Tested after the walking step, so a route already held is still walked in a riot, while
    // orders and new legs wait.
    if (deleteFlg || isBoudou) return;
    // Sent only on a change, so the line is not notified on every step. FREE can go out while the
    // guard is still walking to its own spot in the area.
    if (!nextMokutekichi && nowOrder != FREE) giveOrder(FREE);
    if (nextMokutekichi && nowOrder != FOLLOW) giveOrder(FOLLOW);
    // A guard without prisoners plans no leg here.
    if (myControllers.empty()) return;
    if (std::any_of(myControllers.begin(), myControllers.end(), [](const Prisoner* p) { return p->isMoving(); }))
        return;
    default_next_loop();
}

void Guard::default_next_loop() {
    if (endHour != 0 && nowHour >= endHour && nowMinute >= endMinute) return;
    if (!myAStar || mapUpdateFlg) setMapNode();
    if (!myAStar || !_myMediator) return;
    // A walked route is held until the next step ends it.
    if (isMoving() || myAStar->haveList()) return;
    if (!nextMokutekichi) {
        toOriginalMove();
        return;
    }
    if (isMokutekichiField()) {
        intoMokutekichi();
        return;
    }
    FieldTemplete* own = ownSection();
    if (!own) return;
    const CellPoint at = getMyPosition();
    const CellPoint meet = own->getMeeting_pos();
    // Cached hops run from meeting cell to meeting cell, so the guard must stand on its section's
    // own before it can use one.
    if (at != meet) {
        myAStar->gotoRoute(meet.x, meet.y);
        return;
    }
    myAStar->setCacheData(getNextFieldCache());
    myAStar->move();
}

void Guard::intoMokutekichi() {
    if (auto spot = pickAreaCell(*nextMokutekichi)) myAStar->getRoute(spot->x, spot->y);
    // Moved only after the spot was picked from it; without a spot the area still becomes the
    // current one. The reset is needed because a moved-from value, such as an optional, may still
    // count as set.
    nowArea = std::move(nextMokutekichi);
    nextMokutekichi.reset();
}

void Guard::_remove() {
    CharacterBase<Police>::_remove();
    myControllers.clear();
}

}  // namespace zelko
