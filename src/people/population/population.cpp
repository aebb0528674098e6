/*
 * Keeps the people of the field in one list of plain pointers, while the human layer holds the
 * shared references that keep them alive, so both must change together. Adding goes through list,
 * layer, position and mediator in that order, so a person has its place before it is registered;
 * removing takes it off the list first and off the layer last. The clock's minute event drives the
 * riot side: while the riot flag is up, minute_loop counts minutes and starts blood tries and
 * fires.
 */
#include "people/population/population.h"

#include <algorithm>
#include <cstdlib>

#include "app/util/my_util.h"
#include "field/grid/field_geometry.h"
#include "people/chicken/cock.h"
#include "people/guard/guard.h"
#include "people/prisoner/blood.h"
#include "people/prisoner/inmate.h"
#include "people/services/human_mediator.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "scene/clock/my_game_event.h"
#include "scene/clock/time_keeper.h"

namespace zelko {

namespace {

// The chance in percent of a blood hit for the prisoners held.
int32_t bloodChance(int32_t owned) {
    // The tests are strict and run from the top down: 31 prisoners give 20, 30 give 1, and 10 or
    // fewer give 0.
    if (owned > 100) return 100;
    if (owned > 50) return 50;
    if (owned > 30) return 20;
    if (owned > 10) return 1;
    return 0;
}

}  // namespace

Population::Population(int32_t cell_size, FieldSheet& fieldSheet, TimeKeeper& tk, OwnedCount owned,
                       CockHost& cockHost)
    : cell_size(cell_size), fieldSheet(fieldSheet), keeper(tk), owned_(std::move(owned)), cockHost_(cockHost),
      humanLayer_(std::make_shared<rt::Container>()), effectLayer_(std::make_shared<rt::Container>()) {
    minute_ = tk.listen(MyGameEvent::MINUTE, [this](rt::Event&) { minute_loop(); });
    for (auto* layer : {humanLayer_.get(), effectLayer_.get()}) layer->mouseEnabled = false;
    // The order of adding is the drawing order: effects cover people, and a cock, added to this
    // container later, covers both.
    addChild(humanLayer_);
    addChild(effectLayer_);
}

void Population::setMyMediator(HumanMediator& mediator) {
    mediator_ = &mediator;
    mediator.humanDataUpdate(personData);
}

void Population::addPrisoner(int32_t x, int32_t y, int32_t kind) {
    auto p = std::make_shared<Inmate>(fieldSheet, cell_size, "prison" + std::to_string(priItr++));
    p->setKeeper(keeper);
    p->setSkin(kind);
    add(p, false, x, y);
}

void Population::addPolice(int32_t x, int32_t y, int32_t kind) {
    auto g = std::make_shared<Guard>(fieldSheet, cell_size, "police" + std::to_string(polItr++));
    g->setKeeper(keeper);
    g->setSkin(kind);
    add(g, true, x, y);
}

void Population::add(std::shared_ptr<Human> person, bool front, int32_t x, int32_t y) {
    // A second entry would outlive removeStage, which erases only one, and leave a dangling
    // pointer in the list.
    if (std::find(personData.begin(), personData.end(), person.get()) != personData.end()) return;
    if (front) personData.insert(personData.begin(), person.get());
    else personData.push_back(person.get());
    humanLayer_->addChild(person);
    setStagePoint(*person, x, y);
    if (mediator_) mediator_->registerHuman(*person);
    notify_HumanData();
}

void Population::addCock(int32_t x, int32_t y) {
    auto cock = std::make_shared<Cock>(cockHost_, fieldSheet, cell_size, "cock" + std::to_string(cockItr++));
    cock->setKeeper(keeper);
    cocks_.push_back(cock);
    addChild(cock);
    cock->x = x * cell_size + cock->width() / 2;
    cock->y = y * cell_size + cock->height() / 2;
    // The position must be final before this call, which keeps it as the cock's home.
    cock->_saveFirstPosition();
    if (mediator_) mediator_->regCock(*cock);
}

void Population::setStagePoint(Human& person, int32_t x, int32_t y) {
    // Cell 2 with a cell size of 30 gives 2 * 30 + 15 = 75, and ceil(75 / 30) - 1 in getMyPosition
    // leads back to 2.
    person.x = x * cell_size + cell_size / 2;
    person.y = y * cell_size + cell_size / 2;
}

void Population::notify_HumanData() {
    if (mediator_) mediator_->humanDataUpdate(personData);
}

void Population::removeStage(Human& person) {
    auto it = std::find(personData.begin(), personData.end(), &person);
    if (it == personData.end()) return;
    // Off the list before _remove, so that a nested call for the same person stops at the test
    // above.
    personData.erase(it);
    person._remove();
    // The layer may hold the only reference: unregister first.
    if (mediator_) mediator_->deleteRegister(person);
    humanLayer_->removeChild(&person);
}

void Population::removeAllPolice() {
    // Each removal erases from personData and invalidates its iterators, so the search starts
    // afresh every time.
    for (;;) {
        auto it = std::find_if(personData.begin(), personData.end(),
                               [](Human* p) { return dynamic_cast<Police*>(p) != nullptr; });
        if (it == personData.end()) return;
        removeStage(**it);
    }
}

void Population::notify_day_Start() {
    // The loops run on a copy, so a change to personData during a callback cannot upset them.
    // Guards go first because a prisoner looks up its guard in its own notify_dayStart.
    const std::vector<Human*> people = personData;
    for (Human* p : people)
        if (auto* g = dynamic_cast<Guard*>(p)) g->notify_dayStart();
    for (Human* p : people)
        if (auto* i = dynamic_cast<Inmate*>(p)) i->notify_dayStart();
}

void Population::toBoudouEnd() {
    // The blood clips stay in their pool, and cnt is not reset, so the next riot resumes the
    // twenty-minute round where this one stopped.
    boudouFlg = false;
    for (auto& fire : fires_) effectLayer_->removeChild(fire.get());
    fires_.clear();
    effectPos.clear();
}

void Population::minute_loop() {
    if (!boudouFlg) return;
    // cnt runs from 0 to 19, so the tries fall on 1, 4, 7, 10, 13, 16 and 19; the last one shares
    // its minute with the fire.
    if (cnt % 3 == 1) bloodEffect();
    if (++cnt < 20) return;
    cnt = 0;
    addEffect("fire", {MyUtil::xGetRandom(1, field_geometry::FIELD_COLUMNS - 1),
                       MyUtil::xGetRandom(1, field_geometry::FIELD_ROWS - 1)});
}

void Population::bloodEffect() {
    const int32_t chance = bloodChance(owned_ ? owned_() : 0);
    if (MyUtil::xGetRandom(1, 100) > chance) return;
    if (personData.empty()) return;
    // The pool is a ring: bloodItr moves on only after a hit, and the fifth hit takes slot 0
    // again, restarting its clip.
    if (bloodItr >= BLOOD_POOL) bloodItr = 0;
    auto& blood = bloodPool_[bloodItr];
    if (!blood) {
        blood = makeBlood();
        blood->visible = false;
        effectLayer_->addChild(blood);
    }
    Human* target = personData[static_cast<size_t>(MyUtil::xGetRandom(0, static_cast<int32_t>(personData.size()) - 1))];
    auto* prisoner = dynamic_cast<Inmate*>(target);
    // The draw covers the whole list, so picking a guard uses up the try without a hit.
    if (!prisoner) return;
    // The cell is read before the damage, so the prisoner is not touched again after addDamage.
    const CellPoint at = prisoner->getMyPosition();
    prisoner->addDamage();
    blood->x = at.x * cell_size + cell_size / 2;
    blood->y = at.y * cell_size + cell_size / 2;
    blood->visible = true;
    blood->gotoAndPlay(1);
    ++bloodItr;
}

void Population::addEffect(const std::string& name, CellPoint cell) {
    // A fire at (10, 10) blocks a new one at (11, 9), but not at (12, 10).
    for (const CellPoint& c : effectPos)
        if (std::abs(c.x - cell.x) <= 1 && std::abs(c.y - cell.y) <= 1) return;
    if (fires_.size() > FIRE_LIMIT) return;
    if (name != "fire") return;
    auto fire = rt::AssetLibrary::instance().createClip("Fire");
    fire->mouseEnabled = false;
    fire->mouseChildren = false;
    fire->x = cell.x * cell_size + cell_size / 2;
    fire->y = cell.y * cell_size + cell_size / 2;
    effectLayer_->addChild(fire);
    // fires_ and effectPos grow and are cleared together; fire is moved only here, after its last
    // use.
    fires_.push_back(std::move(fire));
    effectPos.push_back(cell);
}

}  // namespace zelko
