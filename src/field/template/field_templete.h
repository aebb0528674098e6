#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "field/grid/field_geometry.h"
#include "field/grid/field_section.h"
#include "field/template/field_status.h"
#include "field/template/slot_holder.h"
#include "people/services/cell_point.h"
#include "platform/display/clip.h"

namespace zelko {

class FieldContainer;
class FieldMediator;
class FieldSaveData;
class FieldSheet;
class GameScene;
class Main;
class SAVEDATA;

// One of the nine sections of the field: its art (840 by 690 points, 28 by 23 cells), its
// own base grid, its build-slot holders, its place in the walk grid, its four neighbours and
// its meeting cell. The concrete sections override the facility, meeting-cell, level and
// work hooks; everything else is shared here.
//
// Held by shared_ptr (the walk grid keeps its sections weakly). The field container names it
// (`_field1` to `_field9`) and places it; the art is its only child at (0, 0).
class FieldTemplete : public rt::Clip, public FieldSection {
public:
    static constexpr int32_t cell_size = field_geometry::CELL_SIZE;

    // `makeHolder` turns the art's `_slot<k>` clips into holders; a section without slots may
    // pass none.
    FieldTemplete(std::shared_ptr<rt::Clip> art, SlotHolderMaker makeHolder);

    // Keeps the two references and runs `fieldInit`; a section then sets its base grid.
    virtual void _init(Main* main, GameScene* gameScene);
    void setMyFieldContainer(FieldContainer& container) { myContainer = &container; }
    // Builds the section's facilities. Every section overrides it.
    virtual void onPreset(SAVEDATA& save);

    // From the registry: keeps the walk grid, hands it to every holder, fixes origin and box.
    void setMyFieldSheet(FieldSheet& sheet);
    bool checkIncluding(int32_t global_x, int32_t global_y) const override;
    // The origin cell.
    CellPoint getFieldGlobalPos() const { return global_min; }

    // Keeps the section's slot records and binds them to the holders (record i to `_slot<i+1>`).
    void setFieldData(std::shared_ptr<FieldSaveData> data);
    void loadData();
    // The holders, `_slot1` first.
    const std::vector<std::shared_ptr<SlotHolder>>& getMyObjects() const { return objContainers; }

    // The local cell under (x, y) of the field container; none off the section. Both edges
    // belong to the section, so a point on the left or top edge gives -1.
    std::optional<CellPoint> getCellPoint(double x, double y);
    // Nothing calls it; every section overrides it with nothing.
    virtual void onClick();

    const CellRows& getFieldSheet() const override { return fieldStatus.getFieldSheet(); }
    void setMyMediator(FieldMediator& mediator) { _myMediator = &mediator; }
    // Looks for the four neighbours among the registered sections, by position.
    void searchConnect();
    FieldTemplete* getTopField() const { return topField; }
    FieldTemplete* getBottomField() const { return bottomField; }
    FieldTemplete* getLeftField() const { return leftField; }
    FieldTemplete* getRightField() const { return rightField; }

    int32_t getFieldWidth() const { return fieldStatus.getFieldWidth(); }
    int32_t getFieldHeight() const { return fieldStatus.getFieldHeight(); }

    // The meeting cell in global cells, asked of the section once and then kept.
    CellPoint getMeeting_pos();

    // Shine and rope on every empty unlocked holder; true when any was highlighted. The
    // sizes are not looked at.
    bool call_glossyMCs(int32_t sizeX, int32_t sizeY);
    void stop_glossyMCs();

    // The floor skin of the ground and the plant; only those sections override it.
    virtual void setMyLv(int32_t val);
    // A prisoner sat down to work on, or left, a global cell; the work effects of a section.
    virtual void toAction(int32_t global_x, int32_t global_y);
    virtual void toActionStop(int32_t global_x, int32_t global_y);
    // Every work animation of the section ends.
    virtual void effectStop();

    int32_t my_globalx = 0, my_globaly = 0;
    CellPoint global_min, global_max;
    int32_t cell_x = 0, cell_y = 0;
    // Found by `searchConnect`, never cleared. Sections live as long as the field.
    FieldTemplete* topField = nullptr;
    FieldTemplete* bottomField = nullptr;
    FieldTemplete* leftField = nullptr;
    FieldTemplete* rightField = nullptr;
    std::shared_ptr<FieldSaveData> _fieldData;

protected:
    // Sets meet_local_x and meet_local_y. Every section overrides it.
    virtual void setMeetLocalPosition();
    // The section's art, as the editor drew it.
    rt::Clip& art() const { return *art_; }

    FieldStatus fieldStatus{0, 0};
    int32_t meet_local_x = 0, meet_local_y = 0;
    FieldContainer* myContainer = nullptr;
    FieldSheet* myFieldSheet = nullptr;
    FieldMediator* _myMediator = nullptr;
    Main* main = nullptr;
    GameScene* gameScene = nullptr;

private:
    void fieldInit();
    std::vector<rt::Clip*> slotArt() const;

    std::shared_ptr<rt::Clip> art_;
    SlotHolderMaker makeHolder_;
    std::optional<CellPoint> meet_p;
    std::vector<std::shared_ptr<SlotHolder>> objContainers;
};

}  // namespace zelko
