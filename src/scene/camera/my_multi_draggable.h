#pragma once
#include "scene/camera/multi_draggable.h"

namespace zelko {

// The game's camera: a touch end while the camera is stopped does not end a gesture.
class MyMultiDraggable : public MultiDraggable {
public:
    using MultiDraggable::MultiDraggable;

protected:
    void end(const rt::TouchEvent& e) override;
};

}  // namespace zelko
