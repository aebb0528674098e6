/*
 * Turns the master rows of a room class or a unique facility into the strings for one rank and for
 * the step to the next. Both builders run the same way: fetch the row, return nullopt if it is
 * missing, fill in the current values, then fetch the row of rank + 1 and either fill in the
 * change and next values or let noNext dash them. Differences between ranks are cleared of binary
 * noise before their sign is tested, so a tiny rounding error never shows as a gain or a loss.
 */
#include "ui/hud/status/status_sheet.h"

#include <cmath>

#include "app/util/decimal.h"
#include "app/util/my_util.h"
#include "data/records/object_factory.h"
#include "data/slots/unique_id.h"
#include "data/state/savedata.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/base/int32.h"
#include "ui/hud/menu/panel_text.h"

namespace zelko {

using panel_text::figure;

namespace {

// Checked before the lookup of rank + 1, so at rank 5 no further row is even asked for.
constexpr int32_t kTopRank = 5;
constexpr const char* kNone = "--";
constexpr const char* kNoPrice = "----";

// A value with binary noise below a millionth dropped, so that 1.1 × 100 stays 110.

int32_t whole(double v) { return rt::toInt32(std::trunc(dropBinaryNoise(v))); }

// Less stress is good for the player, so a negative difference gets the merit colour, a positive
// one the minus colour and no change white.
uint32_t stressColour(double diff) {
    return diff < 0 ? panel_text::MERIT_COLOR : diff > 0 ? panel_text::MINUS_COLOR : panel_text::WHITE;
}

// Null for a key outside these seven as well as for a row the getter lacks; ofUnique turns both
// into nullopt.
std::shared_ptr<const WorkMastaType> uniqueRow(std::string_view key, int32_t rank) {
    if (key == ObjectFactory::class_Bath) return ObjectFactory::getBathMasta(rank);
    if (key == ObjectFactory::class_Lunch) return ObjectFactory::getLunchMasta(rank);
    if (key == ObjectFactory::class_Ground) return ObjectFactory::getGroundMasta(rank);
    if (key == ObjectFactory::class_Factory) return ObjectFactory::getFactoryMasta(rank);
    if (key == ObjectFactory::class_Sewing) return ObjectFactory::getSewingMasta(rank);
    if (key == ObjectFactory::class_Laundry) return ObjectFactory::getLaundryMasta(rank);
    if (key == ObjectFactory::class_Electro) return ObjectFactory::getElectroMasta(rank);
    return nullptr;
}

// Leaves cost, nextKaihouLv and nextStressColor at their defaults, so price() then gives the
// dashes.
void noNext(StatusSheet& s) {
    s.addCapacity = s.addStress = s.addBoost = kNone;
    s.nextCapacity = s.nextStress = s.nextBonus = kNone;
}

}  // namespace

// A cost of 0 stands both for no next rank and for a free one, and both show dashes.
std::string StatusSheet::price() const { return cost > 0 ? MyUtil::split3degitNumber(cost) : kNoPrice; }

// In binary 1.1 × 100 comes out just above 110, and ceil alone would make it 111 and the bonus 11;
// with the noise dropped first it stays 10.
int32_t StatusSheet::bonusPercent(double multiplier) { return rt::toInt32(std::ceil(dropBinaryNoise(multiplier * 100))) - 100; }

// Returns the same keys that uniqueRow compares with, so the result can go straight into ofUnique.
// An empty result finds no row there.
std::string StatusSheet::uniqueClassOf(int32_t tag) {
    switch (tag) {
        case UniqueID::UniqueID_Bath: return std::string(ObjectFactory::class_Bath);
        case UniqueID::UniqueID_Shokudo: return std::string(ObjectFactory::class_Lunch);
        case UniqueID::UniqueID_Ground: return std::string(ObjectFactory::class_Ground);
        case UniqueID::UniqueID_Factory: return std::string(ObjectFactory::class_Factory);
        case UniqueID::UniqueID_Sewing: return std::string(ObjectFactory::class_Sewing);
        case UniqueID::UniqueID_Laundry: return std::string(ObjectFactory::class_Laundry);
        case UniqueID::UniqueID_Electro: return std::string(ObjectFactory::class_Electro);
        default: return {};
    }
}

std::optional<StatusSheet> StatusSheet::ofRoom(const std::string& classKey, int32_t rank) {
    auto row = ObjectFactory::getClassMasta(classKey, rank);
    if (!row) return std::nullopt;
    StatusSheet s;
    s.classKey = classKey;
    s.name = ObjectFactory::getRoomNameFromClass(classKey);
    s.detail = row->getDetail();
    s.rank = rank;
    s.capacity = row->getCapacity().getData();
    s.stress = row->getStress().getData();
    s.bonus = row->getMerit().getData();
    // Only a merit of the boost kind is a percentage, so this flag decides whether nowBonus and
    // nextBonus show a number or dashes.
    const bool boost = row->getMeritKey() == ObjectMastaType::Boost_key;

    s.nowStress = figure(s.stress);
    s.nowCapacity = figure(s.capacity);
    s.nowBonus = boost ? "+" + figure(s.bonus) + "%" : kNone;

    auto next = rank + 1 <= kTopRank ? ObjectFactory::getClassMasta(classKey, rank + 1) : nullptr;
    s.hasNext = next != nullptr;
    if (!next) {
        noNext(s);
        return s;
    }
    // The price is read from the row of the next rank: a row holds what it costs to reach its own
    // rank.
    s.cost = rt::toInt32(next->getCost().getData());
    const int32_t nextCap = whole(next->getCapacity().getData());
    const int32_t nextStress = whole(next->getStress().getData());
    const int32_t nextBonus = whole(next->getMerit().getData());

    // Only a rise is shown: from 10 to 15 gives "+5%", while an equal or lower value gives dashes.
    const double boostGain = dropBinaryNoise(nextBonus - s.bonus);
    s.addBoost = boostGain > 0 ? "+" + figure(boostGain) + "%" : kNone;
    // The bare number goes out without sign or percent, unlike nowBonus, because the template is
    // to take it.
    s.nextBonusTemplated = boost;
    s.nextBonus = boost ? std::to_string(nextBonus) : kNone;

    const double stressGain = dropBinaryNoise(nextStress - s.stress);
    s.nextStress = std::to_string(nextStress);
    s.nextStressColor = stressColour(stressGain);
    // A negative figure brings its own minus sign, so the plus is added for zero and for rises
    // only.
    s.addStress = stressGain < 0 ? figure(stressGain) : "+" + figure(stressGain);

    s.addCapacity = "+" + figure(nextCap - s.capacity);
    s.nextCapacity = std::to_string(nextCap);

    // The unlock level is filled in only if the next rank lies within the highest level the unlock
    // manager gives for this class; otherwise it stays 0.
    if (rank + 1 <= UnlockStatusManager::getInstance().getMaxLv(classKey)) s.nextKaihouLv = next->getkaihouLv();
    return s;
}

// The rank comes from the saved state, not from the caller, so the sheet follows the facility's
// present level.
std::optional<StatusSheet> StatusSheet::ofUnique(const std::string& classKey, const SAVEDATA& save) {
    const int32_t rank = save.getUniqueLv(classKey);
    auto row = uniqueRow(classKey, rank);
    if (!row) return std::nullopt;
    StatusSheet s;
    s.classKey = classKey;
    s.unique = true;
    s.works = ObjectFactory::isFactories(classKey);
    s.name = row->getName();
    s.detail = row->getDetail();
    s.rank = rank;
    // floor rounds towards minus infinity, so a risk of -2.5 counts as -3.
    s.stress = std::floor(row->getRiskMag());
    s.bonus = bonusPercent(row->getMag());
    s.stressIconFrame = "boudouFrame";

    // A positive risk is not shown at all; zero and below are shown as a percentage.
    s.nowStress = s.stress <= 0 ? figure(s.stress) + "%" : kNone;
    s.nowCapacity = kNone;
    const int32_t bonus = rt::toInt32(s.bonus);
    // A multiplier of 1.1 has bonus 10: the works show the whole factor, "×110%", and the electro
    // facility the bonus alone, "10%".
    if (s.works)
        s.nowBonus = "×" + std::to_string(bonus + 100) + "%";
    else if (classKey == ObjectFactory::class_Electro)
        s.nowBonus = std::to_string(bonus) + "%";
    else
        s.nowBonus = kNone;

    auto next = rank + 1 <= kTopRank ? uniqueRow(classKey, rank + 1) : nullptr;
    s.hasNext = next != nullptr;
    if (!next) {
        noNext(s);
        // Nothing further to compare: the label and icon of the facility's own kind of bonus.
        if (s.works) {
            s.bonusLabel = "仕事ボーナス";
            s.bonusIconFrame = "workFrame";
        }
        return s;
    }
    s.nextKaihouLv = next->getUnlockLv();
    // Unique facilities have no capacity to compare, so these stay dashed whatever the next row
    // holds.
    s.addCapacity = s.nextCapacity = kNone;
    s.cost = next->getCost();

    const double nextRisk = next->getRiskMag();
    if (nextRisk > 0) {
        s.addStress = s.nextStress = kNone;
    } else {
        // Measured against the floored present risk: from -5 to -8 the difference is -3, written
        // "-3%" in the merit colour.
        const int32_t diff = whole(nextRisk - s.stress);
        s.nextStressColor = stressColour(diff);
        s.nextStress = figure(nextRisk) + "%";
        s.addStress = std::to_string(diff) + "%";
    }

    // Both sides are whole percentages by now, so the gain is exact integer arithmetic:
    // multipliers 1.1 and 1.25 give 10 and 25, a gain of 15.
    const int32_t nextBonus = bonusPercent(next->getMag());
    const int32_t gain = nextBonus - bonus;
    // Any change is written after a plus sign, a fall too ("+-5%").
    s.addBoost = gain != 0 ? "+" + std::to_string(gain) + "%" : kNone;
    // The work label and icon are set only with a bonus to show; otherwise the income defaults of
    // the struct remain.
    if (nextBonus != 0 && s.works) {
        s.bonusLabel = "仕事ボーナス";
        s.bonusIconFrame = "workFrame";
        s.nextBonus = "×" + std::to_string(nextBonus + 100) + "%";
    } else if (nextBonus != 0) {
        s.nextBonus = std::to_string(nextBonus) + "%";
    } else {
        s.nextBonus = kNone;
    }
    return s;
}

}  // namespace zelko
