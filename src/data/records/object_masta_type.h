#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/masta_object_data.h"
#include "data/tables/table_row.h"

namespace zelko {

// One rank of one slot room, from the 8 cells of its rank row.
class ObjectMastaType {
public:
    static constexpr std::string_view Boost_key = "Boost";
    static constexpr std::string_view Medical_key = "Medical";
    static constexpr std::string_view Kanshu_key = "Kanshu";

    ObjectMastaType(std::string myClass, const TableRow& row);

    const std::string& getClass() const { return myClass; }
    const MastaObjectData& getCost() const { return cost; }
    const MastaObjectData& getCapacity() const { return capacity; }
    const MastaObjectData& getZoukaryo() const { return zoukaryo; }
    const MastaObjectData& getMerit() const { return merit; }
    const MastaObjectData& getDemerit() const { return demerit; }
    const MastaObjectData& getStress() const { return stress; }
    const std::string& getDetail() const { return details; }
    int32_t getkaihouLv() const { return kaihouLv; }
    // "Boost" (merit in percent of income) for the rooms that carry one, else "".
    std::string getMeritKey() const;

    // The merit key of a slot-room class.
    static std::string meritKeyOf(std::string_view myClass);

private:
    std::string myClass;
    MastaObjectData cost, capacity, zoukaryo, merit, demerit, stress;
    std::string details;
    int32_t kaihouLv;
};

}  // namespace zelko
