/*
 * Runs the confirmation box through clip frame scripts and one alpha tween. open_animation() hides
 * the contents and starts the clip, the script on kFadeFrame starts the tween, and the tween's
 * completion shows the buttons. `tween` holds the running fade's id, or 0 when there is none, so
 * reopening or destroying the box can end a fade midway.
 */
#include "ui/hud/buying/ex_check_box.h"

#include "app/assets/bit_map_masta.h"
#include "data/records/object_factory.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "app/ui/art_child.h"

namespace zelko {

rt::ColorTransform ExCheckBox::dark_tr() {
    rt::ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0.5;
    return t;
}

// The clip must already be held by a shared_ptr, since shared_from_this() needs one. name_txt and
// checkBmp are looked up inside _in, so _in has to stay declared before them.
ExCheckBox::ExCheckBox(rt::Clip& box)
    : box_(std::static_pointer_cast<rt::Clip>(box.shared_from_this())),
      _in(artChild<rt::Clip>(box, "_in")),
      name_txt(artChild<rt::TextField>(_in, "name_txt")),
      yes_btn(artChild<rt::Clip>(box, "yes_btn")),
      no_btn(artChild<rt::Clip>(box, "no_btn")),
      checkBmp(artChild<rt::Container>(_in, "_container")) {
    box.addFrameScript(kFadeFrame, [this] { startFade(); });
    box.addFrameScript(kLastFrame, [this] { box_->stop(); });
}

// The clip can outlive this object, while the fade and both frame scripts capture `this`; all
// three are taken away here.
ExCheckBox::~ExCheckBox() {
    stopFade();
    box_->addFrameScript(kFadeFrame, {});
    box_->addFrameScript(kLastFrame, {});
}

// A dimmed yes button still calls onYes, so that handler has to check the money itself.
void ExCheckBox::_init(std::function<void()> onYes, std::function<void()> onNo) {
    listeners_.clear();
    listeners_.push_back(yes_btn.listen(rt::kRelease, [fn = std::move(onYes)](rt::Event&) { fn(); }));
    listeners_.push_back(no_btn.listen(rt::kRelease, [fn = std::move(onNo)](rt::Event&) { fn(); }));
}

void ExCheckBox::_load(int32_t selectNo, double money) {
    const std::string cls = ObjectFactory::getClassNameByNo(selectNo);
    auto row = ObjectFactory::getClassMasta(cls, 1);
    if (!row) throw rt::GameError("ExCheckBox: no rank 1 of room kind " + std::to_string(selectNo));
    checkBmp.show(BitMapMasta::getInstance().getMyImage(cls, 1));
    name_txt.setText(ObjectFactory::getRoomNameFromClass(cls));
    // Money equal to the cost keeps the button bright: with a cost of 500, 500 is enough and 499
    // dims it. Assigning the plain transform also undoes the dimming left by an earlier room.
    yes_btn.colorTransform = money < row->getCost().getData() ? dark_tr() : rt::ColorTransform{};
}

void ExCheckBox::open_animation() {
    stopFade();
    box_->gotoAndPlay(1);
    _in.visible = false;
    yes_btn.visible = false;
    no_btn.visible = false;
}

void ExCheckBox::startFade() {
    stopFade();
    _in.visible = true;
    _in.alpha = 0;
    rt::TweenSpec spec;
    spec.durationMs = kFadeMs;
    spec.tracks.push_back({[this] { return _in.alpha; }, [this](double a) { _in.alpha = a; }, 1, true, 0});
    spec.onComplete = [this] {
        // The finished fade's id is forgotten first, so a later stopFade() has nothing to kill.
        tween = 0;
        yes_btn.visible = true;
        no_btn.visible = true;
    };
    spec.owner = box_;
    spec.owned = true;
    tween = rt::Runtime::current().tweens().start(std::move(spec));
}

void ExCheckBox::stopFade() {
    if (tween != 0) rt::Runtime::current().tweens().kill(tween);
    tween = 0;
}

}  // namespace zelko
