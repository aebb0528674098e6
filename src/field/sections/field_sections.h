#pragma once
#include <memory>
#include <vector>

#include "field/sections/prison_section.h"

namespace zelko {

// The nine sections of the field, 1 to 9 row by row from the top left: `FirstField`,
// `SecondField`, `SixthField`, `Fourfield`, `FifthField`, `ThridField`, `SeventhField`,
// `EightField`, `NineField`, named `_field1` to `_field9` and placed at (840c, 690r) for row r
// and column c. Build slots become holders through `makeHolder`.
std::vector<std::shared_ptr<PrisonSection>> makeFieldSections(const SlotHolderMaker& makeHolder);

}  // namespace zelko
