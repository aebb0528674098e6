/*
 * Moves money in and out of the save and works out the day's income, costs and experience.
 * calc_product loads product_ with the day's yield and multiplier, money_loop then pays what has
 * accrued, and topUpIncome pays what is still missing from the income booked so far. getDailyEXP
 * has to run before getResultData, which reads the experience it stored.
 */
#include <cmath>

#include "data/records/char_factory.h"
#include "data/records/exp_masta_type.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "scene/clock/time_keeper.h"
#include "scene/game/game_scene.h"

namespace zelko {
namespace {

const int32_t kDayMinutes = DayProduct::dayMinutes(TimeKeeper::DEFAULT_HOUR, TimeKeeper::DEFAULT_MINUTE,
                                                   TimeKeeper::FINISH_HOUR, TimeKeeper::FINISH_MINUTE);

}  // namespace

void GameScene::addMoney(double val, bool othersFlg) {
    val = std::ceil(val);
    _save.setMoney(_save.money() + val);
    if (othersFlg) {
        myStatus.addOthers(val);
        _footer->playGetCoinMC(val);
    } else {
        myStatus.addIncome(val);
    }
}

// Neither rounds nor compares with the balance, so a caller that must not overdraw has to check
// first.
void GameScene::payMoney(double val) { _save.setMoney(_save.money() - val); }

double GameScene::getKyuryo() const {
    double sum = 0;
    for (int32_t kind = 1; kind <= kGuardKinds; ++kind) {
        const int32_t held = _save.haveKanshu(kind);
        if (held <= 0) continue;
        // A kind without a record adds nothing; three guards at a cost of 200 add 600.
        if (auto guard = CharFactory::getKanshuNouryokuMasta(kind)) sum += static_cast<double>(held) * guard->getCost();
    }
    return sum;
}

double GameScene::getShokuhi() const {
    const int32_t food = myStatus.dailyFoodNo;
    if (food < 1 || food > kFoods) return 0;
    auto record = ObjectFactory::getFoodMasta(food);
    return record ? static_cast<double>(_save.human()) * record->getCost() : 0;
}

// Rounds down once, after adding: 10.5 and 20.5 give 31, where rounding each part first would give
// 30.
double GameScene::getPayout() const { return std::floor(getShokuhi() + getKyuryo()); }

void GameScene::resetMoneyAccumulators() { product_.reset(_save.money()); }

// Without a work record the day multiplies by 1.
void GameScene::calc_product() {
    double mag = 1;
    if (!isNight()) {
        const int32_t work = myStatus.dailyWorkNo;
        if (auto record = ObjectFactory::getWorkMasta(work, _save.getFactoriesLvByNo(work))) mag = record->getMag();
    }
    product_.calc(_save.getProductByDay(), mag, _save.getProductBonus(), kDayMinutes);
    _footer->_reload();
    _footer->_reloadIncome();
}

void GameScene::money_loop() {
    if (const double due = product_.accrue(); due > 0) addMoney(due);
    _footer->_reload();
}

void GameScene::topUpIncome() {
    if (const double more = product_.topUp(myStatus._income); more > 0) addMoney(more);
}

int32_t GameScene::getDayEndEXP() const {
    auto table = ObjectFactory::getExpMasta();
    const int32_t must = table ? table->getMustExp(_save.myLv()) : 0;
    return dayEndExp(must, _save.getExpBase(), product_.productBairitsu);
}

// Adds the experience on each call, so a second call for the same day would grant it twice.
int32_t GameScene::getDailyEXP() {
    dailyExp_ = getDayEndEXP();
    addExp(dailyExp_);
    return dailyExp_;
}

void GameScene::addExp(int32_t amount) {
    _save.addExp(amount);
    _header->addExp(amount);
}

// Rebuilds the held result in place, so a reference from an earlier call is no longer valid after
// the next one.
const ResultData& GameScene::getResultData() const {
    result_.emplace(getPayout(), myStatus._income, dailyExp_, brokenLost, getShokuhi(), getKyuryo(), myStatus.useMoney,
                    product_.base_product, product_.bonus_product, myStatus.dailyWorkNo, myStatus._others,
                    myStatus._coins_num);
    return *result_;
}

}  // namespace zelko
