#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "data/missions/result_data.h"
#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/info/dialog_fade.h"
#include "ui/dialogs/services/result_pop.h"

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace zelko {

class Ad;

// The day's result: the day's money figures revealed one after another by the body clip, the
// rank against the day before, the share button and the 450 by 375 ad. Today's total becomes
// the last history as soon as it opens. Its close fades it out over a second and then finishes
// at once (after asking for a video interstitial), or, when web ads were ready at opening,
// hands over to the save overlay and finishes when `close_interAd` comes.
class ResultPop final : public Result_pop {
public:
    static constexpr double kFadeOutMs = 1000;
    // Where the close button stands with and without the rectangle ad.
    static constexpr double kCloseYWithAd = 910;
    static constexpr double kCloseYWithoutAd = 675;
    // The frames of the body clip on which the reveal steps run.
    static constexpr int kFrameAdBox = 8, kFrameAdStart = 13, kFrameBox3 = 32, kFrameIncome = 37, kFramePayout = 42,
                         kFrameBox = 51, kFrameExp = 54, kFrameBox2 = 61, kFrameTotal = 70, kFrameFinish = 91;

    // The editor clip "Result_pop", held as the child "art"; hidden.
    ResultPop();
    ~ResultPop() override;

    void _init(Main& main, ResultHost& scene) override;
    void ad_reload() override;
    void run() override;
    void finalize() override;
    void close_interAd() override;
    void shutdown() override { close(); }
    void _remove() override;

    bool isRankUp() const { return rankupFlg; }
    bool saveInter() const { return saveInterFlg; }
    double getTotal() const { return total; }

private:
    // Frame scripts of the body clip.
    void viewCheckRectangleBox();
    void openRectangleBox();
    void numberSE();
    void finishSE();
    void call_rankupMC();
    void onAnimationFinish();

    void writeData();
    void hideAll();
    void onClose();
    void onTweet();
    void close();
    void set_Ad();
    void start_Ad();
    void stop_Ad();
    Ad& rectangleAd() const;
    rt::DisplayObject& piece(const char* path) const;
    void show(std::initializer_list<const char*> paths) const;

    Main* main_ = nullptr;
    ResultHost* scene_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip* animation_ = nullptr;
    rt::Clip* closeBtn_ = nullptr;
    rt::Clip *rankupMC_ = nullptr, *rankdownMC_ = nullptr;

    int32_t beforeSoundFlg = 0;
    bool rankupFlg = true;
    bool saveInterFlg = true;
    // From the close tap until the next opening: further taps on close and share do nothing.
    bool closing_ = false;
    double total = 0;
    std::optional<ResultData> resultData;
    DialogFade fade_{*this, kFadeOutMs};
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
