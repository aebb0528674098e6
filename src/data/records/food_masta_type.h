#pragma once
#include <cstdint>
#include <string>

#include "data/tables/table_row.h"

namespace zelko {

// One food: name, unlock level, cost per prisoner per day, change of the riot percentage.
class FoodMastaType {
public:
    explicit FoodMastaType(const TableRow& row)
        : foodName(row.cell(0)), unlockLv(row.intAt(1)), CostPerHum(row.intAt(2)),
          decreaseValue(row.realAt(3)) {}

    const std::string& getName() const { return foodName; }
    int32_t getUnlockLv() const { return unlockLv; }
    int32_t getCost() const { return CostPerHum; }
    double getDecrease() const { return decreaseValue; }

private:
    std::string foodName;
    int32_t unlockLv;
    int32_t CostPerHum;
    double decreaseValue;
};

}  // namespace zelko
