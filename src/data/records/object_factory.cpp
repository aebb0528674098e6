/*
 * Turns class keys, numbers and levels into typed records read from the Tables singleton, and
 * makes field objects and face clips through two replaceable maker functions. One class list
 * drives the name lookup, the slot-room check and the choice of rank table; lookups by room number
 * first turn the number into a key. Room ranks, foods, skills, unlocks and three whole-table
 * records stay in one shared cache set until clearCaches, while work and experience records are
 * built anew on each call. The field-object maker must be installed before getObject is called for
 * a slot kind.
 */
#include "data/records/object_factory.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>

#include "data/records/cache_slot.h"
#include "data/tables/tables.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"

namespace zelko {
namespace {

using RankGetter = const TableRow* (Tables::*)(int32_t);

struct ClassInfo {
    std::string_view key;
    std::string_view name;
    RankGetter ranks;  // slot rooms only
};

// Every class key, its name and, for the slot rooms, its rank table.
constexpr std::array<ClassInfo, 16> kClasses = {{
    {"Blank", "空白", nullptr},
    {"Room", "牢屋", &Tables::getJailMasta},
    {"Toilet", "トイレ", &Tables::getToiletMasta},
    {"Study", "学習室", &Tables::getStudyMasta},
    {"Menkai", "面会室", &Tables::getMenkaiMasta},
    {"Sirabe", "取調室", &Tables::getSirabeMasta},
    {"Goraku", "娯楽室", &Tables::getGorakuMasta},
    {"Medical", "医務室", &Tables::getMedicalMasta},
    {"Kansyu", "管理室", &Tables::getKanshuMasta},
    {"Laundry", "洗い場", nullptr},
    {"Sewing", "裁縫工場", nullptr},
    {"Factory", "機械工場", nullptr},
    {"Ground", "グラウンド", nullptr},
    {"Bath", "風呂", nullptr},
    {"Electro", "発電所", nullptr},
    {"Lunch", "食堂", nullptr},
}};
// Both counts are prefixes of kClasses, so the order of its entries matters: moving one changes
// which keys count as slot rooms and which number a room has. Kansyu, at index 8, is a slot room
// without a number.
constexpr size_t kSlotRooms = 9;   // Blank .. Kansyu
constexpr size_t kNumbered = 8;    // Blank .. Medical carry the build menu's numbers

// The result points into the static array, which lets checkExistClass recover the entry's index by
// subtraction.
const ClassInfo* classOf(std::string_view key) {
    auto it = std::find_if(kClasses.begin(), kClasses.end(), [&](const ClassInfo& c) { return c.key == key; });
    return it == kClasses.end() ? nullptr : &*it;
}

// The array sizes set the accepted indexes: ranks 0..5, foods 0..4, skills 0..9, unlocks 0..99. A
// larger table needs a larger array here, or cacheSlot throws for the new rows.
struct Caches {
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::array<std::shared_ptr<const ObjectMastaType>, 6>, std::less<>> ranks;
    std::array<std::shared_ptr<const FoodMastaType>, 5> foods;
    std::array<std::shared_ptr<const SkillMastaType>, 10> skills;
    std::array<std::shared_ptr<const LvupUnlockMastaType>, 100> unlocks;
    std::shared_ptr<CapNormaMasta> capNorma;
    std::shared_ptr<const PrisonerLvMasta> prisonerLv;
    std::shared_ptr<const TutorialMasta> tutorial;
};

Caches& caches() {
    static Caches c;
    return c;
}

ObjectFactory::FieldObjectMaker& fieldObjectMaker() {
    static ObjectFactory::FieldObjectMaker maker;
    return maker;
}

std::shared_ptr<rt::Clip> libraryClip(std::string_view linkage) {
    return rt::AssetLibrary::instance().createClip(linkage);
}

ObjectFactory::ClipMaker& clipMaker() {
    static ObjectFactory::ClipMaker maker = libraryClip;
    return maker;
}

// Both flags are cleared so that neither the face nor its children take input; a null clip from
// the maker is passed on as it is.
std::shared_ptr<rt::Clip> faceClip(const std::string& linkage) {
    auto clip = clipMaker()(linkage);
    if (clip) {
        clip->mouseEnabled = false;
        clip->mouseChildren = false;
    }
    return clip;
}

// A null row means the level has no record, and the result is then null too. Nothing is cached
// here.
std::shared_ptr<const WorkMastaType> work(std::string_view key, int32_t level, const TableRow* row) {
    if (!row) return nullptr;
    return std::make_shared<const WorkMastaType>(std::string(key), level, *row);
}

}  // namespace

void ObjectFactory::setFieldObjectMaker(FieldObjectMaker maker) { fieldObjectMaker() = std::move(maker); }

// An empty function would throw when called, so it is swapped for the library maker and faceClip
// can call without a check.
void ObjectFactory::setClipMaker(ClipMaker maker) { clipMaker() = maker ? std::move(maker) : libraryClip; }

// Records that callers still hold stay alive through their shared pointers but keep the old
// values. The goal cursor is dropped with its record, so the next one starts at 0. The two makers
// are kept.
void ObjectFactory::clearCaches() { caches() = Caches{}; }

bool ObjectFactory::checkExistClass(std::string_view myClass) {
    const ClassInfo* c = classOf(myClass);
    // Blank passes this test, so getObject hands it to the maker although getClassMasta has no
    // record for it.
    return c && static_cast<size_t>(c - kClasses.data()) < kSlotRooms;
}

bool ObjectFactory::isFactories(std::string_view classKey) {
    return classKey == class_Factory || classKey == class_Laundry || classKey == class_Sewing;
}

std::string ObjectFactory::getClassNameByNo(int32_t no) {
    if (no < 0 || no >= static_cast<int32_t>(kNumbered)) return "undefined";
    return std::string(kClasses[static_cast<size_t>(no)].key);
}

std::string ObjectFactory::getRoomNameFromClass(std::string_view className) {
    const ClassInfo* c = classOf(className);
    return c ? std::string(c->name) : std::string();
}

// A number outside 0..7 becomes "undefined", which matches no key and so yields an empty name.
std::string ObjectFactory::getRoomNameFromNo(int32_t no) { return getRoomNameFromClass(getClassNameByNo(no)); }

std::shared_ptr<FieldObject> ObjectFactory::getObject(std::string_view myClass) {
    if (!checkExistClass(myClass)) return nullptr;
    if (!fieldObjectMaker()) throw rt::GameError("ObjectFactory: no field-object maker for \"" + std::string(myClass) + "\"");
    return fieldObjectMaker()(myClass);
}

std::shared_ptr<const ObjectMastaType> ObjectFactory::getClassMasta(std::string_view myClass, int32_t level) {
    const ClassInfo* c = classOf(myClass);
    // Keys without a rank table leave before the map is touched, so they never get an entry and
    // never throw for a bad level.
    if (!c || !c->ranks) return nullptr;
    // Only the top is clamped: level 7 reads 5, while -1 goes on to cacheSlot and throws.
    level = std::min(level, 5);
    auto it = caches().ranks.find(myClass);
    // The first request for a class adds an array of null slots, which cached then fills one rank
    // at a time.
    if (it == caches().ranks.end()) it = caches().ranks.emplace(std::string(myClass), decltype(it->second){}).first;
    return cached(it->second, level, std::string(myClass) + " rank", [&]() -> std::shared_ptr<const ObjectMastaType> {
        // Calls the Tables getter stored for this class through its member pointer.
        const TableRow* row = (Tables::getInstance().*(c->ranks))(level);
        if (!row) return nullptr;
        return std::make_shared<const ObjectMastaType>(std::string(myClass), *row);
    });
}

std::shared_ptr<const ObjectMastaType> ObjectFactory::getClassMastaByNo(int32_t no, int32_t level) {
    return getClassMasta(getClassNameByNo(no), level);
}

std::shared_ptr<const FoodMastaType> ObjectFactory::getFoodMasta(int32_t foodNo) {
    return cached(caches().foods, foodNo, "food", [&]() -> std::shared_ptr<const FoodMastaType> {
        const TableRow* row = Tables::getInstance().getFoodMasta(foodNo);
        if (!row) return nullptr;
        return std::make_shared<const FoodMastaType>(*row);
    });
}

std::shared_ptr<const WorkMastaType> ObjectFactory::getWorkMasta(int32_t workNo, int32_t level) {
    switch (workNo) {
        case 1: return getLaundryMasta(level);
        case 2: return getSewingMasta(level);
        case 3: return getFactoryMasta(level);
        default: return nullptr;
    }
}

std::shared_ptr<const WorkMastaType> ObjectFactory::getLaundryMasta(int32_t level) {
    return work(class_Laundry, level, Tables::getInstance().getLaundryMasta(level));
}
std::shared_ptr<const WorkMastaType> ObjectFactory::getSewingMasta(int32_t level) {
    return work(class_Sewing, level, Tables::getInstance().getSewingMasta(level));
}
std::shared_ptr<const WorkMastaType> ObjectFactory::getFactoryMasta(int32_t level) {
    return work(class_Factory, level, Tables::getInstance().getFactoryMasta(level));
}
std::shared_ptr<const WorkMastaType> ObjectFactory::getGroundMasta(int32_t level) {
    return work(class_Ground, level, Tables::getInstance().getGroundMasta(level));
}
std::shared_ptr<const WorkMastaType> ObjectFactory::getBathMasta(int32_t level) {
    return work(class_Bath, level, Tables::getInstance().getBathMasta(level));
}
std::shared_ptr<const WorkMastaType> ObjectFactory::getElectroMasta(int32_t level) {
    return work(class_Electro, level, Tables::getInstance().getElectroMasta(level));
}
std::shared_ptr<const WorkMastaType> ObjectFactory::getLunchMasta(int32_t level) {
    return work(class_Lunch, level, Tables::getInstance().getLunchMasta(level));
}

// Unlike the food and unlock makers, this one has no null answer: it wraps whatever name and table
// it gets, so the slot is filled after the first successful call.
std::shared_ptr<const SkillMastaType> ObjectFactory::getSkillMasta(int32_t skillNo) {
    return cached(caches().skills, skillNo, "skill", [&] {
        Tables& t = Tables::getInstance();
        return std::make_shared<const SkillMastaType>(skillNo, t.getSkillName(skillNo), t.getSkillMasta(skillNo));
    });
}

std::shared_ptr<const ExpMastaType> ObjectFactory::getExpMasta() {
    return std::make_shared<const ExpMastaType>(Tables::getInstance().getExpMasta());
}

std::shared_ptr<const LvupUnlockMastaType> ObjectFactory::getUnlockData(int32_t lv) {
    return cached(caches().unlocks, lv, "unlock level", [&]() -> std::shared_ptr<const LvupUnlockMastaType> {
        const TableRow* row = Tables::getInstance().getKaihouMasta(lv);
        if (!row) return nullptr;
        return std::make_shared<const LvupUnlockMastaType>(*row);
    });
}

// All callers share one object, cursor included: a next() in one place moves the position for the
// others. Call resetIndex before a walk that must begin at the first goal.
std::shared_ptr<CapNormaMasta> ObjectFactory::getCapNormaMasta() {
    auto& c = caches().capNorma;
    if (!c) c = std::make_shared<CapNormaMasta>(Tables::getInstance().getCapNormaMasta());
    return c;
}

double ObjectFactory::getRanking(int32_t lv) {
    const Table& t = Tables::getInstance().getRanking();
    // Level 0 reads row 1 and level 150 reads row 99. If the table is shorter than that, the
    // answer is NaN, which compares false even with itself.
    size_t row = static_cast<size_t>(std::clamp(lv, 1, 99));
    return row < t.size() ? t[row].realAt(0) : std::numeric_limits<double>::quiet_NaN();
}

std::shared_ptr<const PrisonerLvMasta> ObjectFactory::getPrisonerLvMasta() {
    auto& c = caches().prisonerLv;
    // The record is built from the table once, so a replaced table shows up only after
    // clearCaches.
    if (!c) c = std::make_shared<const PrisonerLvMasta>(Tables::getInstance().getPrisonerExpMasta());
    return c;
}

std::shared_ptr<const TutorialMasta> ObjectFactory::getTutorialMasta() {
    auto& c = caches().tutorial;
    if (!c) c = std::make_shared<const TutorialMasta>(Tables::getInstance().getTutorialMasta());
    return c;
}

std::shared_ptr<rt::Clip> ObjectFactory::getPrisonerFaceMC(int32_t no) {
    // Out-of-range numbers take the nearest face: 0 gives "S_Char_1" and 15 gives "S_Char_12".
    return faceClip("S_Char_" + std::to_string(std::clamp(no, 1, 12)));
}

std::shared_ptr<rt::Clip> ObjectFactory::getKanshuFaceMC(int32_t no) {
    return faceClip("K_Char_" + std::to_string(std::clamp(no, 1, 6)));
}

std::shared_ptr<rt::Clip> ObjectFactory::getNaviFace() { return faceClip("Navi"); }

}  // namespace zelko
