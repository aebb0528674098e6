/*
 * Assembles the field and passes calls between the scene, the save and the people. setUp must run
 * before most other methods: it stores the host and save, lets the sections fill the shared
 * handles, joins them into the walk grid and then makes the people on top of that grid. From then
 * on the scene's hooks go down to the people manager and layer, while the characters' requests go
 * up to the host. Effect clips are made on demand and raised above the other children at each
 * showing.
 */
#include "field/container/field_container.h"

#include <utility>

#include "app/main/main.h"
#include "data/state/savedata.h"
#include "field/container/coin_mc.h"
#include "field/container/field_scene_host.h"
#include "field/container/game_scene_field_host.h"
#include "field/grid/field_geometry.h"
#include "field/grid/field_sheet.h"
#include "field/objects/field_object.h"
#include "field/objects/inputless_clip.h"
#include "field/objects/object_container.h"
#include "field/sections/prison_section.h"
#include "field/template/field_mediator.h"
#include "field/template/field_templete.h"
#include "people/manager/people_manager.h"
#include "people/prisoner/blood.h"
#include "people/services/effect_container.h"
#include "people/services/human_container.h"
#include "people/services/human_mediator.h"
#include "platform/base/game_error.h"
#include "platform/display/stage.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "scene/clock/my_game_event.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene.h"

