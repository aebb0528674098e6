#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/table_row.h"

namespace zelko {

// The tutorial lines: a text with mark-up and its scenario key, rows 1..N.
class TutorialMasta {
public:
    static constexpr std::string_view SCENERIO_OP = "OP";
    static constexpr std::string_view SCENERIO_BUILD = "BUILD";
    static constexpr std::string_view SCENERIO_EMPLOYEE = "EMPLOYEE";
    static constexpr std::string_view SCENERIO_PLAN = "PLAN";
    static constexpr std::string_view SCENERIO_DAYEND = "DAYEND";

    explicit TutorialMasta(Table table) : myMasta(std::move(table)) {}

    int32_t getNum() const { return static_cast<int32_t>(myMasta.size()) - 1; }
    // The text and the scenario key of line i; "" outside 1..N.
    const std::string& getText(int32_t i) const { return cellOf(i, 0); }
    const std::string& getScenario(int32_t i) const { return cellOf(i, 1); }

private:
    const std::string& cellOf(int32_t i, size_t cell) const;
    Table myMasta;
};

}  // namespace zelko
