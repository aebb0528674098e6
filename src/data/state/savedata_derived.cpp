// The values the game state derives from its stored values: capacity, stress, guard pressure,
// income bonus and coin value.
#include <algorithm>
#include <cmath>

#include "data/records/char_factory.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/base/int32.h"

namespace zelko {
namespace {

// Bounds the stress on both sides in getStressBase and StressBaseSimulator, but only from below in
// getStressBaseTrue.
constexpr int32_t kStressLimit = 9999;

}  // namespace

// Starts from zero, so it can run again after a change without counting rooms twice. It reads the
// lists already in fields_, which buildBonus fills, and skips null ones.
void SAVEDATA::computeRoomSums() {
    roomCapacity_ = 0;
    roomStress_ = 0;
    builtCounts_.clear();
    for (const auto& list : fields_) {
        if (!list) continue;
        list->walk([&](int32_t, SlotData& slot) {
            auto room = ObjectFactory::getClassMasta(slot.getClass(), slot.getLevel());
            // A slot whose class and level have no record is left out of the sums and of
            // builtCounts_ alike.
            if (!room) return;
            roomCapacity_ = rt::toInt32(roomCapacity_ + room->getCapacity().getData());
            roomStress_ = rt::toInt32(roomStress_ + room->getStress().getData());
            ++builtCounts_[slot.getClass()];
        });
    }
}

// Resets the bonus first because the boost rooms add onto it. It also refills fields_, so it has
// to run before computeRoomSums if that is to see the current lists.
void SAVEDATA::buildBonus() {
    bonus_ = Bonus{};
    bonus_.applySkills(skillLv_);
    for (int32_t f = 0; f < FieldSaveData::kFields; ++f) {
        auto list = loadFieldData(f);
        fields_[static_cast<size_t>(f)] = list;
        list->walk([&](int32_t, SlotData& slot) {
            auto room = ObjectFactory::getClassMasta(slot.getClass(), slot.getLevel());
            // The merit is a percentage: a boost room with merit 200 adds 2 to the income bonus.
            if (room && room->getMeritKey() == ObjectMastaType::Boost_key)
                bonus_.buildingIncomeBonus += room->getMerit().getData() / 100;
        });
    }
}

// The capacity use is narrowed to 32 bits at each step, while dailyProduct_ is narrowed only when
// getProductByDay reads it.
void SAVEDATA::computeUseCapacity() {
    useCapacity_ = 0;
    dailyProduct_ = 0;
    for (int32_t kind = 0; kind < kKinds; ++kind) {
        const int32_t held = havePrisoners_[static_cast<size_t>(kind)];
        auto masta = CharFactory::getCharMasta(kind);
        if (!masta) continue;
        const int32_t lv = getPrisonerLv(kind);
        if (auto use = masta->getCapacity(lv)) useCapacity_ = rt::toInt32(useCapacity_ + use->getData() * held);
        if (auto product = masta->getSeisanryo(lv)) dailyProduct_ += product->getData() * held;
    }
}

void SAVEDATA::computeViolence() {
    int32_t total = 0;
    for (int32_t kind = 0; kind < kKinds; ++kind) {
        const int32_t held = havePrisoners_[static_cast<size_t>(kind)];
        if (held < 1) continue;
        auto masta = CharFactory::getCharMasta(kind);
        // The cast makes the product and the sum run in double, so neither can overflow as int32_t
        // arithmetic before toInt32 narrows the result.
        if (masta) total = rt::toInt32(total + static_cast<double>(masta->getViolence(getPrisonerLv(kind))) * held);
    }
    totalViolence_ = std::max(total, 0);
}

// Guard kinds count from 1, so entry 0 of haveKanshu_ is not part of the pressure.
void SAVEDATA::computePressure() {
    kanshuPressure_ = 0;
    for (int32_t kind = 1; kind <= 6; ++kind) {
        const int32_t held = haveKanshu_[static_cast<size_t>(kind)];
        if (held < 1) continue;
        if (auto guard = CharFactory::getKanshuNouryokuMasta(kind))
            kanshuPressure_ = rt::toInt32(kanshuPressure_ + static_cast<double>(guard->getPerformance()) * held);
    }
}

// Needs computeUseCapacity, computeRoomSums and buildBonus to have run, since it compares their
// stored results. Use equal to the maximum is no overflow.
void SAVEDATA::overflowCheck() { overflow_ = useCapacity_ > getMaxCapacity(); }

void SAVEDATA::computeUniqueBonus() { uniqueBonus_.compute(bathLv_, groundLv_, electroLv_, shokudoLv_); }

int32_t SAVEDATA::getMaxCapacity() const { return addCapacitySimulator(0); }

int32_t SAVEDATA::addCapacitySimulator(double added) const {
    const double fixed = rt::toInt32(bonus_.fixedCapacity);
    const double level = UnlockStatusManager::getInstance().addCapacityBonus();
    return rt::toInt32(std::floor((roomCapacity_ + added + fixed + level) * bonus_.capacityMultiplier));
}

// Violence 12000, room stress 500 and pressure 1000 make 11500, returned here as 9999 but by
// getStressBaseTrue as 11500.
int32_t SAVEDATA::getStressBase() const {
    const double sum = static_cast<double>(totalViolence_) + roomStress_ - kanshuPressure_;
    return static_cast<int32_t>(std::clamp(sum, -static_cast<double>(kStressLimit), static_cast<double>(kStressLimit)));
}

int32_t SAVEDATA::getStressBaseTrue() const {
    const double sum = static_cast<double>(totalViolence_) + roomStress_ - kanshuPressure_;
    return rt::toInt32(std::max(sum, -static_cast<double>(kStressLimit)));
}

// The given pressure replaces kanshuPressure_ instead of adding to it; addStress 0 with the
// present pressure gives the same result as getStressBase.
int32_t SAVEDATA::StressBaseSimulator(int32_t addStress, int32_t pressure) const {
    const double sum = static_cast<double>(totalViolence_) + roomStress_ - pressure + addStress;
    return static_cast<int32_t>(std::clamp(sum, -static_cast<double>(kStressLimit), static_cast<double>(kStressLimit)));
}

int32_t SAVEDATA::getSkillBoudouDecrease() const { return loaded_ ? rt::toInt32(bonus_.riotSubtract) : 0; }

// Multipliers are turned into shares by taking off 1, then added, not multiplied: building 0.25,
// skill 1.1 and unique 1.2 give 0.55.
double SAVEDATA::getProductBonus() const {
    if (!loaded_) return 0;
    return bonus_.buildingIncomeBonus + (bonus_.skillIncomeMultiplier - 1) + (uniqueBonus_.productMultiplier - 1);
}

int32_t SAVEDATA::getProductByDay() const { return rt::toInt32(dailyProduct_); }

// Blank answers 0 even if computeRoomSums has counted such slots.
int32_t SAVEDATA::getBuildCounting(std::string_view classKey) const {
    if (classKey == ObjectFactory::class_Blank) return 0;
    auto it = builtCounts_.find(classKey);
    return it == builtCounts_.end() ? 0 : it->second;
}

}  // namespace zelko
