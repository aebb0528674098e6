#pragma once
#include <cstdint>
#include <string>

#include "data/tables/table_row.h"

namespace zelko {

// One rank of a work or an area: price, multiplier, risk value, detail and unlock level.
// The rank is kept as asked for, even where the table getter clamped it.
class WorkMastaType {
public:
    WorkMastaType(std::string genreKey, int32_t lv, const TableRow& row);

    std::string getName() const;
    const std::string& getKey() const { return genreKey; }
    int32_t getLv() const { return mastaLv; }
    int32_t getCost() const { return cost; }
    double getMag() const { return bairitsu; }
    double getRiskMag() const { return riskBairitsu; }
    const std::string& getDetail() const { return detailString; }
    int32_t getUnlockLv() const { return unlockLv; }

private:
    std::string genreKey;
    int32_t mastaLv;
    int32_t cost;
    double bairitsu;
    double riskBairitsu;
    std::string detailString;
    int32_t unlockLv;
};

}  // namespace zelko
