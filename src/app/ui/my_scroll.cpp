/*
 * Moves the content's y directly during a drag and, from play_loop(), by a decaying step after
 * release. mouseDownFlg goes from 0 to 1 at a press, to 3 once the pointer has moved far enough,
 * and back to 0 on release or roll-out. Each running frame then hides rows outside the mask and
 * passes the position to the scroll bar, which sets it in turn through OrderDepth().
 */
#include "app/ui/my_scroll.h"

#include <cmath>

#include "app/ui/depth_manager.h"
#include "platform/base/int32.h"
#include "platform/display/container.h"
#include "platform/runtime/input.h"

namespace zelko {

MyScroll::MyScroll(std::shared_ptr<rt::DisplayObject> target, std::shared_ptr<rt::DisplayObject> handlerMC,
                   std::shared_ptr<rt::DisplayObject> depthBox, std::shared_ptr<rt::DisplayObject> depthBar)
    : TargetContainer(std::move(target)), myHandler(std::move(handlerMC)) {
    rt::DisplayObject& source = myHandler ? *myHandler : *TargetContainer;
    auto on = [&](const char* type, auto fn) {
        input_.push_back(source.listen(type, [this, fn](rt::Event& e) { (this->*fn)(static_cast<rt::TouchEvent&>(e)); }));
    };
    on(rt::kPress, &MyScroll::onPress);
    on(rt::kMove, &MyScroll::onMove);
    input_.push_back(source.listen(rt::kRelease, [this](rt::Event&) { onUp(); }));
    input_.push_back(source.listen(rt::kRollOut, [this](rt::Event&) { onUp(); }));
    if (depthBox && depthBar) depthManager = std::make_unique<DepthManager>(depthBox, depthBar, *this);

    rt::Rect b = TargetContainer->getBounds(TargetContainer->parent());
    // Bounds from 0 to 500 in the parent give a range of -500 to 0.
    MIN_Y = -b.bottom();
    MAX_Y = b.y;
    if (const auto& m = TargetContainer->mask()) {
        rt::Rect w = m->getBounds(m->parent());
        VIEW_AREA_MIN_Y = w.y;
        VIEW_AREA_MAX_Y = w.bottom();
    }
    // A reversed range becomes the single point 0, and the zero DISTANCE keeps play_loop() from
    // dividing by it.
    if (MAX_Y < MIN_Y) MIN_Y = MAX_Y = 0;
    DISTANCE = MAX_Y - MIN_Y;
}

MyScroll::~MyScroll() = default;

void MyScroll::onPress(const rt::TouchEvent& e) {
    if (mouseDownFlg == 1) return;
    zeroFlg = 0;
    // Clearing the step lets a press catch content that is still flying.
    movementY = loopMovementY = 0;
    click_Y = def_click_Y = e.stageY;
    mouseDownFlg = 1;
}

void MyScroll::onMove(const rt::TouchEvent& e) {
    if (mouseDownFlg == 1) {
        double diff = def_click_Y - e.stageY;
        // Up to 10 units count as a tap. click_Y still holds the press point, so the first drag
        // move makes up the whole distance: a press at 200 and a move to 188 shift the content by
        // -12 at once.
        if (std::abs(rt::toInt32(diff)) <= 10) return;
        mouseDownFlg = 3;
    }
    if (mouseDownFlg != 3) return;
    movementY = click_Y - e.stageY;
    TargetContainer->y -= movementY;
    click_Y = def_click_Y = e.stageY;
    // The last move before release becomes the first speed of the fling.
    if (zeroFlg == 0) loopMovementY = -movementY;
}

void MyScroll::onUp() { mouseDownFlg = 0; }

void MyScroll::play_loop() {
    if (!startFlg || !TargetContainer) return;
    double& y = TargetContainer->y;
    bool up = mouseDownFlg == 0;
    if (up && zeroFlg == 0) {
        if (y < MIN_Y) {
            // The return starts at an eighth of the overshoot: 80 beyond MAX_Y gives -10, and the
            // decay below makes the first applied step -9.2.
            loopMovementY = (MIN_Y - y) / 8;
            zeroFlg = 1;
        } else if (y > MAX_Y) {
            loopMovementY = (MAX_Y - y) / 8;
            zeroFlg = 2;
        }
    }
    if (loopMovementY != 0 && up) {
        loopMovementY *= 0.92;
        if (rt::toInt32(movementY) == 0) {
            movementY = 0;
            zeroFlg = 0;
        }
        // The decay alone would never reach zero, so a step under 0.2 ends the motion.
        if (loopMovementY > -0.2 && loopMovementY < 0.2) {
            loopMovementY = 0;
            zeroFlg = 0;
        }
        y += loopMovementY;
        // Only a return is held at the bound; a fling may run past it and is pulled back from the
        // next frame on.
        if (zeroFlg == 2 && y <= MAX_Y) {
            y = MAX_Y;
            loopMovementY = 0;
            zeroFlg = 0;
        } else if (zeroFlg == 1 && y >= MIN_Y) {
            y = MIN_Y;
            loopMovementY = 0;
            zeroFlg = 0;
        }
    }
    visibilityPass();
    if (depthManager && DISTANCE != 0) depthManager->synchroDepth((y - MIN_Y) / DISTANCE);
}

void MyScroll::visibilityPass() {
    double y = TargetContainer->y;
    bool unset = !VIEW_AREA_MIN_Y || (*VIEW_AREA_MIN_Y == 0 && *VIEW_AREA_MAX_Y == 0);
    if (y == TargetMementoY || unset) return;
    TargetMementoY = y;
    auto* content = dynamic_cast<rt::Container*>(TargetContainer.get());
    if (!content) return;
    // The list is rebuilt only when the number of children changes, so a child swapped for another
    // goes unnoticed. Weak pointers keep removed rows from being held alive.
    if (static_cast<int>(containsObject.size()) != content->numChildren()) {
        containsObject.clear();
        for (const auto& c : content->children()) containsObject.push_back(c);
    }
    for (const auto& w : containsObject) {
        auto child = w.lock();
        if (!child) continue;
        double p = child->y + y, h = child->height();
        // Below the mask a row stays visible for one more row height: with a mask from 0 to 300
        // and rows of 50, it is hidden when its top is under -50 or over 350.
        child->visible = !(p + h < *VIEW_AREA_MIN_Y) && !(p - h > *VIEW_AREA_MAX_Y);
    }
}

void MyScroll::OrderDepth(double percents) {
    if (TargetContainer) TargetContainer->y = MIN_Y + DISTANCE * percents;
}

void MyScroll::_remove() {
    zeroFlg = 0;
    movementY = loopMovementY = 0;
    mouseDownFlg = 0;
    MIN_Y = MAX_Y = DISTANCE = TargetMementoY = 0;
    if (depthManager) depthManager->_remove();
    depthManager.reset();
    containsObject.clear();
    input_.clear();
    myHandler.reset();
    // play_loop() and OrderDepth() test this pointer, so they do nothing if called after removal.
    TargetContainer.reset();
}

}  // namespace zelko
