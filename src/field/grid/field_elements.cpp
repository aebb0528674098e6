/*
 * Measures a footprint by its first row; the empty check keeps front() off an empty vector.
 */
#include "field/grid/field_elements.h"

namespace zelko {

int32_t FieldElements::getElementWidth() const {
    return elementArray.empty() ? 0 : static_cast<int32_t>(elementArray.front().size());
}

}  // namespace zelko
