/*
 * Computes a day's production, the whole money due each minute and the day-end experience. `calc`
 * sets the minute rate that `accrue` adds to the money given to `reset`, and `topUp` settles the
 * rest.
 */
#include "scene/game/day_product.h"

#include <cmath>

#include "platform/base/int32.h"

namespace zelko {

// From 7:30 to 17:00 the differences are 10 hours and -30 minutes; borrowing gives 9 hours and 30
// minutes, so 570.
int32_t DayProduct::dayMinutes(int32_t startHour, int32_t startMinute, int32_t finishHour, int32_t finishMinute) {
    int32_t hours = finishHour - startHour;
    int32_t minutes = finishMinute - startMinute;
    if (minutes < 0) {
        minutes += 60;
        --hours;
    }
    return hours * 60 + minutes;
}

void DayProduct::calc(double p, double w, double b, int32_t minutes) {
    productBairitsu = 1;
    base_product = std::floor(p * w);
    // A bonus of 0.127 counts as 12 percent, so p = 250 yields 30.
    bonus_product = std::floor(p * std::floor(b * 100) / 100);
    nowProduct = std::floor(base_product + bonus_product);
    productBairitsu = nowProduct / base_product;
    pro_p_min = nowProduct / minutes;
    nowProduct = std::ceil(pro_p_min * minutes);
}

// At a rate of 0.4 from 100, the sums 100.4 and 100.8 pay nothing and 101.2 pays 1.
double DayProduct::accrue() {
    haveMoney += pro_p_min;
    const double f = std::floor(haveMoney);
    if (f <= floorMoney) return 0;
    const double due = f - floorMoney;
    added += due;
    floorMoney = f;
    return due;
}

double DayProduct::topUp(double income) {
    added = income;
    return nowProduct > added ? rt::toInt32(nowProduct - added) : 0;
}

// A need of 1000 with violence 100 and ratio 1.5 gives (80 + 20) * 1.5 = 150, below the limit of
// 700.
int32_t dayEndExp(int32_t mustExp, int32_t violence, double productRatio) {
    const double guarantee = std::ceil(mustExp / 50.0);
    const double limit = std::ceil(mustExp * 0.7);
    const double fromPrisoners = std::ceil(violence * 0.8);
    const int32_t exp = rt::toInt32(std::ceil((fromPrisoners + guarantee) * productRatio));
    return exp > limit ? rt::toInt32(limit) : exp;
}

}  // namespace zelko
