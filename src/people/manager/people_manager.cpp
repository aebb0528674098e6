#include "people/manager/people_manager.h"

#include <algorithm>

#include "field/grid/field_geometry.h"
#include "field/grid/field_sheet.h"
#include "people/manager/people_field.h"
#include "people/pathfinding/walk_map.h"
#include "people/services/human.h"
#include "people/services/prisoner.h"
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

template <class Fn>
void forPrisoners(const std::vector<Human*>& people, Fn&& fn) {
    for (Human* p : std::vector<Human*>(people)) {
        if (auto* prisoner = dynamic_cast<Prisoner*>(p)) fn(*prisoner);
    }
}

}  // namespace

PeopleManager::PeopleManager(int32_t cell_size, FieldSheet& myFieldSheet, TimeKeeper& keeper, PeopleField& container)
    : cell_size(cell_size), myFieldSheet(myFieldSheet), keeper(keeper), container_(container) {
    mouseEnabled = false;
    mouseChildren = false;
    frame_ = keeper.listen(MyGameEvent::FRAME, [this](rt::Event&) { my_loop(); });
    myFieldSheet.addObserver(*this);
}

PeopleManager::~PeopleManager() { myFieldSheet.deleteObserver(*this); }

void PeopleManager::registerHuman(Human& person) {
    if (names_.count(person.getName())) return;
    names_[person.getName()] = &person;
    person.setMyMediator(this);
    myFieldSheet.addObserver(person);
    person.setMapNode();
}

void PeopleManager::deleteRegister(Human& person) {
    auto it = names_.find(person.getName());
    if (it != names_.end() && it->second == &person) names_.erase(it);
    person.setMyMediator(nullptr);
    myFieldSheet.deleteObserver(person);
}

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
}

void PeopleManager::my_loop() {
    if (keeper.isNight()) return;
    const double now = rt::Runtime::current().clock().nowMs();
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
            m.removedInPass_.clear();
        }
    } end{*this};
    stepping_ = true;
    stepPass();
}

void PeopleManager::stepPass() {
    auto& list = people();
    if (reIdx >= list.size()) reIdx = 0;
    int32_t stepped = 0;
    // The list may shrink during a step; the size is read afresh on every turn.
    for (std::size_t i = reIdx; i < list.size(); ++i) {
        if (loopBreakFlg) {
            loopBreakFlg = false;
            reIdx = 0;
            return;
        }
        list[i]->move_next_loop();
        ++stepped;
        if (stepped == STEP_LIMIT) reIdx = i + 1;
        if (i + 1 == list.size()) {
            reIdx = 0;
            return;
        }
        if (stepped == STEP_LIMIT) return;
    }
}

CellPoint PeopleManager::getMyPosition(const rt::DisplayObject& tg) const {
    return {field_geometry::cellOf(tg.x), field_geometry::cellOf(tg.y)};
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

void PeopleManager::_start() { showAll(true); }

void PeopleManager::toFreeze() {
    for (Human* p : std::vector<Human*>(people())) p->toFreeze();
    for (Human* c : std::vector<Human*>(cocks_)) c->toFreeze();
}

void PeopleManager::toInvisible() { showAll(false); }

void PeopleManager::toVisible() { showAll(true); }

void PeopleManager::dayEnd() {
    while (!people().empty()) _delete(*people().back());
}

void PeopleManager::_delete(Human& person) {
    person._remove();
    deleteRegister(person);
    std::erase(people(), &person);
    loopBreakFlg = true;
    // Last: the display may hold the only reference.
    rt::Container* layer = person.parent();
    if (!layer) return;
    auto body = layer->removeChild(&person);
    if (stepping_) removedInPass_.push_back(std::move(body));
}

void PeopleManager::toBoudou() {
    for (Human* p : std::vector<Human*>(people())) p->toBoudou();
    forPrisoners(people(), [](Prisoner& p) { p.toAngry(); });
}

void PeopleManager::toBoudouEnd() {
    for (Human* p : std::vector<Human*>(people())) p->toBoudouEnd();
    forPrisoners(people(), [](Prisoner& p) { p.toFine(); });
}

void PeopleManager::quickModeUpdate(bool quickStatus) {
    for (Human* p : std::vector<Human*>(people())) p->notifyQuickMode(quickStatus);
}

}  // namespace zelko
