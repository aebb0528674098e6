#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/missions/mission_data.h"
#include "data/missions/mission_log.h"
#include "data/missions/mission_save_view.h"
#include "data/slots/field_save_data.h"
#include "data/state/bonus.h"
#include "data/state/save_observer.h"
#include "data/state/unique_bonus.h"
#include "people/observer/observer_list.h"
#include "platform/value/value.h"

namespace zelko {

class MyFileObject;

// The game state of the one prison over the save store: typed copies of the stored keys, the
// values derived from them, the slot lists of the field, the mission log and the observers.
// `_load` reads the store, `_save` writes it back, flushes and loads again.
class SAVEDATA : public MissionSaveView {
public:
    static constexpr int32_t PRISONER_HAVE_MAX_LIMIT = 999;
    static constexpr int32_t MAX_LV = 99;
    static constexpr double MONEY_MAX = 999999999999.0;
    static constexpr int32_t kKinds = 13;   // prisoner and guard kinds 0..12
    static constexpr int32_t kSkills = 6;   // skill index 0..5 (skills 1..5)
    static constexpr int32_t kHeldMissions = 10;
    static constexpr int32_t kLogLevels = 6;

    using Missions = std::vector<std::shared_ptr<MissionData>>;
    using FieldLists = std::array<std::shared_ptr<FieldSaveData>, FieldSaveData::kFields>;

    // Puts the default of every missing key into the store's data object; does not flush.
    explicit SAVEDATA(MyFileObject& so);
    SAVEDATA(const SAVEDATA&) = delete;
    SAVEDATA& operator=(const SAVEDATA&) = delete;

    // --- Loading and saving ---
    void _load();
    void _save();
    // Writes the held missions into the data object (no flush).
    void missionSave(const std::vector<std::shared_ptr<MissionData>>& missions);
    Missions loadMission() const;
    // The save point: the held missions and the state under one flush.
    void saveWithMissions(const std::vector<std::shared_ptr<MissionData>>& missions);

    // --- Observers ---
    void addObserver(SaveObserver& observer) { observers_.addOnce(observer); }
    void deleteObserver(SaveObserver& observer) { observers_.removeAll(observer); }

    // --- Money, experience and level ---
    double money() const { return money_; }
    // Fails with rt::GameError("isNAN") for a value that is no number; clamps to 0..MONEY_MAX.
    void setMoney(double value);
    void addExp(int32_t value);
    int32_t exp_pool() const { return expPool_; }
    int32_t myLv() const override { return myLv_; }
    void setMyLv(int32_t lv);
    void onBonusReflection();
    double levelupBonus() const { return levelupBonus_; }
    int32_t days() const override { return days_; }
    void setDays(int32_t d) { days_ = d; }
    int32_t stress() const { return stress_; }
    void setStress(int32_t s) { stress_ = s < 0 ? 0 : s; }
    int32_t normaCompLv() const { return normaCompLv_; }
    int32_t lastKanshuNum() const { return lastKanshuNum_; }
    void setLastKanshuNum(int32_t n) { lastKanshuNum_ = n; }
    double getLastHistory() const { return lastHistory_; }
    void setLastHistory(double value);

    // --- Prisoners, guards and skills ---
    int32_t havePrisoner(int32_t kind) const;
    int32_t haveKanshu(int32_t kind) const;
    int32_t human() const override { return human_; }
    int32_t kanshu_num() const { return kanshuNum_; }
    void setPrisoner(int32_t kind, int32_t count);
    void boughtPrisoner(int32_t kind);
    int32_t getPrisonerLv(int32_t kind) const;
    int32_t getPrisonerExp(int32_t kind) const { return havePrisoner(kind); }
    void setKanshu(int32_t kind, int32_t count);
    int32_t getSkillLv(int32_t skill) const;
    void setSkillLv(int32_t skill, int32_t level);

    // --- Unique facilities ---
    // "Bath", "Electro", "Ground", "Lunch", "Factory", "Laundry", "Sewing"; 0 for other keys.
    int32_t getUniqueLv(std::string_view classKey) const;
    void setUniqueLv(std::string_view classKey, int32_t rank);
    // 1 laundry, 2 sewing shop, 3 machine factory; 0 for other numbers.
    int32_t getFactoriesLvByNo(int32_t work) const;
    int32_t factoryLv() const { return factoryLv_; }
    int32_t sewingLv() const { return sewingLv_; }
    int32_t laundryLv() const { return laundryLv_; }
    int32_t groundLv() const { return groundLv_; }
    int32_t electroLv() const { return electroLv_; }
    int32_t bathLv() const { return bathLv_; }
    int32_t shokudoLv() const { return shokudoLv_; }

