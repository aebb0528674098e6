#pragma once

#include "field/sections/prison_section.h"

namespace zelko {

// Section 4 of the field: build slots only, meeting at local cell (8, 20).
class Fourfield : public PrisonSection {
public:
    explicit Fourfield(SlotHolderMaker makeHolder = {}) : PrisonSection("Fourfield", 4, {8, 20}, std::move(makeHolder)) {}
};

}  // namespace zelko
