#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace rt {

// A display object with ordered children (index 0 is drawn first, at the back).
class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    // False: children never become targets of input; taps on them target this container.
    bool mouseChildren = true;

    // Adding a child that has a parent moves it. Returns the child.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Removing a child that is not ours does nothing and returns null.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();
    DisplayObject* getChildAt(int index) const;
    std::shared_ptr<DisplayObject> childPtrAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    bool contains(const DisplayObject* obj) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Counts every change to the children of any container (added, removed, reordered), so
    // that what is derived from a tree's shape knows when to derive it again.
    static uint64_t treeChanges();

    Container* asContainer() override { return this; }

    // Follows a "a.b.c" path of instance names; null if any step is missing.
    DisplayObject* find(std::string_view path) const;
    template <class T>
    T* findAs(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }

protected:
    void collectBounds(const Matrix& toSpace, Rect& acc) const override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace rt
