#pragma once
#include <cstdint>
#include <functional>

#include "platform/events/event_dispatcher.h"

namespace rt {
class Clip;
}

namespace zelko {

class Main;

// A card of the plan screen over its editor clip: its number, and a tap that plays the click
// and hands the card to the screen.
class DailyCard {
public:
    explicit DailyCard(rt::Clip& clip) : clip_(clip) {}
    DailyCard(const DailyCard&) = delete;
    DailyCard& operator=(const DailyCard&) = delete;

    int32_t myNo() const { return myNo_; }
    rt::Clip& clip() const { return clip_; }
    void _reload() {}
    void _remove();

protected:
    void listenTaps(int32_t no, Main& main, std::function<void()> onTap);

private:
    rt::Clip& clip_;
    int32_t myNo_ = 0;
    Main* main_ = nullptr;
    rt::Subscription tap_;
};

}  // namespace zelko
