#pragma once
#include <memory>
#include <string>

#include "platform/display/geometry.h"
#include "platform/events/event_dispatcher.h"

namespace rt {

class Clip;
class Container;
class Stage;

// A node of the display tree. Held by shared_ptr; the parent is a plain back pointer.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
    bool visible = true;
    // False: the object itself is never the target of input (its children still may be).
    bool mouseEnabled = true;
    ColorTransform colorTransform;

    // The class name code can test ("Zengamen" for the save overlay, a clip's linkage name).
    const std::string& className() const { return className_; }
    void setClassName(std::string n) { className_ = std::move(n); }

    Container* parent() const { return parent_; }
    // The stage this object is on, or null.
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    void removeFromParent();

    // A mask limits drawing and input to its shape. The mask itself is not drawn.
    void setMask(std::shared_ptr<DisplayObject> m);
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    bool isMask() const { return maskUsers_ > 0; }

    Matrix localMatrix() const { return Matrix::fromTransform(x, y, scaleX, scaleY, rotation); }
    // Transform from this object's space to the root of its tree (the stage when on it).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

    // Bounds of this object and its children in the space of `space` (own space when null).
    Rect getBounds(const DisplayObject* space = nullptr) const;
    // Bounds of its own content in its own space, children excluded.
    virtual Rect contentBounds() const { return {}; }
    double width() const { return getBounds(parentSpace()).width; }
    double height() const { return getBounds(parentSpace()).height; }

    // Whether the stage point lies in this object's bounds (or, with shapeFlag, its drawn shape).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Whether a local point lies on its own drawn content.
    virtual bool hitTestContent(Point local) const { return contentBounds().contains(local); }
    // Whether input can target this object itself; a hit on a plain drawing (shape, bitmap)
    // targets the container that holds it.
    virtual bool interactive() const { return true; }

    // The node as a container or a clip, or null: what a walk over the whole tree asks of
    // every node, far cheaper than a dynamic_cast.
    virtual Container* asContainer() { return nullptr; }
    virtual Clip* asClip() { return nullptr; }

    // Sends the event through capture, target and bubble phases along the parent chain.
    void dispatch(Event& event) override;
    using EventDispatcher::dispatch;

    std::shared_ptr<DisplayObject> ptr() { return shared_from_this(); }

protected:
    friend class Container;
    virtual void collectBounds(const Matrix& toSpace, Rect& acc) const;
    const DisplayObject* parentSpace() const;

private:
    Container* parent_ = nullptr;
    std::string className_;
    std::shared_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
