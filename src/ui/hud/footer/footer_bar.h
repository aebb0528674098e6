#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/util/text_replace.h"
#include "platform/display/geometry.h"
#include "platform/events/event_dispatcher.h"
#include "scene/clock/day_night_observer.h"
#include "ui/hud/footer/footer_host.h"
#include "ui/hud/services/footer.h"

namespace rt {
class TextField;
}

namespace zelko {

// The bottom bar of the game screen: the money, the prisoners and guards held, the income
// bonus, the day's base income and wages, the prisoner intake and guard hiring buttons (night
// only), the third button (room building at night, training by day with the bar's own pause)
// and the coin balloon. Its art is the editor clip "Footer", held as the child "art". It is a
// popup observer that never closes and is never in front.
class FooterBar final : public Footer, public DayNightObserver {
public:
    static constexpr int32_t kNoticeFrames = 20;
    static constexpr double kDark = 0.3;
    static constexpr const char* kNightOnly = "運営準備中のみ操作できます";

    explicit FooterBar(FooterHost& host);

    // The set-up, against the scene the bar was made for: the game state's observer, the
    // taps of the four controls, the scene's popup and day/night lists. The first refresh
    // comes from the scene.
    void _init() override;
    void updateSAVE() override;
    void _reload() override;
    void _write();
    void _reloadIncome() override;
    void synchroButtons();
    void update(ThreadCapture& holder) override;
    void mirroring(TimeKeeper& keeper) override;
    void updateDayOrNight(bool night) override;
    void playGetCoinMC(double value) override;
    bool isExtraPause() const override { return extraPauseFlg; }
    void extraPauseReset() override;
    // The previews of the build menu show nothing here.
    void productManager_stop() override {}
    // Releases the taps and leaves the game state's, popup and day/night lists.
    void _remove() override;

    // The count with zeros in front up to four characters.
    static std::string fourDigits(int32_t count);

    rt::Clip& art() const { return *art_; }
    bool isNightMode() const { return mode_ == Mode::Night; }

private:
    // The building or training menu is in front: the one btn1 opens and closes.
    bool showsItsMenu() const;
    enum class Mode { Night, Day };

    void writeMoney();
    void onShujinTap();
    void onKanshuTap();
    void onBtn1Tap();
    void onBoostTap();
    // The tutorial overlay is up and points at another control.
    bool tutorialRefuses(const rt::DisplayObject& control);
    void refuseByDay();
    void endExtraPause();

    FooterHost& host_;
    SAVEDATA& save_;
    std::shared_ptr<rt::Clip> art_;
    rt::TextField& moneyText_;
    rt::TextField& shujinText_;
    rt::TextField& kanshuText_;
    rt::Clip& myBoost_;
    rt::TextField& boostText_;
    rt::Clip& boostImg_;
    rt::Clip& dailyIncomeMC_;
    rt::TextField& incomeText_;
    rt::TextField& payoutText_;
    rt::Clip& shujinBtn_;
    rt::Clip& kanshuBtn_;
    rt::Clip& btn1_;
    rt::Clip& btn1In_;
    rt::Clip& getCoinMC_;
    rt::TextField& coinText_;
    TextReplace moneyReplace_;

    int32_t shujinTotal_ = 0;
    int32_t kanshuTotal_ = 0;
    int32_t boost_ = 0;
    bool extraPauseFlg = false;
    Mode mode_ = Mode::Night;
    rt::ColorTransform darkTransform_{kDark, kDark, kDark};
    rt::ColorTransform normalTransform_;
    bool initFlg = false;
    rt::Subscription shujinTap_, kanshuTap_, btn1Tap_, boostTap_;
};

}  // namespace zelko
