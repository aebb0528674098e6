#include "app/ui/depth_manager.h"

#include <algorithm>

#include "app/ui/my_scroll.h"
#include "platform/display/container.h"
#include "platform/runtime/input.h"

namespace zelko {

DepthManager::DepthManager(std::shared_ptr<rt::DisplayObject> track, std::shared_ptr<rt::DisplayObject> thumb,
                           MyScroll& monitor)
    : myDepth(std::move(track)), myBar(std::move(thumb)), myMonitor(&monitor) {
    const rt::DisplayObject* space = myDepth->parent();
    rt::Rect bar = myBar->getBounds(space);
    rt::Rect box = myDepth->getBounds(space);
    bar_pos_hosei = bar.y + bar.height / 2 - myBar->y;
    MIN_Y = box.y + bar.height / 2;
    MAX_Y = box.bottom() - bar.height / 2;
    DISTANCE = MAX_Y - MIN_Y;
    myBar->mouseEnabled = false;
    if (auto* c = dynamic_cast<rt::Container*>(myBar.get())) c->mouseChildren = false;
    move_ = myDepth->listen(rt::kMove, [this](rt::Event& e) {
        auto& t = static_cast<rt::TouchEvent&>(e);
        myBar->y = myDepth->globalToLocal({t.stageX, t.stageY}).y;
        clamp();
        // A thumb as tall as its track, or taller, has no travel: no fraction to give.
        if (DISTANCE > 0) myMonitor->OrderDepth((MAX_Y - myBar->y + bar_pos_hosei) / DISTANCE);
    });
}

void DepthManager::synchroDepth(double f) {
    if (f == memento) return;
    memento = f;
    myBar->y = MAX_Y - DISTANCE * f;
    clamp();
}

// A thumb taller than its track turns the range round; it then rests at the track's top.
void DepthManager::clamp() {
    myBar->y = std::max(MIN_Y - bar_pos_hosei, std::min(myBar->y, MAX_Y - bar_pos_hosei));
}

void DepthManager::_remove() {
    move_.remove();
    myDepth.reset();
    myBar.reset();
    myMonitor = nullptr;
}

}  // namespace zelko
