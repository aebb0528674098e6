#include "field/sections/nine_field.h"

#include "data/state/savedata.h"

namespace zelko {

void NineField::onPreset(SAVEDATA& save) { setMyLv(save.electroLv()); }

}  // namespace zelko
