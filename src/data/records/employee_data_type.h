#pragma once
#include <cstdint>
#include <string>

#include "data/tables/table_row.h"

namespace zelko {

// One guard kind: name, daily wage of one guard, pressure one guard puts on stress.
class EmployeeDataType {
public:
    explicit EmployeeDataType(const TableRow& row)
        : name(row.cell(0)), dayByCost(row.intAt(1)), performance(row.intAt(2)) {}

    const std::string& getName() const { return name; }
    int32_t getCost() const { return dayByCost; }
    int32_t getPerformance() const { return performance; }

private:
    std::string name;
    int32_t dayByCost;
    int32_t performance;
};

}  // namespace zelko
