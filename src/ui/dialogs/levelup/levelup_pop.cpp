/*
 * Runs the level-up dialog in two stages. Opening takes the day pause, writes the texts for the
 * current level and plays a logo with the body hidden; the logo's last frame then calls back to
 * switch the music, start the fireworks and show the body with its ad. Finalizing undoes this and
 * pays the bonus before handing back to the popup holder. Setup must come first, and removal must
 * follow it, since setup registers this object as an observer of the save data and of the popup
 * holder.
 */
#include "ui/dialogs/levelup/levelup_pop.h"

#include <algorithm>

#include "app/main/main.h"
#include "app/util/my_util.h"
#include "app/util/number_text.h"
#include "app/util/text_replace.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "scene/popup/thread_capture.h"
#include "ui/dialogs/complete/rectangle_ad.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/info/share_text.h"
#include "ui/dialogs/levelup/levelup_host.h"
#include "ui/dialogs/levelup/scene_levelup_host.h"

namespace zelko {

LevelupPop::LevelupPop() : art_(rt::AssetLibrary::instance().createClip("Levelup_pop")) {
    name = "levelup_pop";
    art_->name = "art";
    addChild(art_);
    body_ = &artChild<rt::Clip>(*art_, "_dialog");
    lvupMC_ = &artChild<rt::Clip>(*art_, "lvupMC");
    fireworkMC_ = &artChild<rt::Clip>(*art_, "fireworkMC");
    navi_ = &artChild<rt::Clip>(*body_, "naviContainer.navi");
    auto* templates = &artChild<rt::Clip>(*body_, "templates");
    // The fields inside this clip serve only as text sources for writeData, so it is hidden at
    // once and again whenever the body's frame 1 runs its script.
    body_->addFrameScript(1, [templates] { templates->visible = false; });
    templates->visible = false;
    templates->stop();
    // The logo ends itself on frame 55: it stops, hides and passes control to lvupMCEnd. Until
    // then the body stays hidden.
    lvupMC_->addFrameScript(kLogoFrames, [this] {
        lvupMC_->stop();
        lvupMC_->visible = false;
        lvupMCEnd();
    });
    lvupMC_->stop();
    lvupMC_->visible = false;
    navi_->stop();
    fireworks(false);
    visible = false;
}

LevelupPop::~LevelupPop() = default;

void LevelupPop::_init(Main& main, GameScene& scene) {
    // sceneHost_ owns the adapter, while scene_ in the other overload only points at it, so the
    // adapter has to live as long as the dialog uses scene_.
    sceneHost_ = std::make_unique<SceneLevelupHost>(main, scene);
    _init(main, *sceneHost_);
}

void LevelupPop::_init(Main& main, LevelupHost& scene) {
    main_ = &main;
    scene_ = &scene;
    // These two registrations are matched by the deleteObserver calls in _remove.
    main._save->addObserver(*this);
    scene.popupHolder().addObserver(*this);
    listeners_.push_back(artChild(*body_, "close_btn").listen(rt::kClick, [this](rt::Event&) { onClose(); }));
    listeners_.push_back(artChild(*body_, "tw_btn").listen(rt::kClick, [this](rt::Event&) { onTweet(); }));
    myCapture(&scene.popupHolder());
}

void LevelupPop::ad_reload() {
    if (!scene_) throw rt::GameError("Levelup_pop: used before _init");
    scene_->rectangleAd()._reload();
}

void LevelupPop::run() {
    if (!scene_) throw rt::GameError("Levelup_pop: run before _init");
    pause_.take(*scene_);
    ad_reload();
    x = y = 0;
    visible = true;
    navi_->play();
    writeData();

    body_->visible = false;
    fireworkMC_->visible = false;
    artChild(*art_, "_waku").visible = false;
    fireworks(false);
    // Below level 99 the logo that is part of the art plays. At 99 a separate clip plays instead,
    // made on first need and kept for later runs, so its frame script is added once.
    if (main_->_save->myLv() < kMaxLv) {
        lvupMC_->visible = true;
        lvupMC_->gotoAndPlay(1);
    } else {
        if (!levelMaxMC_) {
            levelMaxMC_ = rt::AssetLibrary::instance().createClip("LvMaxMC");
            // The logo takes no mouse input, neither itself nor through its children.
            levelMaxMC_->mouseEnabled = false;
            levelMaxMC_->mouseChildren = false;
            levelMaxMC_->addFrameScript(kLogoFrames, [this] {
                levelMaxMC_->stop();
                levelMaxMC_->visible = false;
                lvupMCEnd();
            });
            addChild(levelMaxMC_);
        }
        levelMaxMC_->x = levelMaxMC_->y = -100;
        levelMaxMC_->visible = true;
        levelMaxMC_->gotoAndPlay(1);
    }
    main_->sound->lvupLogoSE();

    // The art's _rect child is a marker: its position and size decide where the ad slot goes.
    const auto& marker = artChild(*art_, "_rect");
    scene_->rectangleAd()._set_location(marker.x, marker.y, marker.width(), marker.height());
}

void LevelupPop::lvupMCEnd() {
    MainSound& sound = *main_->sound;
    // The current track is remembered before the level-up music replaces it, and finalize sets it
    // again. Swapping these two lines would make it remember the level-up music.
    soundNoMemento = sound.mainSoundFlg;
    sound.setMainSound(Main::SOUND_NO_LEVELUP);
    sound.naviVoiceSE();
    fireworkMC_->visible = true;
    fireworks(true);
    body_->visible = true;
    // The close button moves with the result: y is 316.6 when the ad box opens and 178 when it
    // does not.
    const bool ready = openRectangleBox(scene_->rectangleAd(), artChild(*art_, "_waku"));
    artChild(*body_, "close_btn").y = ready ? kCloseYAd : kCloseYNoAd;
}

rt::TextField& LevelupPop::text(const char* path) const { return artChild<rt::TextField>(*body_, path); }

// Fills the body from the unlock row of the current level. A missing row for that level throws,
// while a missing row for the level before only hides the slot box. The wording comes from the
// hidden template fields, whose placeholders such as AA and BB are replaced afterwards.
void LevelupPop::writeData() {
    const int32_t lv = main_->_save->myLv();
    const auto unlock = ObjectFactory::getUnlockData(lv);
    const auto previous = lv > 1 ? ObjectFactory::getUnlockData(lv - 1) : nullptr;
    if (!unlock) throw rt::GameError("Levelup_pop: no unlock row for level " + std::to_string(lv));

    auto& templates = artChild<rt::Clip>(*body_, "templates");
    auto tmp = [&](const char* name) -> const std::string& { return artChild<rt::TextField>(templates, name).htmlText(); };
    rt::TextField& naiyou = text("naiyou_txt");
    const std::string& key = unlock->getKey();
    // Pairs of placeholder and value. The list stays empty for templates that need no values, and
    // the replacement is then skipped.
    std::vector<std::pair<std::string, TextReplace::Filler>> fill;
    if (key == UnlockStatusManager::KEY_CAPACITY) {
        naiyou.setHtmlText(tmp("capacity_tmp"));
        fill = {{"BB", UnlockStatusManager::ADD_CAPACITY_PER_LEVEL}};
    } else if (key == UnlockStatusManager::KEY_FOOD) {
        naiyou.setHtmlText(tmp("food_tmp"));
    } else if (key == UnlockStatusManager::KEY_PRISON) {
        naiyou.setHtmlText(tmp("shujin_tmp"));
    } else if (key == UnlockStatusManager::KEY_Jailer) {
        naiyou.setHtmlText(tmp("kanshu_tmp"));
    } else if (key == UnlockStatusManager::KEY_SLOT) {
        // More build slots: the slot box below says how many.
        naiyou.setHtmlText(tmp("slot_tmp"));
    } else if (unlock->getLv() != 1) {
        naiyou.setHtmlText(tmp("rankup_tmp"));
        fill = {{"AA", UnlockStatusManager::getTargetNameFromKey(key)}, {"BB", unlock->getLv()}};
    } else {
        naiyou.setHtmlText(tmp("new_tmp"));
        fill = {{"AA", UnlockStatusManager::getTargetNameFromKey(key)}};
    }
    if (!fill.empty()) TextReplace(naiyou).replace(fill);

    auto& slotMC = artChild(*body_, "slotMC");
    // The box appears only when the slot count changed: 3 before and 4 now shows 4, while equal
    // counts or no previous row hide it.
    slotMC.visible = previous && previous->getSlot() != unlock->getSlot();
    if (slotMC.visible) text("slotMC.num_txt").setText(std::to_string(unlock->getSlot()));

    text("bonus_txt").setText("\\" + MyUtil::split3degitNumber(unlock->getBonus()));
    rt::TextField& talk = text("talk_txt");
    talk.setHtmlText(tmp("talk_tmp"));
    TextReplace(talk).replace({{"AA", lv}});

    const double ranking = ObjectFactory::getRanking(lv);
    text("ranking_txt").setText(MyUtil::split3degitNumber(ranking) + "位");
    // The places gained are the previous level's rank minus the present one: rank 5000 before and
    // 4200 now gives 800. At level 1 the lower bound compares the level with itself, so the gain
    // is 0.
    const double gain = ObjectFactory::getRanking(std::max(lv - 1, 1)) - ranking;
    text("before_ranking_txt").setText(MyUtil::split3degitNumber(gain) + "人抜き！");
}

void LevelupPop::onClose() {
    main_->sound->clickSE();
    finalize();
}

// The pointers are null before _init, hence the guards. The bonus and the music are settled before
// threadEnd, so they are done by the time the holder takes over.
void LevelupPop::finalize() {
    close();
    if (scene_) pause_.release(*scene_);
    if (main_) {
        main_->_save->onBonusReflection();
        main_->sound->setMainSound(soundNoMemento);
    }
    if (_myCapture) _myCapture->threadEnd();
}

// Shared by finalize and shutdown; it touches neither the pause, the bonus nor the music, which
// finalize alone handles.
void LevelupPop::close() {
    visible = false;
    navi_->stop();
    fireworks(false);
    // A logo still playing would open the body of a dialog that is gone.
    stopLogos();
    if (scene_) scene_->rectangleAd()._stop();
}

void LevelupPop::stopLogos() {
    for (rt::Clip* logo : {lvupMC_, levelMaxMC_.get()}) {
        // The level-max logo is null until a run at the top level has made it.
        if (!logo) continue;
        logo->stop();
        logo->visible = false;
    }
}

void LevelupPop::fireworks(bool play) {
    auto each = [play](rt::Clip& clip) {
        if (play) clip.gotoAndPlay(1);
        else clip.gotoAndStop(1);
    };
    each(*fireworkMC_);
    // The burst clips are children with timelines of their own, so each is started or stopped
    // along with the parent. Only direct children are reached, and those that are not clips are
    // skipped.
    for (const auto& child : fireworkMC_->children())
        if (auto* c = dynamic_cast<rt::Clip*>(child.get())) each(*c);
}

std::string LevelupPop::shareText(int32_t level) const {
    const std::string body = "刑務所レベル" + std::to_string(level) + "になりました！\n現在の刑務所世界ランキング\u3000第" +
                             numberToText(ObjectFactory::getRanking(level)) + "位";
    return zelko::shareText(body, *main_);
}

void LevelupPop::onTweet() {
    main_->sound->clickSE();
    // A failed share is traced and goes no further, so the dialog stays open and usable. Without a
    // myTW object nothing is sent.
    try {
        if (main_->myTW) main_->myTW->_tw(shareText(main_->_save->myLv()));
    } catch (const std::exception& e) {
        rt::trace(std::string("Levelup_pop: share failed: ") + e.what());
    }
    main_->sound->clickSE();
}

void LevelupPop::_remove() {
    // The guards let a dialog that was never set up be removed too, as it has registered nowhere.
    if (main_) main_->_save->deleteObserver(*this);
    if (scene_) scene_->popupHolder().deleteObserver(*this);
    listeners_.clear();
}

}  // namespace zelko
