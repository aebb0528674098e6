#pragma once
#include <memory>

#include "platform/time/timers.h"

namespace rt {
class Clip;
class Container;
}  // namespace rt

namespace zelko {

// The short notice that no browser could show a page: "ブラウザを開けませんでした" near the
// bottom of the stage, on top of everything, for kShowMs. It takes no touches. Another failure
// while it shows starts the time again.
class BrowserNotice {
public:
    static constexpr double kShowMs = 3000;

    BrowserNotice(rt::Container& stage, rt::Timers& timers);
    ~BrowserNotice();
    BrowserNotice(const BrowserNotice&) = delete;
    BrowserNotice& operator=(const BrowserNotice&) = delete;

    void show();
    bool showing() const;
    rt::Clip& view() { return *view_; }

private:
    rt::Container& stage_;
    std::shared_ptr<rt::Clip> view_;
    rt::Timer hide_;
};

}  // namespace zelko
