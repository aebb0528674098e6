#include "field/sections/unique_field.h"

namespace zelko {

void UniqueField::_init(Main* mainRef, GameScene* scene) {
    PrisonSection::_init(mainRef, scene);
    handles().*handle_ = this;
}

}  // namespace zelko
