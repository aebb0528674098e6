#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "field/template/field_templete.h"

namespace zelko {

class FieldObject;
class ObjectContainer;
struct FieldHandles;

// What the nine sections share: art created by the section's class name, a base grid and a
// meeting cell of their own, nothing on a click and, unless the section has facilities,
// nothing to build at preset. The concrete sections add their facilities and level hooks.
class PrisonSection : public FieldTemplete {
public:
    // `number` is the section's place in the field, 1 to 9; `meet` its meeting cell in local
    // cells. The art is the clip registered under `linkage`, which is also the class name.
    PrisonSection(std::string_view linkage, int number, CellPoint meet, SlotHolderMaker makeHolder);

    // The field's handles; the field hands them over with itself, before `_init`.
    void setFieldHandles(FieldHandles& handles) { handles_ = &handles; }
    int sectionNumber() const { return number_; }

    // The template's set-up, then a fresh copy of the base grid.
    void _init(Main* main, GameScene* gameScene) override;
    void onPreset(SAVEDATA& save) override;
    void onClick() override;

protected:
    void setMeetLocalPosition() override;

    // Fails with a GameError when the field has not handed them over.
    FieldHandles& handles() const;
    // A new facility holder at (x, y) of the section, added to it, holding the facility, whose
    // footprint it writes into the walk grid. Needs the walk grid.
    std::shared_ptr<ObjectContainer> placeFacility(std::shared_ptr<FieldObject> facility, double x, double y);
    // A named child of the art; a GameError naming the section when it is missing.
    rt::DisplayObject& artChild(std::string_view name) const;
    // Takes the named child out of the art; with `required` a missing one is a GameError.
    void removeFromArt(std::string_view name, bool required = true);
    // A global cell of the walk grid as a cell of this section.
    CellPoint localCell(int32_t global_x, int32_t global_y) const;
    // An effect clip of the art by name, taking no input, on top of everything in the section.
    std::shared_ptr<rt::Clip> addEffectClip(std::string_view linkage);
    // Puts a child of the section above all the others.
    void bringToFront(rt::DisplayObject& child);

private:
    int number_;
    CellPoint meet_;
    FieldHandles* handles_ = nullptr;
};

}  // namespace zelko
