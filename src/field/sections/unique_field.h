#pragma once
#include <cstdint>
#include <string_view>

#include "field/sections/field_handles.h"
#include "field/sections/prison_section.h"

namespace zelko {

// A section that is a facility in itself, the exercise ground or the power plant: the field
// keeps it under a handle, and it has a level of its own.
class UniqueField : public PrisonSection {
public:
    using Handle = FieldTemplete* FieldHandles::*;

    UniqueField(std::string_view linkage, int number, CellPoint meet, Handle handle, SlotHolderMaker makeHolder)
        : PrisonSection(linkage, number, meet, std::move(makeHolder)), handle_(handle) {}

    // Also stores the section under its handle.
    void _init(Main* main, GameScene* gameScene) override;
    void setMyLv(int32_t val) override { myLevel = val; }
    int32_t getMyLv() const { return myLevel; }

private:
    Handle handle_;
    int32_t myLevel = 0;
};

}  // namespace zelko
