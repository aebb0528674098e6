#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/slots/slot_data.h"
#include "field/grid/field_sheet.h"
#include "field/objects/object_container.h"
#include "field/objects/slot_objects.h"
#include "field/template/nine_sections.h"
#include "platform/runtime/headless_runtime.h"
#include "support/fakes/field/fake_slot_host.h"

namespace zelko::testing {

// Where a build slot stands in its section's art: the centre of its picture and its rotation.
struct SlotPlace {
    double x = 0, y = 0, rotation = 0;
};

// A slot centred on the 5 by 5 cells whose top-left is local cell (cx, cy).
inline SlotPlace slotAtCell(int cx, int cy, double rotation = 0) {
    return {cx * 30.0 + 75, cy * 30.0 + 75, rotation};
}

// Nine all-floor sections on the stage, joined into the walk grid. Section 5 (global origin
// cell 28, 23) carries build slots at the given places, made into holders on a fake host.
struct SlotField {
    FakeSlotHost host;
    test::NineSections nine;
    FieldSheet* sheet = nine.sheet.get();
    rt::HeadlessRuntime& runtime = nine.runtime;

    explicit SlotField(const std::vector<SlotPlace>& slots = {slotAtCell(2, 3)})
        : nine([this, &slots](int n) -> std::shared_ptr<test::TestSection> {
              if (n != 5) return nullptr;
              installSlotObjects();
              std::vector<std::string> names;
              for (size_t k = 1; k <= slots.size(); ++k) names.push_back("_slot" + std::to_string(k));
              auto art = test::sectionArt(names);
              for (size_t k = 0; k < names.size(); ++k) {
                  auto* slot = art->getChildByName(names[k]);
                  slot->x = slots[k].x;
                  slot->y = slots[k].y;
                  slot->rotation = slots[k].rotation;
              }
              return std::make_shared<test::TestSection>(
                  art, [this](rt::Clip& a) { return ObjectContainer::takePlace(a, host); });
          }) {}

    test::TestSection& section5() const { return *nine.sections[4]; }
    ObjectContainer& slot(size_t k = 1) const {
        return dynamic_cast<ObjectContainer&>(*section5().getMyObjects()[k - 1]);
    }
    // Hands the holder a record, as loading the save does.
    std::shared_ptr<SlotData> load(ObjectContainer& holder, const std::string& classKey, int32_t level) const {
        auto record = std::make_shared<SlotData>();
        record->setClass(classKey);
        record->setLevel(level);
        holder.setSlotData(record);
        return record;
    }
    // The 5 by 5 codes whose top-left is global cell (gx, gy).
    CellRows cells(int32_t gx, int32_t gy, int32_t w = 5, int32_t h = 5) const {
        CellRows out(static_cast<size_t>(h), std::vector<int32_t>(static_cast<size_t>(w)));
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) out[y][x] = sheet->getCellStatus(gy + y, gx + x);
        return out;
    }
};

}  // namespace zelko::testing