    // --- Slots and rooms ---
    // Replaced by new lists at every load: fetch them again after each notification.
    const FieldLists& getFieldData() const { return fields_; }
    std::shared_ptr<FieldSaveData> loadFieldData(int32_t field);
    void roomCounting();
    int32_t getRoomNum(std::string_view classKey) const;
    bool haveOverTwoRoom() const;

    // --- Missions ---
    void addCompMission(const MissionData& mission);
    MissionLog getMissionLog() const;

    // --- Derived values ---
    int32_t getMaxCapacity() const;
    // The maximum capacity after a room adding `added` places were built.
    int32_t addCapacitySimulator(double added) const;
    int32_t getUseCapacity() const { return useCapacity_; }
    bool isCapacityOverflow() const { return overflow_; }
    // Violence + room stress - guard pressure, clamped to -9999..9999.
    int32_t getStressBase() const;
    // The same sum, clamped only below.
    int32_t getStressBaseTrue() const;
    int32_t StressBaseSimulator(int32_t addStress, int32_t pressure) const;
    int32_t getKanshuPressure() const { return kanshuPressure_; }
    int32_t getSkillBoudouDecrease() const;
    int32_t getExpBase() const override { return totalViolence_; }
    // The extra share of income: building bonus + (skill multiplier - 1) + (power plant - 1).
    double getProductBonus() const;
    int32_t getProductByDay() const;
    int32_t getCoinValue() const { return bonus_.coinValue; }
    int32_t getBuildCounting(std::string_view classKey) const;
    // Nothing in the game reads it.
    double getRiotRiskMultiplier() const { return uniqueBonus_.riotRiskMultiplier; }

private:
    enum Log { kRoom, kToilet, kMedical, kGoraku, kSirabe, kStudy, kMenkai, kFood, kLogs };
    static constexpr std::array<std::string_view, kLogs> kLogKeys{
        "roomLog", "toiletLog", "medicalLog", "gorakuLog", "sirabeLog", "studyLog", "menkaiLog", "foodLog"};
    static constexpr std::array<std::string_view, kLogs> kLogTypes{
        "Room", "Toilet", "Medical", "Goraku", "Sirabe", "Study", "Menkai", "Food"};

    void putDefaults();
    void slotUnlockCheck();
    void writeSlots();
    void notify(bool fieldContainerToo);
    // The member holding the rank of a unique facility's class key; none for other keys.
    static int32_t SAVEDATA::*uniqueRank(std::string_view classKey);

    // Derived values.
    void computeRoomSums();
    void buildBonus();
    void computeUseCapacity();
    void computeViolence();
    void computePressure();
    void overflowCheck();
    void computeUniqueBonus();

    MyFileObject& so_;
    rt::Object& data_;

    double money_ = 0;
    int32_t expPool_ = 0, myLv_ = 1, days_ = 1, stress_ = 0, normaCompLv_ = 0, lastKanshuNum_ = 0;
    int32_t factoryLv_ = 1, sewingLv_ = 1, laundryLv_ = 1, groundLv_ = 1, electroLv_ = 1, bathLv_ = 1,
            shokudoLv_ = 1;
    double levelupBonus_ = 0, lastHistory_ = 0;
    std::array<int32_t, kKinds> havePrisoners_{}, haveKanshu_{};
    std::array<int32_t, kSkills> skillLv_{};
    int32_t human_ = 0, kanshuNum_ = 0;

    FieldLists fields_;
    std::array<std::vector<int32_t>, kLogs> logs_;
    int32_t kanshuLog_ = 0, birdLog_ = 0;
    std::vector<int32_t> containLog_, dayMissionLog_;
    std::map<std::string, int32_t, std::less<>> roomCounts_;

    bool loaded_ = false;
    int32_t roomCapacity_ = 0, roomStress_ = 0;
    std::map<std::string, int32_t, std::less<>> builtCounts_;
    int32_t useCapacity_ = 0;
    double dailyProduct_ = 0;
    int32_t totalViolence_ = 0, kanshuPressure_ = 0;
    bool overflow_ = false;
    Bonus bonus_;
    UniqueBonus uniqueBonus_;

    ObserverList<SaveObserver> observers_;
};

}  // namespace zelko
