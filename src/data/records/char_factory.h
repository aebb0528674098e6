#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/records/char_masta_type.h"
#include "data/records/employee_data_type.h"

namespace zelko {

// Typed access to the prisoner kinds and the guard kinds.
class CharFactory {
public:
    // A prisoner kind's table (kind clamped to 1..12).
    static std::shared_ptr<const CharMastaType> getCharMasta(int32_t charNo);
    static std::string getCharName(int32_t charNo);
    // The cached guard kind (0..9; 0 reads kind 1); nothing for a kind the table lacks.
    static std::shared_ptr<const EmployeeDataType> getKanshuNouryokuMasta(int32_t lv);
    static void clearCaches();
};

}  // namespace zelko
