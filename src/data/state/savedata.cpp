/*
 * Keeps the prison's state in typed members, between a key-value data object and the observers
 * that follow it. Construction only fills in missing keys; _load then copies the stored values
 * into the members, recomputes what depends on them and notifies, while _save writes the members
 * back, flushes and runs _load again. Setters work on the members, and several recompute and
 * notify at once, but their changes reach the store only with _save. Each slot list has a single
 * cursor, so walks over the same field must not be nested.
 */
#include "data/state/savedata.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/missions/mission_factory.h"
#include "data/records/object_factory.h"
#include "data/state/stored_value.h"
#include "data/store/my_file_object.h"
#include "data/tables/tables.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "platform/base/trace.h"

namespace zelko {
namespace {

rt::Array zeros(size_t n) {
    rt::Array a;
    for (size_t i = 0; i < n; ++i) a.push(0);
    return a;
}

// A key holding null counts as absent, so it gets its default too.
bool missing(const rt::Object& o, std::string_view key) {
    const rt::Value* v = o.get(key);
    return !v || v->isNull();
}

// A total kept as a 32-bit integer; it wraps as the stored form does instead of overflowing.
template <size_t N>
int32_t sum32(const std::array<int32_t, N>& counts) {
    // Doubles add these counts exactly, so the wrap happens once, at the end: two counts of
    // 2000000000 give 4000000000, which becomes -294967296.
    double total = 0;
    for (int32_t n : counts) total += n;
    return rt::toInt32(total);
}

// _load and _save pair these keys by position with their own lists of rank members, so all three
// orders must change together; a swap would still compile and exchange two facilities' ranks.
constexpr std::string_view kRankKeys[] = {"factoryLv", "sewingLv", "laundryLv", "groundLv",
                                          "electroLv", "bathLv",   "shokudoLv"};

}  // namespace

SAVEDATA::SAVEDATA(MyFileObject& so) : so_(so), data_(so.data) { putDefaults(); }

void SAVEDATA::putDefaults() {
    // Asked before the defaults go in, because afterwards money is always present and a new store
    // could no longer be told from a used one when newUserFlg is set.
    const bool moneyMissing = missing(data_, "money");
    auto put = [&](std::string_view key, rt::Value v) {
        if (missing(data_, key)) data_.set(key, std::move(v));
    };
    put("money", 1500);
    put("expPool", 0);
    put("jailLv", 1);
    put("days", 1);
    put("stress", 0);
    for (auto key : kRankKeys) put(key, 1);
    put("levelupBonus", 0);
    put("last_history", 0);
    put("have_kanshu", zeros(kKinds));
    put("normaCompLv", 0);
    put("have_prisoners", zeros(kKinds));
    put("skillLv", zeros(kSkills));
    put("fieldContains", rt::Array{});
    put("missionDatas", rt::Array{});
    if (moneyMissing) data_.set("newUserFlg", 1);
    for (auto key : kLogKeys) put(key, zeros(kLogLevels));
    put("kanshuLog", 0);
    put("birdLog", 0);
    Tables& tables = Tables::getInstance();
    // The pattern count is raised to at least 0 before the cast, since a negative count would turn
    // into a huge size_t.
    put("containLog", zeros(static_cast<size_t>(std::max(0, tables.getContainMissionPattern()))));
    put("dayMissionLog", zeros(static_cast<size_t>(std::max(0, tables.getDayMissionPattern()))));
    put("lastKanshuNum", 0);

    // put leaves existing values alone, so a stored negative amount and gaps inside an existing
    // skill array need their own repair here.
    if (storedNumber(data_.get("money")) < 0) data_.set("money", 0);
    if (rt::Value* skills = data_.get("skillLv"); skills && skills->isArray()) {
        rt::Array& a = skills->asArray();
        for (size_t i = 0; i < kSkills; ++i) {
            const rt::Value* e = a.at(i);
            if (!e || e->isNull()) a.set(i, 0);
        }
    }
}

// --- Loading and saving ---

void SAVEDATA::_load() {
    stress_ = storedInt(data_.get("stress"));
    days_ = storedInt(data_.get("days"));
    // Read as a double, because amounts up to MONEY_MAX do not fit in 32 bits.
    money_ = storedNumber(data_.get("money"));

    // A reload never lowers the level: when memory is ahead of the store, the store is raised
    // first. On the first load myLv_ is 1, so a stored level of 0 becomes 1.
    if (myLv_ > storedInt(data_.get("jailLv"))) data_.set("jailLv", myLv_);
    setMyLv(storedInt(data_.get("jailLv")));

    expPool_ = storedInt(data_.get("expPool"));
    int32_t* ranks[] = {&factoryLv_, &sewingLv_, &laundryLv_, &groundLv_, &electroLv_, &bathLv_, &shokudoLv_};
    for (size_t i = 0; i < std::size(kRankKeys); ++i) *ranks[i] = storedInt(data_.get(kRankKeys[i]));
    normaCompLv_ = storedInt(data_.get("normaCompLv"));
    levelupBonus_ = storedInt(data_.get("levelupBonus"));
    lastKanshuNum_ = storedInt(data_.get("lastKanshuNum"));

    for (size_t l = 0; l < kLogs; ++l) {
        logs_[l].assign(kLogLevels, 0);
        for (size_t i = 0; i < kLogLevels; ++i) logs_[l][i] = storedIntAt(data_.get(kLogKeys[l]), i);
    }
    kanshuLog_ = storedInt(data_.get("kanshuLog"));
    birdLog_ = storedInt(data_.get("birdLog"));
    Tables& tables = Tables::getInstance();
    containLog_.assign(static_cast<size_t>(std::max(0, tables.getContainMissionPattern())), 0);
    for (size_t i = 0; i < containLog_.size(); ++i) containLog_[i] = storedIntAt(data_.get("containLog"), i);
    dayMissionLog_.assign(static_cast<size_t>(std::max(0, tables.getDayMissionPattern())), 0);
    for (size_t i = 0; i < dayMissionLog_.size(); ++i)
        dayMissionLog_[i] = storedIntAt(data_.get("dayMissionLog"), i);

    lastHistory_ = storedNumber(data_.get("last_history"));
    for (size_t i = 0; i < kSkills; ++i) skillLv_[i] = storedIntAt(data_.get("skillLv"), i);

    for (size_t k = 0; k < kKinds; ++k) havePrisoners_[k] = storedIntAt(data_.get("have_prisoners"), k);
    human_ = sum32(havePrisoners_);
    for (size_t k = 0; k < kKinds; ++k) haveKanshu_[k] = storedIntAt(data_.get("have_kanshu"), k);
    kanshuNum_ = sum32(haveKanshu_);

    computeUniqueBonus();
    if (!fields_[0])
        for (int32_t f = 0; f < FieldSaveData::kFields; ++f) fields_[static_cast<size_t>(f)] = loadFieldData(f);
    computeRoomSums();
    // This may call _save, which writes every member back, so it has to stay behind all the reads
    // above; a value read later would be overwritten in the store by its old one. The level must
    // also have gone through setMyLv, which passes it to the unlock manager asked for the slot
    // number here.
    slotUnlockCheck();
    buildBonus();
    loaded_ = true;
    computeUseCapacity();
    overflowCheck();
    roomCounting();
    computeViolence();
    computePressure();
    overflowCheck();
    // Last, so that observers find the derived values already recomputed.
    notify(true);
}

// Opens the first n usable slots, counted across fields 1 to 9 in order. Rooms and open slots use
// up the count as well, and nothing is locked again when n shrinks. With n = 10, the 8 slots of
// field 1 and the first 2 of field 2 are covered.
void SAVEDATA::slotUnlockCheck() {
    const int32_t n = UnlockStatusManager::getInstance().getSlotNum();
    int32_t count = 0;
    bool changed = false;
    for (int32_t f = 1; f < FieldSaveData::kFields; ++f) {
        fields_[static_cast<size_t>(f)]->walk([&](int32_t, SlotData& slot) {
            if (slot.getClass() == ObjectFactory::class_Blank && slot.getLevel() < 1 && count < n) {
                slot.setLevel(1);
                changed = true;
            }
            ++count;
        });
    }
    // Saved after the walks, because writeSlots moves the same cursors. The _load inside _save
    // comes back here, but finds those slots at level 1 and does not save again for them.
    if (changed) _save();
}

// Needs an earlier _load: before it the members hold their initial values, and saving would put
// money 0 over the stored amount.
void SAVEDATA::_save() {
    data_.set("stress", stress_);
    data_.set("days", days_);
    data_.set("money", money_);
    data_.set("jailLv", myLv_);
    data_.set("expPool", expPool_);
    const int32_t ranks[] = {factoryLv_, sewingLv_, laundryLv_, groundLv_, electroLv_, bathLv_, shokudoLv_};
    for (size_t i = 0; i < std::size(kRankKeys); ++i) data_.set(kRankKeys[i], ranks[i]);
    data_.set("normaCompLv", normaCompLv_);
    data_.set("levelupBonus", levelupBonus_);
    data_.set("lastKanshuNum", lastKanshuNum_);

    for (size_t l = 0; l < kLogs; ++l) {
        rt::Array& a = arrayAt(data_, kLogKeys[l]);
        for (size_t i = 0; i < kLogLevels; ++i) a.set(i, i < logs_[l].size() ? logs_[l][i] : 0);
    }
    data_.set("kanshuLog", kanshuLog_);
    data_.set("birdLog", birdLog_);
    Tables& tables = Tables::getInstance();
    const auto containN = static_cast<size_t>(std::max(0, tables.getContainMissionPattern()));
    rt::Array& contain = arrayAt(data_, "containLog");
    for (size_t i = 0; i < containN; ++i) contain.set(i, i < containLog_.size() ? containLog_[i] : 0);
    const auto dayN = static_cast<size_t>(std::max(0, tables.getDayMissionPattern()));
    rt::Array& day = arrayAt(data_, "dayMissionLog");
    for (size_t i = 0; i < dayN; ++i) day.set(i, i < dayMissionLog_.size() ? dayMissionLog_[i] : 0);

    data_.set("last_history", lastHistory_);
    writeSlots();

    rt::Array& skills = arrayAt(data_, "skillLv");
    for (size_t i = 0; i < kSkills; ++i) skills.set(i, skillLv_[i]);
    rt::Array& prisoners = arrayAt(data_, "have_prisoners");
    for (size_t k = 0; k < kKinds; ++k) prisoners.set(k, havePrisoners_[k]);
    rt::Array& guards = arrayAt(data_, "have_kanshu");
    for (size_t k = 0; k < kKinds; ++k) guards.set(k, haveKanshu_[k]);

    if (!so_.flush()) rt::trace("SAVEDATA: flush failed; the state stays in memory until the next flush");
    // Runs even when the flush failed, since it reads the data object filled above and not the
    // file.
    _load();
}

// Only usable slots are written, each with its class in cell 1 and its level in cell 2, the cells
// loadFieldData reads. Cell 0 is left untouched.
void SAVEDATA::writeSlots() {
    rt::Array& fieldContains = arrayAt(data_, "fieldContains");
    for (int32_t f = 0; f < FieldSaveData::kFields; ++f) {
        const auto& list = fields_[static_cast<size_t>(f)];
        if (!list) continue;
        rt::Array& field = arrayAt(fieldContains, static_cast<size_t>(f));
        list->walk([&](int32_t index, SlotData& slot) {
            slot.overWriteFlg = false;
            rt::Array& entry = arrayAt(field, static_cast<size_t>(index));
            entry.set(1, slot.getClass());
            entry.set(2, slot.getLevel());
        });
    }
}

// All ten rows are rewritten, so a mission no longer held cannot survive from an earlier save.
// Missions beyond the tenth are not stored.
void SAVEDATA::missionSave(const std::vector<std::shared_ptr<MissionData>>& missions) {
    rt::Array& rows = arrayAt(data_, "missionDatas");
    for (size_t i = 0; i < kHeldMissions; ++i) {
        rt::Array& row = arrayAt(rows, i);
        if (i < missions.size() && missions[i]) {
            const MissionData& m = *missions[i];
            row = rt::Array{m.getMissionType(), m.getDataIndex(), m.getCharNo(), m.getMokuhyouLv()};
        } else {
            // The 0 in the type cell is not text, so loadMission matches no type and passes over
            // the row.
            row = rt::Array{0, 0, 0, 0};
        }
    }
}

SAVEDATA::Missions SAVEDATA::loadMission() const {
    Missions missions;
    const rt::Value* rows = data_.get("missionDatas");
    if (!rows || !rows->isArray()) return missions;
    for (size_t i = 0; i < kHeldMissions; ++i) {
        const rt::Value* row = rows->asArray().at(i);
        // A missing or null row ends the list, while a row that is not an array is only skipped.
        if (!row || row->isNull()) break;
        if (!row->isArray()) continue;
        const rt::Array& r = row->asArray();
        const int32_t idx = storedInt(r.at(1));
        const int32_t charNo = storedInt(r.at(2));
        const int32_t target = storedInt(r.at(3));
        const rt::Value* type = r.at(0);
        const std::string t = type && type->isText() ? type->asText() : std::string();
        if (t == MissionData::TYPE_BUILD)
            missions.push_back(MissionFactory::getBuildMission(idx, charNo, charNo));
        else if (t == MissionData::TYPE_MONEY)
            missions.push_back(MissionFactory::getMoneyMission(idx, target, charNo, charNo));
        else if (t == MissionData::TYPE_REWARD)
            missions.push_back(MissionFactory::getRewardMission(idx, target, charNo, charNo));
        else if (t == MissionData::TYPE_DAY)
            missions.push_back(MissionFactory::getDayMission(idx, charNo));
    }
    return missions;
}

// The missions go into the data object first, because the flush inside _save is what stores them.
void SAVEDATA::saveWithMissions(const std::vector<std::shared_ptr<MissionData>>& missions) {
    missionSave(missions);
    _save();
}

// --- Observers ---

void SAVEDATA::notify(bool fieldContainerToo) {
    observers_.forEach([&](SaveObserver& o) {
        if (!fieldContainerToo && o.isFieldContainer()) return;
        // Caught per observer, so one that throws does not keep the others from being told or
        // break off the load or setter that called notify.
        try {
            o.updateSAVE();
        } catch (const std::exception& e) {
            rt::trace(std::string("updateSAVE failed: ") + e.what());
        } catch (...) {
            rt::trace("updateSAVE failed");
        }
    });
}

// --- Money, experience and level ---

void SAVEDATA::setMoney(double value) {
    // Checked before the clamp, whose comparisons are all false for NaN and would let it through
    // into money_.
    if (std::isnan(value)) throw rt::GameError("isNAN");
    money_ = std::clamp(value, 0.0, MONEY_MAX);
}

// Raises the level by at most one per call and drops the surplus: with 100 needed, a pool of 90
// plus 30 gives the next level and a pool of 0, not 20. Without a curve the need is 0. The step to
// MAX_LV fills the pool with that level's requirement instead.
void SAVEDATA::addExp(int32_t value) {
    expPool_ = rt::toInt32(static_cast<double>(expPool_) + value);
    auto curve = ObjectFactory::getExpMasta();
    const int32_t need = curve ? curve->getMustExp(myLv_) : 0;
    if (myLv_ >= MAX_LV) return;
    if (expPool_ < need) return;
    expPool_ = 0;
    setMyLv(myLv_ + 1);
    // Looked up with the level just reached. The bonus only gathers here until onBonusReflection
    // pays it out.
    if (auto unlock = ObjectFactory::getUnlockData(myLv_)) levelupBonus_ += unlock->getBonus();
    if (myLv_ == MAX_LV) expPool_ = curve ? curve->getMustExp(MAX_LV) : 0;
}

void SAVEDATA::setMyLv(int32_t lv) {
    myLv_ = std::clamp(lv, 1, MAX_LV);
    UnlockStatusManager::getInstance().setMyJailLv(myLv_);
}

// Clearing the bonus makes a second call pay nothing. Whatever would exceed MONEY_MAX is lost, not
// kept for later.
void SAVEDATA::onBonusReflection() {
    money_ = std::min(money_ + levelupBonus_, MONEY_MAX);
    levelupBonus_ = 0;
}

void SAVEDATA::setLastHistory(double value) {
    if (std::isnan(value)) return;
    lastHistory_ = std::floor(value);
}

// --- Prisoners, guards and skills ---

int32_t SAVEDATA::havePrisoner(int32_t kind) const {
    return kind >= 0 && kind < kKinds ? havePrisoners_[static_cast<size_t>(kind)] : 0;
}

int32_t SAVEDATA::haveKanshu(int32_t kind) const {
    return kind >= 0 && kind < kKinds ? haveKanshu_[static_cast<size_t>(kind)] : 0;
}

// An unknown kind is ignored without a notification. The total is renewed before the derived
// values, and observers are told after them; the field container is left out.
void SAVEDATA::setPrisoner(int32_t kind, int32_t count) {
    if (kind < 0 || kind >= kKinds) return;
    havePrisoners_[static_cast<size_t>(kind)] = std::clamp(count, 0, PRISONER_HAVE_MAX_LIMIT);
    human_ = sum32(havePrisoners_);
    computeUseCapacity();
    computeViolence();
    overflowCheck();
    notify(false);
}

void SAVEDATA::boughtPrisoner(int32_t) { overflowCheck(); }

int32_t SAVEDATA::getPrisonerLv(int32_t kind) const {
    auto levels = ObjectFactory::getPrisonerLvMasta();
    return levels ? levels->getLv(havePrisoner(kind)) : 1;
}

// Unlike prisoners, guards have no upper limit here; a negative count becomes 0.
void SAVEDATA::setKanshu(int32_t kind, int32_t count) {
    if (kind < 0 || kind >= kKinds) return;
    haveKanshu_[static_cast<size_t>(kind)] = std::max(count, 0);
    kanshuNum_ = sum32(haveKanshu_);
    computePressure();
    notify(false);
}

// Out-of-range numbers are moved to a real skill, so -3 reads skill 1 and 9 reads skill 5. Index 0
// stays 0, an entry that applySkills does not use.
int32_t SAVEDATA::getSkillLv(int32_t skill) const {
    const int32_t s = skill < 0 ? 1 : std::min(skill, 5);
    return skillLv_[static_cast<size_t>(s)];
}

void SAVEDATA::setSkillLv(int32_t skill, int32_t level) {
    const int32_t s = skill < 0 ? 1 : std::min(skill, 5);
    skillLv_[static_cast<size_t>(s)] = level;
    bonus_.applySkills(skillLv_);
    computeViolence();
    overflowCheck();
    notify(false);
}

// --- Unique facilities ---

int32_t SAVEDATA::*SAVEDATA::uniqueRank(std::string_view key) {
    // Returning a pointer to the member lets getUniqueLv and setUniqueLv share one key mapping.
    if (key == ObjectFactory::class_Bath) return &SAVEDATA::bathLv_;
    if (key == ObjectFactory::class_Electro) return &SAVEDATA::electroLv_;
    if (key == ObjectFactory::class_Ground) return &SAVEDATA::groundLv_;
    if (key == ObjectFactory::class_Lunch) return &SAVEDATA::shokudoLv_;
    if (key == ObjectFactory::class_Factory) return &SAVEDATA::factoryLv_;
    if (key == ObjectFactory::class_Laundry) return &SAVEDATA::laundryLv_;
    if (key == ObjectFactory::class_Sewing) return &SAVEDATA::sewingLv_;
    return nullptr;
}

int32_t SAVEDATA::getUniqueLv(std::string_view classKey) const {
    auto rank = uniqueRank(classKey);
    return rank ? this->*rank : 0;
}

// An unknown key changes no rank, yet the bonus is still recomputed and observers are still told.
void SAVEDATA::setUniqueLv(std::string_view classKey, int32_t rank) {
    if (auto r = uniqueRank(classKey)) this->*r = rank;
    computeUniqueBonus();
    notify(false);
}

int32_t SAVEDATA::getFactoriesLvByNo(int32_t work) const {
    switch (work) {
        case 1: return laundryLv_;
        case 2: return sewingLv_;
        case 3: return factoryLv_;
        default: return 0;
    }
}

// --- Slots and rooms ---

std::shared_ptr<FieldSaveData> SAVEDATA::loadFieldData(int32_t field) {
    rt::Array& fieldArray = arrayAt(arrayAt(data_, "fieldContains"), static_cast<size_t>(field));
    std::vector<std::shared_ptr<SlotData>> slots;
    for (size_t i = 0; i < FieldSaveData::kSlotsPerField; ++i) {
        auto slot = std::make_shared<SlotData>();
        const rt::Value* entry = fieldArray.at(i);
        if (!entry) {
            // The gap is filled in the data object itself, then fetched again because the earlier
            // pointer was null.
            fieldArray.set(i, rt::Array{});
            entry = fieldArray.at(i);
        }
        const rt::Value* cls = entry->isArray() ? entry->asArray().at(1) : nullptr;
        // An entry without a class becomes a locked blank slot, which slotUnlockCheck can open
        // later.
        if (!cls || cls->isNull()) {
            slot->setClass(std::string(ObjectFactory::class_Blank));
            slot->setLevel(0);
        } else {
            slot->setClass(cls->isText() ? cls->asText() : std::string());
            // A damaged negative level reads as the lowest rank the records know.
            slot->setLevel(std::max(storedInt(entry->asArray().at(2)), 0));
        }
        slot->setSlotNo(static_cast<int32_t>(i));
        slots.push_back(std::move(slot));
    }
    return std::make_shared<FieldSaveData>(std::move(slots), FieldSaveData::usableSlots(field));
}

// Counts usable slots only, with blank ones under their own key, so callers after real rooms must
// leave that key out as haveOverTwoRoom does. The counts stay as they are until this runs again.
void SAVEDATA::roomCounting() {
    roomCounts_.clear();
    for (const auto& list : fields_) {
        if (!list) continue;
        list->walk([&](int32_t, SlotData& slot) { ++roomCounts_[slot.getClass()]; });
    }
}

int32_t SAVEDATA::getRoomNum(std::string_view classKey) const {
    auto it = roomCounts_.find(classKey);
    return it == roomCounts_.end() ? 0 : it->second;
}

bool SAVEDATA::haveOverTwoRoom() const {
    int32_t rooms = 0;
    for (const auto& [key, n] : roomCounts_)
        if (key != ObjectFactory::class_Blank) rooms += n;
    // True from two rooms on, whether or not they share a class.
    return rooms > 1;
}

// --- Missions ---

void SAVEDATA::addCompMission(const MissionData& mission) {
    // Either counts or flags: a third "Room" mission at level 2 takes that entry from 2 to 3,
    // while a contain or day mission done twice stays at 1. Indexes outside the list are dropped,
    // which before the first load means all of them.
    auto mark = [](std::vector<int32_t>& list, int32_t i, bool add) {
        if (i < 0 || static_cast<size_t>(i) >= list.size()) return;
        list[static_cast<size_t>(i)] = add ? list[static_cast<size_t>(i)] + 1 : 1;
    };
    const std::string& type = mission.getMissionType();
    if (type == MissionData::TYPE_BUILD) {
        const std::string& build = mission.getBuildType();
        for (size_t l = 0; l < kLogs; ++l)
            if (build == kLogTypes[l]) mark(logs_[l], mission.getMokuhyouLv(), true);
        if (build == "Kanshu") ++kanshuLog_;
        if (build == "Bird") ++birdLog_;
    } else if (type == MissionData::TYPE_CONTAIN) {
        mark(containLog_, mission.getDataIndex(), false);
    } else if (type == MissionData::TYPE_DAY) {
        mark(dayMissionLog_, mission.getDataIndex(), false);
    }
}

MissionLog SAVEDATA::getMissionLog() const {
    // The lists are passed by position and share one type, so the compiler would not notice two of
    // them swapped.
    return MissionLog(logs_[kRoom], logs_[kToilet], logs_[kMedical], logs_[kGoraku], logs_[kSirabe], logs_[kStudy],
                      logs_[kMenkai], logs_[kFood], containLog_, dayMissionLog_, kanshuLog_, birdLog_);
}

}  // namespace zelko
