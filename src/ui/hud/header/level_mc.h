#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/time/tweens.h"

namespace rt {
class Clip;
class DisplayObject;
class TextField;
}  // namespace rt

namespace zelko {

class ExpMastaType;

// The top bar's level and experience gauge: `lv_txt` and the fill `level_gauge._masker`,
// whose width shows the experience towards the next level.
//
// It counts level and experience by the game state's rule at each gain (one level at most per
// gain, the surplus dropped, nothing at level 99), so it levels up exactly when the game state
// does. The gauge follows over 1 s a gain; a gain that fills it runs to the full width, then the
// shown level rises, the gauge restarts empty and the level-up is reported. Gains that come
// meanwhile wait for that and then animate from there.
class LevelMC {
public:
    static constexpr int32_t MAX_LV = 99;
    static constexpr double kFillMs = 1000;

    // The full width is the fill's width as authored.
    explicit LevelMC(rt::Clip& art);
    ~LevelMC();
    LevelMC(const LevelMC&) = delete;
    LevelMC& operator=(const LevelMC&) = delete;

    // Takes the experience table and what to call on each shown level-up.
    void _init(std::function<void()> notifyLevelup);
    void setLevel(int32_t n);
    // Sets the gauge at once.
    void presetExp(int32_t e);
    void addExp(int32_t gain);
    // Stops the gauge where it is.
    void stop();

    // The level and experience as counted; the level shown lags while a fill runs.
    int32_t level() const { return level_; }
    int32_t exp() const { return exp_; }
    int32_t shownLevel() const { return shownLevel_; }
    double gaugeWidth() const;
    double fullWidth() const { return fullWidth_; }
    bool animating() const;

private:
    // The share of the gauge that `e` fills at `lv`, at most 1.
    double fraction(int32_t e, int32_t lv) const;
    void setWidth(double w);
    void showLevel(int32_t n);
    // Starts the next move of the gauge towards the counted state.
    void animate();
    void tweenTo(double target, bool levelsUp);
    void shownLevelUp();

    rt::TextField& lvText_;
    rt::DisplayObject& masker_;
    std::shared_ptr<const ExpMastaType> table_;
    std::function<void()> notifyLevelup_;
    double fullWidth_ = 0;
    double unitWidth_ = 1;
    int32_t level_ = 1;
    int32_t exp_ = 0;
    int32_t shownLevel_ = 1;
    rt::Tweens::Id tween_ = 0;
    bool tweenLevelsUp_ = false;
};

}  // namespace zelko
