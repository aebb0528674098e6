#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/info/day_pause.h"
#include "ui/dialogs/services/manual_pop.h"

namespace rt {
class Clip;
class DisplayObject;
class TextField;
}  // namespace rt

namespace zelko {

class MyScroll;

// The manual: three tabs of pages, each page dragged inside a masked band. It opens on the
// tab last chosen, at the top of its page, and pauses a running day while it is open.
class ManualPop final : public Manual_pop {
public:
    // Tab numbers.
    enum TabStatus : int32_t { CHAR = 1, STATUS = 2, BONUS = 4 };

    // The editor clip "Manual_pop", held as the child "art"; hidden.
    ManualPop();
    ~ManualPop() override;

    void _init(Main& main, DialogHost& scene) override;
    // Pauses by day, shows the tab and the dialog at (0, 0), and steps the scroller each frame.
    void run() override;
    // Closes, hands back, then releases its own pause.
    void finalize() override;
    // Closes without handing back.
    void shutdown() override;
    void _remove() override;

    int32_t tabStatus() const { return tabStatus_; }
    MyScroll* scroll() const { return scroll_.get(); }
    bool holdsPause() const { return pause_.held(); }

private:
    void onTab(int32_t tab);
    // Shows the current tab's page from its top, under a new scroller.
    void _reload();
    void close();

    Main* main_ = nullptr;
    DialogHost* scene_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip* tabs_[3] = {};
    std::shared_ptr<rt::DisplayObject> manualContainer_, maskMC_, handlerMC_, depthBox_, depthBar_;
    rt::Point containerPos_;
    int32_t tabStatus_ = CHAR;
    std::unique_ptr<MyScroll> scroll_;
    DayPause pause_;
    std::vector<rt::Subscription> listeners_;
    rt::Subscription loop_;
};

}  // namespace zelko
