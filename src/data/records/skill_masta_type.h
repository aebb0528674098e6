#pragma once
#include <cstdint>
#include <string>

#include "data/records/masta_object_data.h"
#include "data/tables/table_row.h"

namespace zelko {

// One training course: its name, its table by level (1..10) and, by its number, the meaning
// of its merit.
class SkillMastaType {
public:
    SkillMastaType(int32_t no, std::string name, Table table);

    const std::string& getName() const { return myName; }
    int32_t getNo() const { return myMastaNo; }
    // The price of level lv (NaN for a level without a row).
    double getCost(int32_t lv) const;
    // The merit at level lv, with the course's merit key.
    MastaObjectData getMerit(int32_t lv) const;
    // Courses 3 and above multiply; 1 and 2 add.
    bool isMultipler() const { return myMastaNo >= 3; }
    const std::string& getMeritDetail() const { return detail; }
    const std::string& getMeritKey() const { return key; }

private:
    double cellOf(int32_t lv, size_t cell) const;

    int32_t myMastaNo;
    std::string myName;
    Table myMasta;
    std::string detail;
    std::string key;
};

}  // namespace zelko
