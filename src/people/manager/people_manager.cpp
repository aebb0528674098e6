/*
 * Steps the field's people in limited shares and answers their questions about sections, routes,
 * destinations, groups and guards. Each keeper frame runs my_loop, which starts a pass through
 * human_moveHandler; stepPass goes on at reIdx, where the last pass stopped. A lost person goes
 * through lose and ends in _delete or toResurrection. Since a person can be removed during its own
 * step, _delete and the pass share loopBreakFlg, stepping_ and removedInPass_ to keep the indices
 * and the object valid.
 */
#include "people/manager/people_manager.h"

#include <algorithm>

#include "app/util/my_util.h"
#include "field/grid/field_geometry.h"
#include "field/grid/field_sheet.h"
#include "people/groups/free_cells.h"
#include "people/manager/people_field.h"
#include "people/pathfinding/walk_map.h"
#include "people/services/human.h"
#include "people/services/human_container.h"
#include "people/services/police.h"
#include "people/services/prisoner.h"
#include "platform/base/game_error.h"
#include "platform/display/container.h"
#include "platform/runtime/runtime.h"
#include "scene/clock/my_game_event.h"
#include "scene/clock/time_keeper.h"

namespace zelko {

namespace {

// Rows top to bottom, the leftmost cell of the code in each; a lower row's find wins.
CellPoint findLowestLeftmost(const WalkMap& map, int32_t code) {
    CellPoint found;
    for (const auto& row : map) {
        auto it = std::find_if(row.begin(), row.end(), [code](const Node& n) { return n.state == code; });
        if (it != row.end()) found = {it->x, it->y};
    }
    return found;
}

// Walks a copy of the list, so fn may change the list itself without upsetting the loop. People
// who are not prisoners are passed over.
template <class Fn>
void forPrisoners(const std::vector<Human*>& people, Fn&& fn) {
    for (Human* p : std::vector<Human*>(people)) {
        if (auto* prisoner = dynamic_cast<Prisoner*>(p)) fn(*prisoner);
    }
}

}  // namespace

PeopleManager::PeopleManager(int32_t cell_size, FieldSheet& myFieldSheet, TimeKeeper& keeper, PeopleField& container)
    : cell_size(cell_size), myFieldSheet(myFieldSheet), keeper(keeper), container_(container),
      routeCache_(
          cell_size, [this] { return container_.getFieldArray(); }, [this] { container_.RouteCacheComplete(); }) {
    mouseEnabled = false;
    mouseChildren = false;
    frame_ = keeper.listen(MyGameEvent::FRAME, [this](rt::Event&) { my_loop(); });
    myFieldSheet.addObserver(*this);
}

// Undoes the constructor's addObserver, so the field sheet must outlive this manager.
PeopleManager::~PeopleManager() { myFieldSheet.deleteObserver(*this); }

void PeopleManager::registerHuman(Human& person) {
    // A second person under a name already held is turned away silently, before it gets a
    // mediator, an observer entry or a group.
    if (names_.count(person.getName())) return;
    names_[person.getName()] = &person;
    person.setMyMediator(this);
    myFieldSheet.addObserver(person);
    if (auto* prisoner = dynamic_cast<Prisoner*>(&person)) prisoner->setMyGroup(groups_.join(*prisoner));
    person.setMapNode();
}

void PeopleManager::deleteRegister(Human& person) {
    auto it = names_.find(person.getName());
    // The entry goes only if it is this very person's: someone turned away by registerHuman may
    // share the name with the one who holds it.
    if (it != names_.end() && it->second == &person) names_.erase(it);
    if (auto* prisoner = dynamic_cast<Prisoner*>(&person)) groups_.leave(*prisoner);
    person.setMyMediator(nullptr);
    myFieldSheet.deleteObserver(person);
}

// These are kept apart from names_, so findByName does not give them, and my_loop steps them
// outside the share that stepPass deals out.
void PeopleManager::regCock(Human& cock) {
    if (std::find(cocks_.begin(), cocks_.end(), &cock) != cocks_.end()) return;
    cock.setMyMediator(this);
    cocks_.push_back(&cock);
    myFieldSheet.addObserver(cock);
    cock.setMapNode();
}

Human* PeopleManager::findByName(const std::string& name) const {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second;
}

void PeopleManager::updateMAP() {
    mapNode_ = buildWalkMap(myFieldSheet.getFieldData());
    uketoriPt_ = findLowestLeftmost(*mapNode_, AStar::GET_FOOD);
    henkyakuPt_ = findLowestLeftmost(*mapNode_, AStar::TRUSH_FOOD);
    // Only a mark: my_loop restarts the route cache, so several rebuilds between two frames cause
    // one start.
    mapRebuilt_ = true;
}

void PeopleManager::my_loop() {
    // Comes before the night and pause tests, so neither holds back the start on a new map.
    if (mapRebuilt_) {
        mapRebuilt_ = false;
        routeCache_.start(mapNode_);
    }
    if (keeper.isNight()) return;
    const double now = rt::Runtime::current().clock().nowMs();
    // The count is published once more than 1000 ms have passed, so it covers slightly over a
    // second. Night frames return above and are not counted.
    if (now - lastRestart_ > 1000) {
        fps_ = frameCount_;
        frameCount_ = 0;
        lastRestart_ = now;
    }
    ++frameCount_;
    human_moveHandler();
    if (pauseFlg_) return;
    for (Human* cock : std::vector<Human*>(cocks_)) cock->move_next_loop();
}

void PeopleManager::human_moveHandler() {
    if (keeper.isNight() || pauseFlg_) return;
    // Also when a step throws: the dispatch goes on, and the next pass must not defer.
    struct PassEnd {
        PeopleManager& m;
        ~PassEnd() {
            m.stepping_ = false;
            // Lets go of the bodies _delete set aside. This runs after stepPass has returned, when
            // no step of theirs is on the stack any more.
            m.removedInPass_.clear();
        }
    } end{*this};
    stepping_ = true;
    stepPass();
}

// Steps at most STEP_LIMIT people and never wraps within a pass. If the limit were 10, a list of
// 25 would be covered as 0 to 9, 10 to 19 and 20 to 24, and then from 0 again.
void PeopleManager::stepPass() {
    auto& list = people();
    if (reIdx >= list.size()) reIdx = 0;
    int32_t stepped = 0;
    // The list may shrink during a step; the size is read afresh on every turn.
    for (std::size_t i = reIdx; i < list.size(); ++i) {
        // Raised by _delete, after which the indices may have shifted, so the pass ends and the
        // next one begins at 0. A removal between passes leaves it raised too, and the next pass
        // then ends before its first step.
        if (loopBreakFlg) {
            loopBreakFlg = false;
            reIdx = 0;
            return;
        }
        list[i]->move_next_loop();
        ++stepped;
        // When the limit falls on the last person, the end test below replaces this with 0.
        if (stepped == STEP_LIMIT) reIdx = i + 1;
        if (i + 1 == list.size()) {
            reIdx = 0;
            return;
        }
        if (stepped == STEP_LIMIT) return;
    }
}

CellPoint PeopleManager::getMyPosition(const rt::DisplayObject& tg) const {
    return {field_geometry::cellUnder(tg.x), field_geometry::cellUnder(tg.y)};
}

FieldTemplete* PeopleManager::globalToField(int32_t cell_x, int32_t cell_y) const {
    return container_.globalToField(cell_x, cell_y);
}

KyushokuMC* PeopleManager::call_Food() { return container_.call_Food(); }

void PeopleManager::deleteFood(KyushokuMC& tray) { container_.removeFood(tray); }

void PeopleManager::trush_Food() { container_.put_ate_Food(); }

void PeopleManager::showAll(bool visible) {
    for (Human* p : people()) p->visible = visible;
    for (Human* c : cocks_) c->visible = visible;
}

void PeopleManager::_start() {
    showAll(true);
    // With the table empty, provideControllGroup hands out groups from 1 again.
    groupControllers.clear();
}

void PeopleManager::toFreeze() {
    for (Human* p : std::vector<Human*>(people())) p->toFreeze();
    for (Human* c : std::vector<Human*>(cocks_)) c->toFreeze();
}

void PeopleManager::toInvisible() { showAll(false); }

void PeopleManager::toVisible() { showAll(true); }

// Ends because _delete erases the person from this same list; taking the last one avoids shifting
// the others.
void PeopleManager::dayEnd() {
    while (!people().empty()) _delete(*people().back());
}

void PeopleManager::_delete(Human& person) {
    auto* prisoner = dynamic_cast<Prisoner*>(&person);
    auto* police = dynamic_cast<Police*>(&person);
    // Looked up while the prisoner still has its group. After deleteRegister its group would read
    // 0, and guardOf gives null for 0.
    Police* guard = prisoner ? getMyPolice(*prisoner) : nullptr;
    person._remove();
    deleteRegister(person);
    std::erase(people(), &person);
    loopBreakFlg = true;
    if (guard) {
        // The line is rebuilt before it is notified, because places move up: losing place 2 of 0
        // to 4 turns 3 and 4 into 2 and 3.
        guard->reloadMyControllers();
        guard->notifyMyPrisoners();
    }
    // Runs after the slot is emptied, so a lookup made by these calls finds no guard for that
    // group. All prisoners are asked, not just those of the group.
    if (police && groupControllers.drop(*police)) forPrisoners(people(), [](Prisoner& p) { p.getMyPolice(); });
    // Last: the display may hold the only reference.
    rt::Container* layer = person.parent();
    if (!layer) return;
    auto body = layer->removeChild(&person);
    // During a pass the person may be inside its own step, so the reference is kept until the pass
    // ends. Otherwise it is released on return.
    if (stepping_) removedInPass_.push_back(std::move(body));
}

void PeopleManager::toBoudou() {
    // Everyone gets toBoudou before the first prisoner gets toAngry; toBoudouEnd keeps the same
    // order.
    for (Human* p : std::vector<Human*>(people())) p->toBoudou();
    forPrisoners(people(), [](Prisoner& p) { p.toAngry(); });
}

void PeopleManager::toBoudouEnd() {
    for (Human* p : std::vector<Human*>(people())) p->toBoudouEnd();
    forPrisoners(people(), [](Prisoner& p) { p.toFine(); });
}

void PeopleManager::quickModeUpdate(bool quickStatus) {
    quickFlg_ = quickStatus;
    for (Human* p : std::vector<Human*>(people())) p->notifyQuickMode(quickStatus);
}

AStar::Route PeopleManager::getRouteCache(FieldTemplete& startField, FieldTemplete& goalField) {
    return routeCache_.getRouteCache(startField, goalField);
}

// Asked of the field until it has one (a facility not built yet has none), then kept.
const mokutekichiData* PeopleManager::keep(std::optional<mokutekichiData>& kept, FieldArea ask) {
    if (!kept) {
        try {
            kept = (container_.*ask)();
        } catch (const rt::GameError&) {
            // The slot stays empty, so the next call asks again. Exceptions of other kinds pass
            // through to the caller.
            return nullptr;
        }
    }
    // Points into the manager's own copy, which later calls give again without asking the field.
    return &*kept;
}

const mokutekichiData* PeopleManager::getLunchRoomPos() { return keep(lunchPos_, &PeopleField::GlobalLunchPos); }
const mokutekichiData* PeopleManager::getBathPos() { return keep(bathPos_, &PeopleField::GlobalBathPos); }
const mokutekichiData* PeopleManager::getFactoryPos() { return keep(factoryPos_, &PeopleField::GlobalFactoryPos); }
const mokutekichiData* PeopleManager::getGroundPos() { return keep(groundPos_, &PeopleField::GlobalGroundPos); }
const mokutekichiData* PeopleManager::getElectroPos() { return keep(electroPos_, &PeopleField::GlobalElectroPos); }
const mokutekichiData* PeopleManager::getLaundryPos() { return keep(laundryPos_, &PeopleField::GlobalLaundryPos); }
const mokutekichiData* PeopleManager::getSewingPos() { return keep(sewingPos_, &PeopleField::GlobalSewingPos); }
const mokutekichiData* PeopleManager::getHomePos(Human&) { return keep(homePos_, &PeopleField::GlobalGroundPos); }

int32_t PeopleManager::provideControllGroup(Police& police) {
    // Only numbers up to the highest in use are offered, so with no registered prisoners the
    // answer is 0.
    return groupControllers.provide(police, groups_.groupCount());
}

Police* PeopleManager::getMyPolice(const Prisoner& prisoner) const {
    return groupControllers.guardOf(groups_.groupOf(prisoner));
}

std::vector<Prisoner*> PeopleManager::provideControllPrisoners(const Police& police) const {
    // Group 0 must be ruled out here, because groupOf also gives 0 for a prisoner without an entry
    // and the reload would match the two.
    if (police.myControllGroupNo() == 0) return {};
    return reloadProvideControllerList(police);
}

std::vector<Prisoner*> PeopleManager::reloadProvideControllerList(const Police& police) const {
    std::vector<Prisoner*> line;
    const int32_t group = police.myControllGroupNo();
    // The line follows the order of people(), and that order decides each prisoner's place behind
    // the guard.
    forPrisoners(people(), [&](Prisoner& p) {
        if (groups_.groupOf(p) == group) line.push_back(&p);
    });
    return line;
}

bool PeopleManager::putInPrison(Prisoner& prisoner) { return container_.setPrisonerInPrison(prisoner); }

std::optional<CellPoint> PeopleManager::putFrontPrison(Police& police) { return container_.setFrotPrison(police); }

std::optional<CellPoint> PeopleManager::randomCell() const {
    // Draws are bounded; the free cell nearest a random one stands in after them.
    constexpr int32_t DRAWS = 1000;
    const CellPoint min{1, 1}, max{field_geometry::FIELD_COLUMNS - 1, field_geometry::FIELD_ROWS - 1};
    if (auto cell = free_cells::draw(myFieldSheet, min, max, DRAWS)) return cell;
    const CellPoint from{MyUtil::xGetRandom(min.x, max.x), MyUtil::xGetRandom(min.y, max.y)};
    return free_cells::nearest(myFieldSheet, min, max, from);
}

void PeopleManager::randomPut(Human& person) {
    const auto cell = randomCell();
    // Without a free cell or a container the person is left where it is.
    if (cell && humanContainer_) humanContainer_->setStagePoint(person, cell->x, cell->y);
}

void PeopleManager::doom(Human& person) { lose(person, false); }

void PeopleManager::_Escape(Prisoner& prisoner) { lose(prisoner, true); }

void PeopleManager::lose(Human& person, bool escaped) {
    container_.vanishPerson(person);
    auto* prisoner = dynamic_cast<Prisoner*>(&person);
    if (prisoner) {
        // Reported before any resurrection, which is given a kind of its own.
        container_.vanishedPrisoner(prisoner->getMySkinNo());
        if (escaped) container_.notifyEscaped();
        else container_.notifyDoom();
        // A kind above 0 skips _delete, so nothing here takes away the prisoner's name, group or
        // place in the list. The loss has been reported by then in either case.
        if (const int32_t kind = container_.getResurrection(); kind > 0) {
            toResurrection(*prisoner, kind);
            return;
        }
    }
    _delete(person);
}

void PeopleManager::toResurrection(Prisoner& prisoner, int32_t kind) {
    constexpr int32_t REACH = 10;
    constexpr int32_t DRAWS = 50;
    CellPoint centre;
    if (Police* guard = getMyPolice(prisoner)) {
        centre = guard->getMyPosition();
    } else {
        centre.x = MyUtil::xGetRandom(5, 50);
        centre.y = MyUtil::xGetRandom(5, 50);
    }
    // The square around the centre is cut to start at 1 and to end one short of the field's size.
    // A centre of 4, 30 gives columns 1 to 14 and rows 20 to 40 if the field reaches that far.
    const CellPoint min{std::max(1, centre.x - REACH), std::max(1, centre.y - REACH)};
    const CellPoint max{std::min(field_geometry::FIELD_COLUMNS - 1, centre.x + REACH),
                        std::min(field_geometry::FIELD_ROWS - 1, centre.y + REACH)};
    std::optional<CellPoint> cell = free_cells::draw(myFieldSheet, min, max, DRAWS);
    // When the draws near the centre fail, the whole field is tried. If that gives no cell either,
    // resurrection is not called.
    if (!cell) cell = randomCell();
    if (cell) prisoner.resurrection(*cell, kind);
}

}  // namespace zelko
