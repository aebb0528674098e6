#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/events/event_dispatcher.h"
#include "scene/clock/day_night_observer.h"
#include "scene/clock/quick_mode_observer.h"
#include "ui/hud/header/header_host.h"
#include "ui/hud/header/level_mc.h"
#include "ui/hud/header/stress_mc.h"
#include "ui/hud/services/header.h"

namespace rt {
class TextField;
}

namespace zelko {

// The top bar of the game screen: capacity in use and maximum (with the over-capacity caution),
// the day, the stress base coloured by band, the riot percentage, the ranking, the level
// gauge, the clock face with its quick-mode sign by day, the settings and other-apps buttons
// and the death and escape banners. Its art is the editor clip "Header", held as the child
// "art". It takes no taps itself; its controls do.
class HeaderBar final : public Header, public DayNightObserver, public QuickModeObserver {
public:
    static constexpr int32_t kBannerEndFrame = 60;
    static constexpr int32_t kStressShownMax = 9999;

    explicit HeaderBar(HeaderHost& host);

    // The set-up, against the scene the bar was made for: the game state's observer, the
    // gauge at the saved level and experience, the texts, the day/night and quick-mode lists
    // and the four controls' taps.
    void _init() override;
    void updateSAVE() override;
    void _reload() override;
    void _write();
    void mirroring(TimeKeeper& keeper) override;
    void addExp(int32_t amount) override { level_.addExp(amount); }
    void overCheck() override;
    void setBoudouPer() override;
    // The previews of the build menu and the status dialog show nothing here.
    void call_statusManager(const MastaObjectData&) override {}
    void statusManager_stop() override { textMotionStop(); }
    void textMotionStop();
    void viewDoom() override;
    void viewEscape() override;
    void deadMC_end();
    void jailBreakMC_end();
    void setSettingBtnFrame(std::string_view label) override;
    void updateDayOrNight(bool night) override;
    void quickModeUpdate(bool quickStatus) override;
    void notifyLevelup() { host_.call_Levelup(); }
    // Releases the taps and leaves the game state's, day/night and quick-mode lists.
    void _remove() override;

    // The band 1..5 of a stress base.
    static int32_t stressBand(int32_t stressBase);

    StressMC& stressMC() { return stress_; }
    LevelMC& levelMC() { return level_; }
    rt::Clip& art() const { return *art_; }
    bool isQuickMode() const { return quickFlg; }
    int32_t beforeUseCapacity() const { return beforeUseCapacity_; }

private:
    void onStressTap();
    void onSettingTap();
    void onJishaTap();
    void switchQuickMode();
    // Index 1 of the store's tutorial flags is 0 and no jail is built.
    bool settingsLocked();
    static void showBanner(rt::Clip& banner, rt::Clip& other);
    static void hideBanner(rt::Clip& banner);

    HeaderHost& host_;
    SAVEDATA& save_;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip& inUseMC_;
    rt::Clip& inMaxMC_;
    rt::TextField& useText_;
    rt::TextField& maxText_;
    rt::TextField& dayText_;
    rt::TextField& rankingText_;
    rt::Clip& clockMC_;
    rt::TextField& timerText_;
    rt::DisplayObject& hourHand_;
    rt::DisplayObject& minuteHand_;
    rt::Clip& quickBtn_;
    rt::Clip& settingBtn_;
    rt::Clip& jishaBtn_;
    rt::Clip& cautionMC_;
    rt::Clip& capacityEffect_;
    rt::Clip& deadMC_;
    rt::Clip& jailBreakMC_;
    StressMC stress_;
    LevelMC level_;

    int32_t days_ = 0;
    int32_t stressBase_ = 0;
    bool quickFlg = false;
    int32_t beforeUseCapacity_ = -1;
    bool initFlg = false;
    rt::Subscription stressTap_, jishaTap_, clockTap_, settingTap_;
};

}  // namespace zelko
