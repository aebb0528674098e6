/*
 * Keeps the ordered child list and the children's back pointers in step, and tells subtrees when
 * they enter or leave the stage. Adding goes through addChildAt, which first detaches the child
 * from its old parent; removal ends in removeChildAt. Stage events go out after the list and
 * pointers are updated, so listeners meet a consistent tree and may change it. One counter shared
 * by all containers records changes of shape or order.
 */
#include "platform/display/container.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace rt {
namespace {

uint64_t g_treeChanges = 0;

void notifyStage(DisplayObject* root, const char* type) {
    Event e(type);
    root->dispatch(e);
    if (auto c = dynamic_cast<Container*>(root)) {
        // Copied because listeners may add or remove children during the walk; the shared pointers
        // also keep the copied children alive until they are told.
        auto kids = c->children();
        for (auto& k : kids) notifyStage(k.get(), type);
    }
}

}  // namespace

Container::Container() = default;

uint64_t Container::treeChanges() { return g_treeChanges; }

Container::~Container() {
    // A child held elsewhere can outlive its container, and its raw parent pointer would then
    // dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child) {
    int n = numChildren();
    // The child leaves the list before it is inserted again: with three children, re-adding one of
    // them targets index 2, the new end.
    if (child && child->parent_ == this) --n;
    return addChildAt(std::move(child), n);
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this) return nullptr;
    // Must be read before the child is detached, as the answer comes from its parent chain.
    bool wasOnStage = child->onStage();
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only now, since the removal above may have shortened this same list.
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    children_.insert(children_.begin() + index, child);
    ++g_treeChanges;
    if (!wasOnStage && onStage()) notifyStage(child.get(), "addedToStage");
    return child.get();
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive once the list lets go of it, through the event and up to the
    // caller.
    auto child = children_[index];
    bool wasOnStage = child->onStage();
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    ++g_treeChanges;
    // The child is already unlinked, so stage() is null for its listeners and the event does not
    // pass through the former parents.
    if (wasOnStage) notifyStage(child.get(), "removedFromStage");
    return child;
}

// Takes the last child and rereads the list on each round, so changes made by listeners are
// respected.
void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

std::shared_ptr<DisplayObject> Container::childPtrAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObject* Container::getChildByName(std::string_view n) const {
    for (auto& c : children_) {
        if (c->name == n) return c.get();
    }
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return -1;
}

// Reorders without stage events, as the parent stays the same. The index counts in the list
// without the child: moving A to 2 in A, B, C gives B, C, A.
void Container::setChildIndex(DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (i < 0) return;
    auto keep = children_[i];
    children_.erase(children_.begin() + i);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    ++g_treeChanges;
}

// An object counts as containing itself, and null is contained nowhere.
bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

DisplayObject* Container::find(std::string_view path) const {
    const Container* at = this;
    DisplayObject* found = nullptr;
    while (true) {
        auto dot = path.find('.');
        auto part = path.substr(0, dot);
        if (!at) return nullptr;
        found = at->getChildByName(part);
        if (!found) return nullptr;
        if (dot == std::string_view::npos) return found;
        path.remove_prefix(dot + 1);
        // Null when the object found is no container, which fails the lookup only if another step
        // follows.
        at = dynamic_cast<Container*>(found);
    }
}

void Container::collectBounds(const Matrix& toSpace, Rect& acc) const {
    DisplayObject::collectBounds(toSpace, acc);
    for (const auto& c : children_) {
        // Masks are not drawn, so they must not enlarge the bounds.
        if (c->isMask()) continue;
        // The child's local matrix applies first, taking its points into this container's space,
        // and toSpace then carries them on.
        c->collectBounds(toSpace * c->localMatrix(), acc);
    }
}

}  // namespace rt
