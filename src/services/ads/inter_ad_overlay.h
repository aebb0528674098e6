#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/clip.h"
#include "platform/events/event_dispatcher.h"
#include "services/ads/inter_ad_mc.h"

namespace zelko {

class Main;

// The save overlay: a panel over the game screen with the navigator, the "セーブ中..." gauge,
// the 600 by 500 slot laid on `ad_dummy` and the close button. It saves nothing; the entry
// object prepares its designs and steps its gauge. A release on the close button closes it
// and hands back to the entry object's `houchiClose`. The entry object must outlive it.
class InterAdOverlay final : public InterAdMC {
public:
    // Hidden, with `ad_dummy` hidden; the entry object adds the view to itself.
    explicit InterAdOverlay(Main& main);
    ~InterAdOverlay() override;
    InterAdOverlay(const InterAdOverlay&) = delete;
    InterAdOverlay& operator=(const InterAdOverlay&) = delete;

    rt::Clip& view() override { return *clip_; }
    // Closes the other-apps overlay (open or not) and the full-screen ad if it is up, suspends
    // every slot; when not shown already, shows itself on top of the entry object with the
    // 600 by 500 slot started on `ad_dummy`, and gives true.
    bool _start() override;
    bool isOpen() const override { return dispFlg == 1; }
    void closeSilently() override;

    // 1 while shown.
    int32_t dispFlg = 0;

private:
    void close();

    Main& main_;
    std::shared_ptr<rt::Clip> clip_;
    rt::Subscription closeRelease_;
};

}  // namespace zelko
