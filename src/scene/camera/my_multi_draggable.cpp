#include "scene/camera/my_multi_draggable.h"

#include "platform/runtime/input.h"

namespace zelko {

void MyMultiDraggable::end(const rt::TouchEvent& e) {
    if (!startFlg) {
        // The finger is still let go of, so that it does not linger into the next gesture.
        if (holds(e.touchId)) dropTouches();
        return;
    }
    MultiDraggable::end(e);
}

}  // namespace zelko
