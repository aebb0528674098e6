#pragma once
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/slots/slot_data.h"
#include "field/grid/field_sheet.h"
#include "field/objects/object_container.h"
#include "field/objects/slot_objects.h"
#include "field/sections/field_handles.h"
#include "field/sections/field_sections.h"
#include "field/template/field_mediator.h"
#include "platform/display/container.h"
#include "platform/runtime/headless_runtime.h"
#include "support/fakes/field/fake_slot_host.h"

namespace zelko::testing {

// The nine real sections set up as the field container sets them up: handles handed over,
// `_init`, the walk grid joined from their base grids, registered 1 to 9. Slots hold no record.
struct SectionField {
    rt::HeadlessRuntime runtime;
    FakeSlotHost host;
    FieldHandles handles;
    std::shared_ptr<rt::Container> field = std::make_shared<rt::Container>();
    std::vector<std::shared_ptr<PrisonSection>> sections;
    std::unique_ptr<FieldSheet> sheet;
    FieldMediator mediator;

    SectionField() {
        installSlotObjects();
        runtime.stage().addChild(field);
        sections = makeFieldSections([this](rt::Clip& art) { return ObjectContainer::takePlace(art, host); });
        FieldSheet::SectionTable table(3);
        for (const auto& s : sections) {
            field->addChild(s);
            s->setFieldHandles(handles);
            s->_init(nullptr, nullptr);
            table[static_cast<size_t>((s->sectionNumber() - 1) / 3)].push_back(s);
        }
        sheet = std::make_unique<FieldSheet>(table);
        mediator._init(*sheet);
        for (const auto& s : sections) mediator.registerField(*s);
    }

    PrisonSection& section(int n) const { return *sections[static_cast<size_t>(n - 1)]; }
    ObjectContainer& slot(int n, size_t k) const {
        return dynamic_cast<ObjectContainer&>(*section(n).getMyObjects()[k - 1]);
    }
    // Gives every build slot a record of the class and level, as loading the save does.
    void fillSlots(const std::string& classKey, int32_t level) const {
        for (const auto& s : sections) {
            for (const auto& holder : s->getMyObjects()) {
                auto record = std::make_shared<SlotData>();
                record->setClass(classKey);
                record->setLevel(level);
                holder->setSlotData(record);
            }
        }
    }
    int32_t code(int32_t x, int32_t y) const { return sheet->getCellStatus(y, x); }
};

// Global cells of the walk grid reachable from `start` in four directions over walkable codes
// (open floor, seats, counters, room floor).
inline std::set<std::pair<int32_t, int32_t>> reachable(const FieldSheet& sheet, std::pair<int32_t, int32_t> start) {
    auto walkable = [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= sheet.getFieldWidth() || y >= sheet.getFieldHeight()) return false;
        const int32_t c = sheet.getCellStatus(y, x);
        return c == 0 || c == 2 || c == 3 || c == 4 || c == 5;
    };
    std::set<std::pair<int32_t, int32_t>> seen;
    if (!walkable(start.first, start.second)) return seen;
    std::vector<std::pair<int32_t, int32_t>> todo{start};
    seen.insert(start);
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            std::pair<int32_t, int32_t> next{x + dx, y + dy};
            if (walkable(next.first, next.second) && seen.insert(next).second) todo.push_back(next);
        }
    }
    return seen;
}

}  // namespace zelko::testing
