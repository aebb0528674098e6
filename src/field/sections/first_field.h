#pragma once

#include "field/sections/prison_section.h"

namespace zelko {

// Section 1 of the field: build slots only, meeting at local cell (22, 10).
class FirstField : public PrisonSection {
public:
    explicit FirstField(SlotHolderMaker makeHolder = {}) : PrisonSection("FirstField", 1, {22, 10}, std::move(makeHolder)) {}
};

}  // namespace zelko
