#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "field/grid/field_sheet.h"
#include "field/template/field_mediator.h"
#include "platform/display/container.h"
#include "platform/runtime/headless_runtime.h"
#include "section_fixture.h"

namespace zelko::test {

// Nine sections tiled at (840c, 690r) in a field container on the stage, joined into the walk
// grid and registered 1 to 9. sections[0] is section 1. `make` may supply section n; where it
// gives none, section n has no slots and meets at local cell (n, 2n).
struct NineSections {
    using SectionMaker = std::function<std::shared_ptr<TestSection>(int n)>;

    rt::HeadlessRuntime runtime;
    std::shared_ptr<rt::Container> field = std::make_shared<rt::Container>();
    std::vector<std::shared_ptr<TestSection>> sections;
    std::unique_ptr<FieldSheet> sheet;
    FieldMediator mediator;

    explicit NineSections(const SectionMaker& make = {}) {
        runtime.stage().addChild(field);
        FieldSheet::SectionTable table(3);
        for (int n = 1; n <= 9; ++n) {
            std::shared_ptr<TestSection> s = make ? make(n) : nullptr;
            if (!s) s = std::make_shared<TestSection>(sectionArt(), SlotHolderMaker{}, CellPoint{n, 2 * n});
            s->name = "_field" + std::to_string(n);
            s->x = field_geometry::SECTION_WIDTH * ((n - 1) % 3);
            s->y = field_geometry::SECTION_HEIGHT * ((n - 1) / 3);
            field->addChild(s);
            s->_init(nullptr, nullptr);
            sections.push_back(s);
            table[static_cast<size_t>((n - 1) / 3)].push_back(s);
        }
        sheet = std::make_unique<FieldSheet>(table);
        mediator._init(*sheet);
        for (auto& s : sections) mediator.registerField(*s);
    }

    TestSection* section(int n) const { return n == 0 ? nullptr : sections[static_cast<size_t>(n - 1)].get(); }
};

}  // namespace zelko::test