namespace zelko {

namespace {

// Shared by uniqueClip and uniqueTarget, so an unknown key fails with the same text in both.
constexpr const char* kNotUnique = "ユニークMCのランクアップではない";
// The build smoke's last frame: it hides itself and reports its end.
constexpr int32_t kSmokeEndFrame = 28;

// A facility rank-up clip, where it stands over its facility.
struct UniqueClip {
    const char* key;
    const char* linkage;
    rt::Point offset;
};
// Two keys may share a clip, as Ground and Electro do, so the search goes by key and not by
// linkage. The offset is added to the facility's place: a Bath at (300, 450) gets its clip at (73,
// 343).
constexpr UniqueClip kUniqueClips[] = {
    {"Bath", "RankUP_Bath", {-227, -107}},         {"Ground", "RankUP_Ground", {5, -5}},
    {"Electro", "RankUP_Ground", {5, -5}},         {"Lunch", "RankUP_Shokudo", {-260, -300}},
    {"Laundry", "RankUP_Factory1", {-142, -324}},  {"Sewing", "RankUP_Factory1", {-142, -324}},
    {"Factory", "RankUP_Factory2", {-267, -297}},
};

const UniqueClip& uniqueClip(const std::string& key) {
    for (const auto& c : kUniqueClips)
        if (key == c.key) return c;
    throw rt::GameError(kNotUnique);
}

// A slot's place in the field: its own position plus its section's.
rt::Point placeInField(const ObjectContainer& slot) {
    // A slot that belongs to no section yields its own position unchanged.
    const FieldTemplete* section = slot.getMyField();
    return {slot.x + (section ? section->x : 0), slot.y + (section ? section->y : 0)};
}

}  // namespace

FieldContainer::FieldContainer(Sections sections, FieldPeopleMakers makers)
    : sections_(std::move(sections)), makers_(std::move(makers)) {
    // Only the manager has a default; without a layer maker setUp could not make the people layer,
    // so the field refuses to be built.
    if (!makers_.layer) throw rt::GameError("FieldContainer: no maker for the people layer");
    if (!makers_.manager) {
        makers_.manager = [](int32_t cell, FieldSheet& sheet, TimeKeeper& keeper, PeopleField& field) {
            return std::make_shared<PeopleManager>(cell, sheet, keeper, field);
        };
    }
    // Sections count from 1, array places from 0. Section 6 sits at place 5, which gives column 5
    // % 3 = 2 and row 5 / 3 = 1, both counted from 0.
    for (int32_t n = 1; n <= kSections; ++n) {
        auto& section = sections_[static_cast<size_t>(n - 1)];
        if (!section) throw rt::GameError("FieldContainer: section " + std::to_string(n) + " is missing");
        section->name = "_field" + std::to_string(n);
        section->x = field_geometry::SECTION_WIDTH * ((n - 1) % field_geometry::SECTIONS_ACROSS);
        section->y = field_geometry::SECTION_HEIGHT * ((n - 1) / field_geometry::SECTIONS_ACROSS);
        addChild(section);
    }
    _selector = inputlessClip("TapSelector");
    _selector->name = "_selector";
    // The cursor's animation is a named child of the clip; it is stopped and hidden so that
    // nothing shows before the first press.
    auto* in = _selector->findAs<rt::Clip>("_in");
    if (!in) throw rt::GameError("FieldContainer: the tap cursor lacks _in");
    in->stop();
    in->visible = false;
    // The cursor's animation plays once per press and rests on its last frame.
    in->addFrameScript(in->totalFrames(), [in] { in->stop(); });
    // Added after the sections and before setUp adds the people, so the cursor is drawn over the
    // ground and under the characters.
    addChild(_selector);
}

// The people go before the walk grid they watch, and the layers with them.
FieldContainer::~FieldContainer() {
    endTimer(st_food_id);
    endTimer(null_food_id);
    // The display list shares ownership of the people and belongs to a base class, which is
    // destroyed after the members. Without this call the resets below would not free them, and
    // they would outlive the walk grid.
    removeChildren();
    humanContainer_.reset();
    humanMediator_.reset();
}

// --- Set-up, save and teardown ---

void FieldContainer::_init(Main& main, GameScene& gameScene, TimeKeeper& keeper) {
    // setUp keeps only the address of the host, so the field itself must own this one.
    ownHost_ = std::make_unique<GameSceneFieldHost>(gameScene);
    setUp(*ownHost_, *main._save, keeper, &main, &gameScene);
}

// The order matters: each step uses what earlier ones made. It also appends to fieldObj and
// registers observers, so it is meant to run once for a field.
void FieldContainer::setUp(FieldSceneHost& host, SAVEDATA& save, TimeKeeper& keeper, Main* main, GameScene* gameScene) {
    host_ = &host;
    _save = &save;
    save.addObserver(*this);
    host.addDayNightObserver(*this);

    for (auto& section : sections_) {
        // fieldObj holds plain pointers in the same order as sections_, which owns the sections;
        // place n - 1 is section n in both.
        fieldObj.push_back(section.get());
        section->setMyFieldContainer(*this);
        // The prison section gets the shared handles before its _init, so they are already at hand
        // while it sets itself up.
        if (auto* prison = dynamic_cast<PrisonSection*>(section.get())) prison->setFieldHandles(handles);
        section->_init(main, gameScene);
    }

    // One inner list for each row of sections, filled from left to right: places 0 to 2 go to row
    // 0, places 3 to 5 to row 1.
    FieldSheet::SectionTable table(field_geometry::SECTIONS_DOWN);
    for (size_t i = 0; i < sections_.size(); ++i)
        table[i / field_geometry::SECTIONS_ACROSS].push_back(sections_[i]);
    fieldSheet_ = std::make_unique<FieldSheet>(table);

    fieldMediator_ = std::make_unique<FieldMediator>();
    fieldMediator_->_init(*fieldSheet_);
    for (FieldTemplete* section : fieldObj) fieldMediator_->registerField(*section);

    // The saved records must be bound before loadPreset below has the sections build from them.
    reloadFieldData();

    // Manager and layer refer to each other, so both are made first and then introduced. The
    // manager is added first and therefore lies under the layer.
    humanMediator_ = makers_.manager(cell_size, *fieldSheet_, keeper, *this);
    addChild(humanMediator_);
    humanContainer_ = makers_.layer(main, cell_size, *fieldSheet_, keeper);
    addChild(humanContainer_);
    humanContainer_->setMyMediator(*humanMediator_);
    humanMediator_->setHumanContainer(*humanContainer_);

    // The field mediator was made before the people layer existed, so it is handed the layer only
    // now.
    fieldMediator_->setMyHumanContainer(*humanContainer_);
    fieldMediator_->setFieldContainer(*this);

    effectContainer_ = std::make_shared<EffectContainer>(*this);
    addChild(effectContainer_);
    coinContainer_ = std::make_shared<rt::Container>();
    coinContainer_->name = "coins";
    // Only the layer itself stops being a mouse target; the coins inside it still get their
    // roll-overs.
    coinContainer_->mouseEnabled = false;
    addChild(coinContainer_);

    // The facilities are built with people, grid and mediators in place. addChicken needs the
    // people layer too.
    loadPreset();
    addChicken();
    listenFacilityTaps();
    press_ = listen(rt::kPress, [this](rt::Event& e) {
        if (auto* press = dynamic_cast<rt::TouchEvent*>(&e)) onMouseDown(*press);
    });
    minute_ = keeper.listen(MyGameEvent::MINUTE, [this](rt::Event&) { minute_loop(); });

    // The field keeps the order numbers for itself, while managerOrders_ passes the same notice
    // on. It uses humanMediator_ unchecked, so it must not be registered before the manager is
    // made.
    host.addOrderObserver(*this);
    host.addOrderObserver(managerOrders_);
    host.addQuickModeObserver(*this);
    host.addQuickModeObserver(*humanMediator_);
    host.addPauseObserver(*humanMediator_);
}

void FieldContainer::reloadFieldData() {
    // Without a save there is nothing to bind, so a call before setUp does nothing.
    if (!_save) return;
    const auto& records = _save->getFieldData();
    // Entry 0 of the records is skipped, as section n takes entry n. A short list binds only the
    // first sections: with 4 entries, sections 1 to 3 get theirs and the others keep what they
    // had.
    for (size_t n = 1; n <= fieldObj.size() && n < records.size(); ++n) fieldObj[n - 1]->setFieldData(records[n]);
}

void FieldContainer::loadPreset() {
    for (FieldTemplete* section : fieldObj) section->onPreset(*_save);
}

// The save and host are checked because the field may go before setUp gave it either.
void FieldContainer::_remove() {
    if (_save) _save->deleteObserver(*this);
    if (host_) host_->removeDayNightObserver(*this);
    press_.remove();
    facilityTaps_.clear();
    minute_.remove();
    for (auto& coin : coins) {
        if (!coin) continue;
        // The coin is taken off by plain pointer while its place in the pool still holds it, so it
        // stays alive for its own _remove until the reset.
        coinContainer_->removeChild(coin.get());
        coin->_remove();
        coin.reset();
    }
    endTimer(st_food_id);
    endTimer(null_food_id);
}

// --- Day hooks ---

void FieldContainer::_start() {
    humanMediator_->_start();
    humanContainer_->_start();
    put_stock_Food();
}

void FieldContainer::notify_day_Start() {
    // Setting prisoners and guards at their jails reads this list, so it must be fresh before the
    // people hear that the day starts.
    listJails();
    humanContainer_->notify_day_Start();
}

void FieldContainer::updateDayOrNight(bool night) {
    if (!night) return;
    humanMediator_->dayEnd();
    // The coins are hidden, not destroyed; minute_loop brings the same ones out again. Places with
    // no coin yet are skipped.
    for (auto& coin : coins)
        if (coin) coin->toNonActive();
}

void FieldContainer::dayEnd() { humanMediator_->toFreeze(); }

void FieldContainer::onAfterCloseResult() { humanMediator_->toInvisible(); }

void FieldContainer::orderUpdate(GameScene& scene) {
    dailyWork_ = scene.getWorkOrder();
    dailyFood_ = scene.getFoodOrder();
}

void FieldContainer::ManagerOrders::orderUpdate(GameScene& scene) { field.humanMediator_->orderUpdate(scene); }

// --- Riots ---

void FieldContainer::toBoudou() {
    humanMediator_->toBoudou();
    humanContainer_->toBoudou();
}

void FieldContainer::toBoudouEnd() {
    humanMediator_->toBoudouEnd();
    humanContainer_->toBoudouEnd();
}

void FieldContainer::searchNotBlankContainers() {
    // Cleared first, so a repeated call does not list a slot twice. The entries are plain pointers
    // to slots the sections own, and holders of another type fail the cast and are left out.
    anyContainers.clear();
    for (FieldTemplete* section : fieldObj) {
        for (const auto& holder : section->getMyObjects()) {
            auto* slot = dynamic_cast<ObjectContainer*>(holder.get());
            if (slot && slot->getMyClass() != "Blank") anyContainers.push_back(slot);
        }
    }
}

// --- Build and rank-up effects ---

void FieldContainer::raise(rt::DisplayObject& clip) { setChildIndex(&clip, numChildren() - 1); }

void FieldContainer::call_CreatedSmork() {
    const ObjectContainer* slot = host_->getTargetObject();
    // Checked before anything is made or marked busy, so a failure leaves the field as it was.
    if (!slot) throw rt::GameError("FieldContainer: the build smoke has no selected slot");
    if (!createEffect) {
        createEffect = inputlessClip("Created");
        // The script is attached once, when the clip is made; attaching it at each showing would
        // pile up scripts. Hiding and stopping come before smorkComp, so the clip is at rest when
        // the scene is told.
        createEffect->addFrameScript(kSmokeEndFrame, [this] {
            createEffect->visible = false;
            createEffect->stop();
            smorkComp();
        });
        addChild(createEffect);
    }
    // Other clips may have been added or raised since the last showing, so it goes back on top
    // each time.
    raise(*createEffect);
    const rt::Point at = placeInField(*slot);
    createEffect->x = at.x;
    createEffect->y = at.y;
    createEffect->visible = true;
    createEffect->gotoAndPlay(1);
    _isSmorking = true;
}

void FieldContainer::smorkComp() {
    // Cleared before the host is called, so whatever the dialog sets off already finds the field
    // idle.
    _isSmorking = false;
    host_->call_extendcomp();
}

void FieldContainer::call_RankupEffect(const ObjectContainer& slot) {
    if (!rankupMC) {
        rankupMC = makeRankUpClip("RankUPMC", *this);
        addChild(rankupMC);
    }
    raise(*rankupMC);
    const rt::Point at = placeInField(slot);
    rankupMC->x = at.x;
    rankupMC->y = at.y;
    rankupMC->visible = true;
    rankupMC->gotoAndPlay(1);
}

// On return exactly one of holder and section is set, and callers branch on which. Five keys name
// a holder; Ground and Electro name a whole section.
FieldContainer::UniqueTarget FieldContainer::uniqueTarget(const std::string& key) const {
    UniqueTarget t;
    if (key == "Bath") t.holder = handles.bathMC.get();
    else if (key == "Lunch") t.holder = handles.lunchMC.get();
    else if (key == "Laundry") t.holder = handles.laundryMC.get();
    else if (key == "Sewing") t.holder = handles.sewingMC.get();
    else if (key == "Factory") t.holder = handles.factoryMC.get();
    else if (key == "Ground") t.section = handles.ground;
    else if (key == "Electro") t.section = handles.electroMC;
    else throw rt::GameError(kNotUnique);
    // A known key can still have an empty handle, as long as no section has filled it.
    if (!t.holder && !t.section) throw rt::GameError("FieldContainer: the facility " + key + " is not built");
    return t;
}

void FieldContainer::call_uniqueRankup(const std::string& key) {
    // Both lookups can throw, so they run before the old clip is removed; a bad key leaves the
    // clip on show untouched.
    const UniqueClip& kind = uniqueClip(key);
    const UniqueTarget target = uniqueTarget(key);
    if (uniqueRankMC) {
        removeChild(uniqueRankMC.get());
        uniqueRankMC.reset();
    }
    uniqueRankMC = makeRankUpClip(kind.linkage, *this);
    addChild(uniqueRankMC);
    raise(*uniqueRankMC);
    // A holder's position is relative to its section, so the section's is added; a section's own
    // position already is a place in the field.
    const rt::Point base = target.holder ? placeInField(*target.holder) : rt::Point{target.section->x, target.section->y};
    uniqueRankMC->x = base.x + kind.offset.x;
    uniqueRankMC->y = base.y + kind.offset.y;
    uniqueRankMC->visible = true;
    uniqueRankMC->gotoAndPlay(1);
}

void FieldContainer::exchangeUniqueSkin(const std::string& key, int32_t lv) {
    const UniqueTarget target = uniqueTarget(key);
    if (target.section) {
        target.section->setMyLv(lv);
        return;
    }
    // The level belongs to the facility inside the holder, not to the holder, so a holder without
    // a child is an error.
    FieldObject* facility = target.holder->getMyChild();
    if (!facility) throw rt::GameError("FieldContainer: the holder of " + key + " shows no facility");
    facility->setMyLevel(lv);
}

void FieldContainer::rankupMC_end() {
    if (host_) host_->checkMission();
}

// --- Highlights and view ---

bool FieldContainer::call_glossyMCs(int32_t sizeX, int32_t sizeY) {
    bool any = false;
    // The call stands left of the ||, so it runs for every section. With the operands swapped, the
    // first highlight would short-circuit the rest and leave their plots dark.
    for (FieldTemplete* section : fieldObj) any = section->call_glossyMCs(sizeX, sizeY) || any;
    return any;
}

void FieldContainer::stop_glossyMCs() {
    for (FieldTemplete* section : fieldObj) section->stop_glossyMCs();
}

// Both corners are converted to stage coordinates, so scrolling and zoom are taken into account.
// Touching the edge counts as visible: a section whose right edge is at x = 0 stays shown, at x =
// -1 it is hidden.
void FieldContainer::visibleCheck() {
    const rt::Stage& stage = rt::Runtime::current().stage();
    for (FieldTemplete* section : fieldObj) {
        const rt::Point p1 = section->localToGlobal({0, 0});
        const rt::Point p2 = section->localToGlobal({field_geometry::SECTION_WIDTH, field_geometry::SECTION_HEIGHT});
        section->visible = p1.x <= stage.stageWidth && p2.x >= 0 && p1.y <= stage.stageHeight && p2.y >= 0;
    }
}

void FieldContainer::stopElectroEffect() {
    if (handles.electroMC) handles.electroMC->effectStop();
}

// --- Services for the characters ---

FieldTemplete* FieldContainer::globalToField(int32_t cell_x, int32_t cell_y) const {
    // The cast turns an empty result, or a section of another type, into none, so callers must
    // check for null.
    return dynamic_cast<FieldTemplete*>(fieldSheet_->globalToField(cell_x, cell_y).get());
}

void FieldContainer::RouteCacheComplete() {
    host_->completeConstruct();
    host_->cacheEnd();
}

void FieldContainer::vanishPerson(Human& person) { host_->vanishPerson(person); }

void FieldContainer::vanishedPrisoner(int32_t kind) { host_->vanishedPrisoner(kind); }

void FieldContainer::notifyDoom() { host_->notifyDoom(); }

void FieldContainer::notifyEscaped() { host_->notifyEscaped(); }

int32_t FieldContainer::getResurrection() { return host_->getResurrection(); }

void FieldContainer::emergency_end(const std::string& code) { host_->stop_Emergency(code); }

// There is one clip for all fights: a new call moves it and starts it over, even if it is still
// playing for an earlier one.
void FieldContainer::call_effect(const std::string&, CellPoint pos) {
    if (!bloodMC) {
        bloodMC = makeBlood();
        addChild(bloodMC);
    }
    raise(*bloodMC);
    bloodMC->x = field_geometry::cellCentre(pos.x);
    bloodMC->y = field_geometry::cellCentre(pos.y);
    bloodMC->visible = true;
    bloodMC->gotoAndPlay(1);
}

}  // namespace zelko
