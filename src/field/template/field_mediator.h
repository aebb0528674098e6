#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "field/template/tap_area.h"

namespace rt {
class TouchEvent;
}  // namespace rt

namespace zelko {

class FieldContainer;
class FieldSheet;
class FieldTemplete;
class HumanContainer;

// The registry of the field's sections: joins them to the walk grid and to each other, and
// remembers the last tapped cell for the tap cursor. Sections live as long as the field.
class FieldMediator {
public:
    // Keeps the walk grid; the tap record is made with the first one.
    void _init(FieldSheet& sheet);
    // Keeps the field container and takes its cell size.
    void setFieldContainer(FieldContainer& container);
    // The people layer; kept, not used here.
    void setMyHumanContainer(HumanContainer& people) { _humanContainer = &people; }

    // Appends the section (once), lets every registered section look for its neighbours and
    // hands the new one the walk grid. Fails with a GameError before `_init`.
    void registerField(FieldTemplete& section);
    // The registered sections in order of registration.
    const std::vector<FieldTemplete*>& getContains() const { return fields; }

    // Records the cell under the press: the first registered section with a cell there wins.
    // A press off every section, or before `_init`, keeps the last record.
    void saveTapCell(const rt::TouchEvent& press);

    // The recorded tap; 0 and none before the first.
    int32_t getLocalCellX() const { return tapArea ? tapArea->cellX : 0; }
    int32_t getLocalCellY() const { return tapArea ? tapArea->cellY : 0; }
    int32_t getGlobalCellX() const { return tapArea ? tapArea->globalX : 0; }
    int32_t getGlobalCellY() const { return tapArea ? tapArea->globalY : 0; }
    FieldTemplete* getField() const { return tapArea ? tapArea->targetField : nullptr; }

    // 30 once the field container is handed over, 0 before.
    int32_t getFieldCellSize() const { return cell_size; }

private:
    std::vector<FieldTemplete*> fields;
    std::optional<TapArea> tapArea;
    int32_t cell_size = 0;
    FieldSheet* _myFieldSheet = nullptr;
    FieldContainer* _fieldContainer = nullptr;
    HumanContainer* _humanContainer = nullptr;
};

}  // namespace zelko
