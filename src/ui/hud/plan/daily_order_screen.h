#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/events/event_dispatcher.h"
#include "platform/time/tweens.h"
#include "ui/hud/plan/daily_food_btn.h"
#include "ui/hud/plan/daily_order_host.h"
#include "ui/hud/plan/daily_work_btn.h"
#include "ui/hud/plan/my_status.h"
#include "ui/hud/services/daily_order.h"

namespace rt {
class Clip;
class DisplayObject;
class TextField;
}  // namespace rt

namespace zelko {

class SAVEDATA;

// The daily plan screen: one of four foods and one of three works for the coming day, with
// the costs, the riot chances and the day's product previewed from the game state. It opens
// with a title and a reveal; deciding plays a 2.1 s animation and hands the pair to the scene,
// whose day start finalizes the screen; cancelling goes back to the night.
class DailyOrderScreen final : public DailyOrder {
public:
    static constexpr int32_t kFoods = 4;
    static constexpr int32_t kWorks = 3;
    static constexpr int32_t kTitleFrames = 48;
    static constexpr int32_t kRevealFrames = 8;
    static constexpr int32_t kShownPrisonersMax = 999;
    static constexpr double kDarkenMs = 600;
    static constexpr double kGatherMs = 1500;
    static constexpr double kOrderSoundMs = 200;

    // The editor clip "DailyOrder", held as the child "art"; hidden. The scene is reached through
    // `scene`; both must outlive the screen.
    DailyOrderScreen(DailyOrderHost& scene, Main& main);
    ~DailyOrderScreen() override;

    // Fails before the entry object has its game state.
    void _init() override;
    // Opens from the reset state: the title, then the reveal of the panel.
    void run() override;
    // Hides the screen and, when it was open, hands back.
    void finalize() override;
    // Cancel: effects stopped, night music, the scene's standby button, then the hand-back.
    void shutdown() override;
    bool isTweenning() const override { return tweening_; }
    void _remove() override;

    void pushFoodBtn(DailyFoodBtn& card);
    void pushWorkBtn(DailyWorkBtn& card);
    void startMC_end();

    int32_t foodNo() const { return myStatus_ ? myStatus_->foodNo() : 0; }
    int32_t workNo() const { return myStatus_ ? myStatus_->workNo() : 0; }
    // The day's guard wages, as of the last food refresh.
    int64_t totalSalary() const { return totalSalary_; }
    // A food's cost for every prisoner held (1..4), as of the last opening.
    int64_t allCost(int32_t food) const { return all_cost_.at(food - 1); }

private:
    void onDecideClick();
    void onCancelClick();
    void status_notify();
    void calc_cost();
    void food_reload();
    void work_reload();
    bool affordable(int32_t food) const;
    // Phase 1 of the decide animation: the dark overlays come up and the other cards darken.
    void darken();
    // Phase 2: the chosen cards and their frames gather at the panel origins.
    void gather();
    void decided();
    void stopDecide();
    void close();

    DailyOrderHost* scene_ = nullptr;
    Main* main_ = nullptr;
    SAVEDATA* save_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip *startMC_ = nullptr, *myContainer_ = nullptr, *foodMC_ = nullptr, *workMC_ = nullptr;
    rt::Clip *foodWaku_ = nullptr, *workWaku_ = nullptr;
    std::shared_ptr<rt::DisplayObject> myMask_;
    rt::DisplayObject *decide_btn_ = nullptr, *x_btn_ = nullptr;
    std::array<rt::DisplayObject*, 3> blacks_{};
    rt::TextField *num_txt_ = nullptr, *effect_tmp_ = nullptr, *base_txt_ = nullptr, *result_txt_ = nullptr;

    std::optional<MyStatus> myStatus_;
    std::vector<std::unique_ptr<DailyFoodBtn>> foods_;
    std::vector<std::unique_ptr<DailyWorkBtn>> works_;
    std::vector<rt::Point> foodPos_, workPos_;
    std::array<int64_t, kFoods> all_cost_{};
    int64_t totalSalary_ = 0;

    bool open_ = false;
    bool tweening_ = false;
    // The running steps of the decide animation.
    std::vector<rt::Tweens::Id> blackTween_;
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
