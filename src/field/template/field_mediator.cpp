/*
 * Joins the sections into one field. Registration links a section to its neighbours and to the
 * walk grid, and a tap is then resolved by asking the sections in order of registration. The walk
 * grid has to be given first, because registration throws without it.
 */
#include "field/template/field_mediator.h"

#include <algorithm>

#include "field/grid/field_geometry.h"
#include "field/template/field_templete.h"
#include "platform/base/game_error.h"
#include "platform/runtime/input.h"

namespace zelko {

void FieldMediator::_init(FieldSheet& sheet) {
    _myFieldSheet = &sheet;
    if (!tapArea) tapArea.emplace(sheet);
}

void FieldMediator::setFieldContainer(FieldContainer& container) {
    _fieldContainer = &container;
    cell_size = field_geometry::CELL_SIZE;
}

void FieldMediator::registerField(FieldTemplete& section) {
    if (!_myFieldSheet) {
        throw rt::GameError("FieldMediator: section " + section.name + " registered before the walk grid was given");
    }
    if (std::find(fields.begin(), fields.end(), &section) != fields.end()) return;
    fields.push_back(&section);
    section.setMyMediator(*this);
    // Every section searches again, because each search fills only the searcher's own links: the
    // newcomer may be the missing neighbour of an older section.
    for (FieldTemplete* f : fields) f->searchConnect();
    section.setMyFieldSheet(*_myFieldSheet);
}

void FieldMediator::saveTapCell(const rt::TouchEvent& press) {
    if (!tapArea) return;
    for (FieldTemplete* f : fields) {
        // The sections stand in the field container: its space is their parent's.
        const rt::Container* container = f->parent();
        if (!container) continue;
        const rt::Point p = container->globalToLocal({press.stageX, press.stageY});
        if (auto cell = f->getCellPoint(p.x, p.y)) {
            tapArea->record(cell->x, cell->y, *f);
            return;
        }
    }
}

}  // namespace zelko
