#pragma once
#include <cstdint>
#include <optional>

#include "data/records/masta_object_data.h"
#include "data/tables/table_row.h"

namespace zelko {

// One prisoner kind: its table by kind level (1..N).
class CharMastaType {
public:
    explicit CharMastaType(Table table) : myMasta(std::move(table)) {}

    // Capacity one prisoner uses ("useCapacity"); nothing outside 1..N.
    std::optional<MastaObjectData> getCapacity(int32_t lv) const;
    // Daily product of one prisoner, fraction cut ("Product"); nothing outside 1..N.
    std::optional<MastaObjectData> getSeisanryo(int32_t lv) const;
    // Violence of one prisoner; 0 outside 1..N.
    int32_t getViolence(int32_t lv) const;
    // Rank-up count (read, not used by any rule); 0 outside 1..N.
    int32_t getRankupSuu(int32_t lv) const;
    int32_t getMaxLv() const { return static_cast<int32_t>(myMasta.size()) - 1; }

private:
    const TableRow* row(int32_t lv) const;
    Table myMasta;
};

}  // namespace zelko
