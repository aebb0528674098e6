#pragma once

#include "field/sections/prison_section.h"

namespace zelko {

// Section 2 of the field: build slots only, meeting at local cell (13, 16).
class SecondField : public PrisonSection {
public:
    explicit SecondField(SlotHolderMaker makeHolder = {}) : PrisonSection("SecondField", 2, {13, 16}, std::move(makeHolder)) {}
};

}  // namespace zelko
