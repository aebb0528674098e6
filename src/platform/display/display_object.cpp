/*
 * Gives tree nodes their transforms, bounds, hit tests, masks and event routing. These walk the
 * raw parent pointers, which the container code maintains, and coordinates are converted between
 * objects by way of the root of the tree. Bounds and shape hits descend into children, while
 * events travel from the root down to the target and, if they bubble, back up. Masks carry a count
 * of their users, kept by setMask and the destructor.
 */
#include "platform/display/display_object.h"

#include <vector>

#include "platform/display/container.h"
#include "platform/display/stage.h"

namespace rt {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may live on elsewhere; without this it would go on counting as a mask and stay out
    // of its container's bounds.
    if (mask_) mask_->maskUsers_--;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    // A detached tree has some other object as its root, so the cast gives null.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // The old mask is released before the new one is counted, so setting the same mask again
    // leaves its count unchanged.
    if (mask_) mask_->maskUsers_--;
    mask_ = std::move(m);
    if (mask_) mask_->maskUsers_++;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // Each parent is multiplied on the left, so the object's own transform applies first and the
    // root's last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

const DisplayObject* DisplayObject::parentSpace() const {
    // Without a parent, width() and height() are measured in the object's own space, so its own
    // scale does not affect them.
    return parent_ ? static_cast<const DisplayObject*>(parent_) : this;
}

void DisplayObject::collectBounds(const Matrix& toSpace, Rect& acc) const {
    Rect c = contentBounds();
    if (!c.none()) acc = acc.united(toSpace.mapRect(c));
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix toSpace;  // identity: own space
    // Goes up to the root and down into `space`, so both objects must be in the same tree for the
    // result to have meaning.
    if (space && space != this) toSpace = space->concatenatedMatrix().inverted() * concatenatedMatrix();
    Rect acc;
    collectBounds(toSpace, acc);
    // With no content the result is a zero-size rectangle at the object's origin, expressed in the
    // requested space.
    if (acc.none()) {
        Point o = toSpace.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return acc;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    Point local = globalToLocal({stageX, stageY});
    // Tested in the object's own space, so for a rotated object the box turns with it.
    if (!shapeFlag) return getBounds(this).contains(local);
    if (hitTestContent(local)) return true;
    if (auto c = dynamic_cast<const Container*>(this)) {
        for (const auto& ch : c->children()) {
            if (ch->visible && ch->hitTestPoint(stageX, stageY, true)) return true;
        }
    }
    return false;
}

void DisplayObject::dispatch(Event& event) {
    // The path is fixed before any listener runs, and held so that nothing on it dies mid-way.
    std::vector<std::shared_ptr<DisplayObject>> path;
    // Nearest parent first, hence the reversed walk when capturing. Ancestors must be owned by a
    // shared_ptr; only the target may be without one.
    for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back(p->shared_from_this());
    std::shared_ptr<DisplayObject> self;
    try {
        self = shared_from_this();
    } catch (const std::bad_weak_ptr&) {
        // Not held by a shared_ptr (a stack object in a test): dispatch without holding.
    }
    event.target_ = this;
    // Cleared so that an event stopped in an earlier dispatch can be sent again.
    event.stopped_ = event.stoppedNow_ = false;

    event.phase_ = EventPhase::Capturing;
    for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it) (*it)->invokeListeners(event, true);
    if (!event.stopped_) {
        event.phase_ = EventPhase::AtTarget;
        invokeListeners(event, false);
    }
    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubbling;
        // stopped_ is tested before each ancestor, so a stop while capturing or at the target also
        // prevents bubbling.
        for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it) (*it)->invokeListeners(event, false);
    }
    event.phase_ = EventPhase::None;
}

}  // namespace rt
