/*
 * Reports a finished build by setting the prison's figures before and after it side by side. The
 * slot and the six figures are supplied first, then run writes the fields, plays the sound and
 * opens the box. With no room to report on, run goes straight to finalize, the same end that the
 * closing fade reaches, so the holder gets control back on both paths.
 */
#include "ui/dialogs/complete/extended_pop.h"

#include <cmath>

#include "app/assets/bit_map_masta.h"
#include "app/main/main.h"
#include "app/ui/art_child.h"
#include "app/util/decimal.h"
#include "app/util/my_util.h"
#include "data/records/object_factory.h"
#include "field/template/slot_holder.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "scene/popup/thread_capture.h"
#include "ui/dialogs/complete/extended_host.h"
#include "ui/dialogs/complete/rectangle_ad.h"
#include "ui/dialogs/complete/scene_ad_host.h"

namespace zelko {

namespace {

// The flag turns the judgement round: stress going from 10 to 12 with higherIsBetter false yields
// MINUS_COLOR. Exact equality is enough because the callers pass whole numbers.
uint32_t compare(double before, double after, bool higherIsBetter) {
    if (before == after) return ExtendedPop::SAME_COLOR;
    return (after > before) == higherIsBetter ? ExtendedPop::PLUS_COLOR : ExtendedPop::MINUS_COLOR;
}

}  // namespace

ExtendedPop::ExtendedPop() : box_(*this, "Extended_pop") {
    name = "extended_pop";
    visible = false;
}

ExtendedPop::~ExtendedPop() = default;

void ExtendedPop::_init(Main& main, GameScene& scene) {
    sceneHost_ = std::make_unique<SceneAdHost>(main, scene);
    _init(main, *sceneHost_);
}

void ExtendedPop::_init(Main& main, ExtendedHost& scene) {
    main_ = &main;
    scene_ = &scene;
    box_._init(
        scene,
        [this](bool ready) { box_.closeButton().y = ready ? kCloseYAd : kCloseYNoAd; },
        [this] { finalize(); });
    auto& holder = artChild<rt::Container>(box_.art(), "_container.imgContainer");
    // Empties the holder so that it carries just the one bitmap whose image writeTexts replaces on
    // each run.
    holder.removeChildren();
    picture_ = std::make_shared<rt::Bitmap>();
    holder.addChild(picture_);
}

void ExtendedPop::setEffectiveStatus(int32_t beforeCap, double beforeBoost, int32_t beforeStress, int32_t afterCap,
                                     double afterBoost, int32_t afterStress) {
    before_cap = beforeCap;
    before_boost = beforeBoost;
    before_stress = beforeStress;
    after_cap = afterCap;
    after_boost = afterBoost;
    after_stress = afterStress;
}

void ExtendedPop::ad_reload() { box_.host().rectangleAd()._reload(); }

void ExtendedPop::run() {
    // _init also sets main_ and picture_, so this test covers the pointers used further down.
    if (!scene_) throw rt::GameError("Extended_pop: run before _init");
    box_.reset();
    if (!writeTexts()) {
        finalize();
        return;
    }
    main_->sound->buildCompSE();
    box_.open();
}

// Floors rather than truncates, so a change of -0.005 reads -1, not 0.
int32_t ExtendedPop::percentFloor(double fraction) {
    // Binary noise is rounded off first, so that 0.15 - 0.10 reads 5, not 4.
    return rt::toInt32(std::floor(dropBinaryNoise(fraction * 100)));
}

// The checks all come before the first write, so a refusal leaves the fields as they were. The
// record and the picture are those of level 1.
bool ExtendedPop::writeTexts() {
    if (!target_) return false;
    const std::string c = target_->getMyClass();
    if (c == ObjectFactory::class_Blank) return false;
    const auto r = ObjectFactory::getClassMasta(c, 1);
    if (!r) return false;

    picture_->setBitmapData(BitMapMasta::getInstance().getMyImage(c, 1));
    const auto& data = picture_->bitmapData();
    // Centres the picture on the holder's origin: an image 120 wide is placed at x -60.
    picture_->x = data ? -data->width() / 2.0 : 0;
    picture_->y = data ? -data->height() / 2.0 : 0;
    field("name_txt").setText(ObjectFactory::getRoomNameFromClass(c));

    field("addCapacity_txt").setText("+" + MyUtil::split3degitNumber(after_cap - before_cap));
    field("beforeCapacity_txt").setText(MyUtil::split3degitNumber(before_cap));
    field("nowCapacity_txt").setText(MyUtil::split3degitNumber(after_cap));

    // Floored from the raw difference, not from the two displayed percentages, so it can differ
    // from their gap: 0.109 to 0.201 shows +9% beside 10% and 20%.
    const int32_t boostGain = percentFloor(after_boost - before_boost);
    const bool boosts = r->getMeritKey() == ObjectMastaType::Boost_key;
    field("add_boost_txt").setText(boosts ? "+" + std::to_string(boostGain) + "%" : "+0%");
    const int32_t beforeBoost = percentFloor(before_boost), afterBoost = percentFloor(after_boost);
    field("beforeBoost_txt").setText(std::to_string(beforeBoost) + "%");
    // Compares the floored percentages, so the colour agrees with what is shown: 0.101 and 0.109
    // both read 10% and get SAME_COLOR.
    setColored("nowBoost_txt", std::to_string(afterBoost) + "%", compare(beforeBoost, afterBoost, true));

    // The room's own stress from its record, not the difference between the two totals. A negative
    // value brings its own minus sign, so only the positive case adds one.
    const int32_t stress = rt::toInt32(r->getStress().getData());
    if (stress > 0) setColored("add_stress_txt", "+" + std::to_string(stress), DEMERIT_COLOR);
    else if (stress < 0) setColored("add_stress_txt", std::to_string(stress), MERIT_COLOR);
    else setColored("add_stress_txt", "+0", SAME_COLOR);
    field("beforeStress_txt").setText(std::to_string(before_stress));
    setColored("nowStress_txt", std::to_string(after_stress), compare(before_stress, after_stress, false));

    field("effect_txt").setText(r->getDetail());
    return true;
}

rt::TextField& ExtendedPop::field(const char* name) const {
    return artChild<rt::TextField>(box_.art(), std::string("_container.") + name);
}

void ExtendedPop::setColored(const char* name, const std::string& text, uint32_t color) {
    rt::TextField& f = field(name);
    f.defaultTextFormat.color = color;
    f.setText(text);
}

// Hidden before the hand-back, so whatever threadEnd sets going finds this dialog closed. Both
// pointers are tested because run can end here without a capture, and finalize can be called
// before _init.
void ExtendedPop::finalize() {
    close();
    if (_myCapture) _myCapture->threadEnd();
    if (scene_) scene_->notify_extendedClose();
}

void ExtendedPop::close() { box_.close(); }

void ExtendedPop::_remove() {
    box_._remove();
}

}  // namespace zelko
