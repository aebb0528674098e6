#pragma once
#include <cstdint>

namespace zelko {

// The day's product and its payment as income game minute by game minute. The accumulator
// starts from the money held at every day and night start; only its whole part is paid, so
// the minute steps may fall short of the product and the day's end tops the income up.
struct DayProduct {
    // Minutes from the clock's start to its finish; a negative minute difference borrows an hour.
    static int32_t dayMinutes(int32_t startHour, int32_t startMinute, int32_t finishHour, int32_t finishMinute);

    double haveMoney = 0;
    double floorMoney = 0;
    double pro_p_min = 0;
    double nowProduct = 0;
    double base_product = 0;
    double bonus_product = 0;
    // nowProduct / base_product before the last rounding; NaN for a base of 0.
    double productBairitsu = 1;
    // Income paid by the minute; the recorded income after the top-up.
    double added = 0;

    // Production p under the work multiplier w and the production bonus b (a share; only
    // whole percent count), spread over a day of `minutes`.
    void calc(double p, double w, double b, int32_t minutes);
    void reset(double money) { haveMoney = floorMoney = money; }
    // One minute's accrual: the whole money that fell due, 0 if none.
    double accrue();
    // What the day's income still lacks of the product, cut to a 32-bit integer; 0 if nothing.
    double topUp(double income);
};

// The day's experience at the level's need `mustExp` and the prisoners' violence total: a
// guarantee of 1/50 of the need plus 80 % of the violence, times the product ratio, at most
// 70 % of the need. An undefined ratio gives 0.
int32_t dayEndExp(int32_t mustExp, int32_t violence, double productRatio);

}  // namespace zelko
