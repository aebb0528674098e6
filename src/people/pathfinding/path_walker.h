#pragma once
#include <cstdint>

#include "people/services/cell_point.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

// What a path finder asks of the character it walks.
class PathWalker {
public:
    // The cell the character stands on.
    virtual CellPoint getMyPosition() const = 0;
    // A glide toward this cell has just started.
    virtual void GetNewMemento(int32_t next_x, int32_t next_y) = 0;
    // The held route has been walked to its end.
    virtual void moveFinish() = 0;
    // A search of `getRoute` found no route.
    virtual void searchFalse() = 0;
    // The display object whose x and y the glide moves (the character itself).
    virtual rt::DisplayObject& walkerBody() = 0;

protected:
    ~PathWalker() = default;
};

}  // namespace zelko
