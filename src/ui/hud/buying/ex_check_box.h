#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/events/event_dispatcher.h"
#include "platform/time/tweens.h"
#include "ui/hud/menu/picture_holder.h"

namespace rt {
class Clip;
class TextField;
}  // namespace rt

namespace zelko {

// The build confirmation over the menu: the room's picture and name with a yes
// and a no button. Opening plays the box; on its 12th frame the inner part
// fades in, and only when the fade has ended do the buttons show. The yes
// button is drawn at half brightness while the room costs more than the money
// held, and still takes taps.
class ExCheckBox {
public:
    static constexpr int kFadeFrame = 12;
    static constexpr int kLastFrame = 15;
    static constexpr double kFadeMs = 200;

    // Binds the menu's `checkBox` clip and empties its picture holder.
    explicit ExCheckBox(rt::Clip& box);
    ~ExCheckBox();
    ExCheckBox(const ExCheckBox&) = delete;
    ExCheckBox& operator=(const ExCheckBox&) = delete;

    // A release on yes or no calls the handler.
    void _init(std::function<void()> onYes, std::function<void()> onNo);
    // The room kind's rank-1 picture and name; yes dimmed when `money` is below
    // its cost.
    void _load(int32_t selectNo, double money);
    // Plays the box from frame 1 with its contents hidden.
    void open_animation();

    rt::Clip& clip() const { return *box_; }
    rt::Clip& yesButton() const { return yes_btn; }
    rt::Clip& noButton() const { return no_btn; }
    static rt::ColorTransform dark_tr();

private:
    void startFade();
    void stopFade();

    std::shared_ptr<rt::Clip> box_;
    rt::Clip& _in;
    rt::TextField& name_txt;
    rt::Clip& yes_btn;
    rt::Clip& no_btn;
    PictureHolder checkBmp;
    rt::Tweens::Id tween = 0;
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
