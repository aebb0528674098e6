/*
 * Carries a finished day's figures as plain values. The constructor sets them once and the getters
 * hand them back unchanged; there are no setters, and no figure is derived from or checked against
 * another.
 */
#pragma once
#include <cstdint>

namespace zelko {

// The figures of one finished day, from the game scene to the result dialog.
class ResultData {
public:
    // Arguments are matched by position alone, and numeric types convert silently, so two swapped
    // figures still compile. Check the order at each call when adding or moving one.
    ResultData(double payout, double income, int32_t exp, double lost, double shokuhi, double kyuryo,
               double useMoney, double base_product, double bonus_product, int32_t workNo, double coins_val,
               int32_t maisu)
        : payout(payout), income(income), exp(exp), _lost(lost), _shokuhi(shokuhi), _kyuryo(kyuryo),
          useMoney(useMoney), base_product(base_product), bonus_product(bonus_product), workNo(workNo),
          coins_val(coins_val), _maisu(maisu) {}

    double getPayOut() const { return payout; }
    double getInCome() const { return income; }
    int32_t getExp() const { return exp; }
    double getLost() const { return _lost; }
    double getShokuhi() const { return _shokuhi; }
    double getKyuryo() const { return _kyuryo; }
    double getOtherUse() const { return useMoney; }
    // Base and bonus product are kept apart; neither getter includes the other's share.
    double getBaseProduct() const { return base_product; }
    double getBonusProduct() const { return bonus_product; }
    int32_t getWorkNo() const { return workNo; }
    double getCoinsValue() const { return coins_val; }
    int32_t getCoinMaisu() const { return _maisu; }
    // Nothing fills these: no riot, nothing bought, no mission counted.
    bool wasBoudou() const { return false; }
    int32_t getBoughtNum() const { return 0; }
    int32_t getMissionCompNum() const { return 0; }

private:
    // Members are initialised in this order, whatever the constructor's list says; keep the two in
    // step.
    double payout, income;
    int32_t exp;
    double _lost, _shokuhi, _kyuryo, useMoney, base_product, bonus_product;
    int32_t workNo;
    double coins_val;
    int32_t _maisu;
};

}  // namespace zelko
