/*
 * Lets a touch end reach the base class only while `startFlg` is set.
 */
#include "scene/camera/my_multi_draggable.h"

#include "platform/runtime/input.h"

namespace zelko {

void MyMultiDraggable::end(const rt::TouchEvent& e) {
    if (!startFlg) return;
    MultiDraggable::end(e);
}

}  // namespace zelko
