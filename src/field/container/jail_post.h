#pragma once
#include "people/services/cell_point.h"

namespace zelko {

// Where the guard of a jail stands: one cell outside the door, facing the room.
struct JailPost {
    CellPoint post;
    CellPoint direction;
};

// The post of a 5 by 5 jail whose top-left cell is `jail`, turned by `rotation` degrees
// (clockwise positive): below the middle of the bottom row when unturned, carried a quarter
// of the way round the room per quarter turn. The direction is (0, -1) on the room's middle
// column, else (-1, 0) left of it and (1, 0) right of it.
JailPost jailPost(CellPoint jail, double rotation);

}  // namespace zelko
