/*
 * Creates the sections and derives each one's name and place from its own number, so the two
 * cannot drift apart from the section's identity. The list is also written in number order, which
 * is not the order the class names suggest: SixthField is section 3 and ThridField is section 6.
 */
#include "field/sections/field_sections.h"

#include <string>

#include "field/grid/field_geometry.h"
#include "field/sections/eight_field.h"
#include "field/sections/fifth_field.h"
#include "field/sections/first_field.h"
#include "field/sections/fourfield.h"
#include "field/sections/nine_field.h"
#include "field/sections/second_field.h"
#include "field/sections/seventh_field.h"
#include "field/sections/sixth_field.h"
#include "field/sections/thrid_field.h"

namespace zelko {

std::vector<std::shared_ptr<PrisonSection>> makeFieldSections(const SlotHolderMaker& makeHolder) {
    std::vector<std::shared_ptr<PrisonSection>> sections = {
        std::make_shared<FirstField>(makeHolder),   std::make_shared<SecondField>(makeHolder),
        std::make_shared<SixthField>(makeHolder),   std::make_shared<Fourfield>(makeHolder),
        std::make_shared<FifthField>(makeHolder),   std::make_shared<ThridField>(makeHolder),
        std::make_shared<SeventhField>(makeHolder), std::make_shared<EightField>(makeHolder),
        std::make_shared<NineField>(makeHolder),
    };
    for (const auto& section : sections) {
        // Zero-based, so that remainder and quotient give column and row: section 6 has index 5,
        // thus column 2 and row 1.
        const int index = section->sectionNumber() - 1;
        section->name = "_field" + std::to_string(index + 1);
        section->x = field_geometry::SECTION_WIDTH * (index % field_geometry::SECTIONS_ACROSS);
        section->y = field_geometry::SECTION_HEIGHT * (index / field_geometry::SECTIONS_ACROSS);
    }
    return sections;
}

}  // namespace zelko
