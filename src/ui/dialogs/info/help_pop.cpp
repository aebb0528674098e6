/*
 * Shows one of three help cards, picked by a mode setter before run. Run takes the day pause,
 * prepares the card and fades it in, and the close button appears once that fade ends. A tap on it
 * fades the card out into finalize, which gives back the pause and notifies; finalize can also be
 * called directly, without the fade.
 */
#include "ui/dialogs/info/help_pop.h"

#include <cmath>
#include <string>

#include "app/util/decimal.h"
#include "app/assets/bit_map_masta.h"
#include "app/main/main.h"
#include "data/state/savedata.h"
#include "platform/assets/asset_library.h"
#include "platform/base/int32.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "app/ui/art_child.h"

namespace zelko {

namespace {

struct Card {
    const char* frame;
    const char* pictureKey;
    const char* title;
};

// The table follows the order of ViewMode, so BOOST, 1, picks index 0. NONE would index before the
// table; run returns before that can happen.
const Card& cardOf(HelpPop::ViewMode mode) {
    static const Card cards[] = {
        {"boostFrame", "Boost", "収入ボーナス"},
        {"medicalFrame", "Medical", "衛生管理力"},
        {"stressFrame", "Stress", "ストレス"},
    };
    return cards[mode - 1];
}

}  // namespace

HelpPop::HelpPop() : art_(rt::AssetLibrary::instance().createClip("Help_pop")) {
    name = "help_pop";
    art_->name = "art";
    addChild(art_);
    auto& img = artChild<rt::Container>(*art_, "img");
    img.removeChildren();
    picture_ = std::make_shared<rt::Bitmap>();
    img.addChild(picture_);
    auto& detail = artChild<rt::Clip>(*art_, "detailMasta");
    artChild<rt::TextField>(detail, "in_txt");
    auto* tmp = &artChild<rt::TextField>(detail, "boost_tmp");
    // Frame 1 hides the template field again and halts the timeline each time it is reached.
    detail.addFrameScript(1, [&detail, tmp] {
        tmp->visible = false;
        detail.stop();
    });
    tmp->visible = false;
    detail.stop();
    visible = false;
}

void HelpPop::_init(Main& main, SAVEDATA& save, DialogHost& scene, std::function<void()> notifyFunction) {
    main_ = &main;
    save_ = &save;
    scene_ = &scene;
    notifyFunction_ = std::move(notifyFunction);
    initFlg = true;
    closeTap_ = artChild(*art_, "close_btn").listen(rt::kClick, [this](rt::Event&) { onClose(); });
}

void HelpPop::run() {
    if (!initFlg) throw rt::GameError("初期化をしていません:HELP_POP");
    // Leaves before the pause is taken, since no close would follow to release it.
    if (viewMode_ == NONE) return;
    pause_.take(*scene_);
    prepare();
    fade_.fadeIn([this] { artChild(*art_, "close_btn").visible = true; });
}

// Cuts toward zero, so 0.125 reads 12 and -0.005 reads 0.
int32_t HelpPop::boostPercent(double productBonus) {
    // Binary noise is rounded off first, so that a bonus of 0.29 reads 29, not 28.
    return rt::toInt32(std::trunc(dropBinaryNoise(productBonus * 100)));
}

void HelpPop::prepare() {
    alpha = 0;
    x = y = 0;
    visible = true;
    artChild(*art_, "close_btn").visible = false;
    auto& riot = artChild(*art_, "boudouMC");
    riot.visible = false;

    const Card& card = cardOf(viewMode_);
    auto& detail = artChild<rt::Clip>(*art_, "detailMasta");
    detail.gotoAndStop(card.frame);
    picture_->setBitmapData(BitMapMasta::getInstance().getSubImageFromKey(card.pictureKey));
    artChild<rt::TextField>(*art_, "name_txt").setText(card.title);
    if (viewMode_ == BOOST) {
        // Read from the hidden template, not from in_txt, so the XX marker is still there on the
        // next run. A bonus of 0.25 puts 25 in its place.
        std::string text = artChild<rt::TextField>(detail, "boost_tmp").htmlText();
        if (auto at = text.find("XX"); at != std::string::npos)
            text.replace(at, 2, std::to_string(boostPercent(save_->getProductBonus())));
        artChild<rt::TextField>(detail, "in_txt").setHtmlText(text);
    } else if (viewMode_ == STRESS) {
        riot.visible = true;
    }
    const auto& data = picture_->bitmapData();
    picture_->x = data ? -data->width() / 2.0 : 0;
    picture_->y = data ? -data->height() / 2.0 : 0;
}

void HelpPop::onClose() {
    // The button stays visible while the card fades out, so a second tap must be ignored here.
    if (fade_.playing()) return;
    main_->sound->clickSE();
    fade_.fadeOut([this] { finalize(); });
}

void HelpPop::finalize() {
    // A direct call may arrive in the middle of a fade; dropping its callback keeps the close
    // button from reappearing or finalize from running twice. After a completed fade this does
    // nothing.
    fade_.stop();
    visible = false;
    x = 3000;
    // The scene is null until _init, so an earlier finalize merely hides the card. The pause is
    // released before the notification, which therefore runs with this dialog's hold already gone.
    if (scene_) pause_.release(*scene_);
    if (notifyFunction_) notifyFunction_();
}

void HelpPop::_remove() { closeTap_.remove(); }

}  // namespace zelko
