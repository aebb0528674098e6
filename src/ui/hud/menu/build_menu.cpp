/*
 * Presents rooms, guards, prisoners and training courses as modes of one popup over shared art. A
 * mode request sets the mode and page, and `run` then either plays the backdrop open or, if no
 * change of mode is pending, closes the menu. At the open frame `bgOpen` fills the list and fades
 * it in. A tap on a tile sets `touchNo_`, the slot on the page, and `selectNo_`, the entry across
 * pages, from which `openDetail` loads the matching panel. Closing goes through `finalize`, which
 * reports changes to the scene and then releases the popup holder.
 */
#include "ui/hud/menu/build_menu.h"

#include <algorithm>
#include <string>

#include "app/assets/bit_map_masta.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/unlocks/unlock_status_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "scene/popup/popup_protocol.h"
#include "scene/popup/thread_capture.h"
#include "app/ui/art_child.h"
#include "ui/dialogs/services/tutorial_pop.h"
#include "ui/hud/menu/menu_host.h"

namespace zelko {
namespace {

// The numbers skip 4, so a course number is not a position in `skills_`; code that needs a tile
// has to search by `myNo`.
constexpr int32_t kTrainingCourses[] = {1, 2, 3, 5};

// Where the buy and decrease buttons stand in the detail box, by mode.
struct ButtonPlaces {
    rt::Point buy, dec;
};
ButtonPlaces placesOf(MenuMode::Number mode) {
    switch (mode) {
        // Skill mode places the buy button 55 lower than the other modes, at 205 instead of 150.
        // The decrease button has the same place throughout, and `loadData` decides whether it
        // shows.
        case MenuMode::Skill: return {{515, 205}, {515, 212}};
        default: return {{515, 150}, {515, 212}};
    }
}

const char* labelOf(MenuMode::Number mode) {
    switch (mode) {
        case MenuMode::Shujin: return "shujinFrame";
        case MenuMode::Kanshu: return "kanshuFrame";
        case MenuMode::Skill: return "skillFrame";
        default: return "extendFrame";
    }
}

void hideStopped(rt::Clip& clip) {
    clip.visible = false;
    clip.stop();
}

}  // namespace

BuildMenu::BuildMenu(MenuHost& scene) : scene_(&scene), art_(rt::AssetLibrary::instance().createClip("Menu_pop")) {
    name = "menu_pop";
    art_->name = "art";
    addChild(art_);
    const rt::Clip& a = *art_;
    _bg = &artChild<rt::Clip>(a, "_bg");
    _midashi = &artChild<rt::Clip>(a, "_midashi");
    roomsMC = &artChild<rt::Clip>(a, "roomsMC");
    ichiranMC = &artChild<rt::Clip>(a, "ichiranMC");
    skillMenu = &artChild<rt::Clip>(a, "skillMenu");
    detailBox = &artChild<rt::Clip>(a, "detailBox");
    checkBox = &artChild<rt::Clip>(a, "checkBox");
    pleaseMC = &artChild<rt::Clip>(a, "pleaseMC");
    selectwaku = &artChild<rt::Clip>(a, "selectwaku");
    next_btn = &artChild(a, "next_btn");
    prev_btn = &artChild(a, "prev_btn");
    buy_btn = &artChild<rt::Clip>(*detailBox, "buy_btn");
    dec_btn = &artChild<rt::Clip>(*detailBox, "dec_btn");

    visible = false;
    _bg->gotoAndStop(1);
    // Playing the backdrop is what drives the opening: the list is neither filled nor shown until
    // this frame is reached.
    _bg->addFrameScript(kBgOpenFrame, [this] {
        _bg->stop();
        bgOpen();
    });

    items_.reserve(6);
    for (int32_t i = 1; i <= 6; ++i) items_.emplace_back(artChild<rt::Clip>(*ichiranMC, "item" + std::to_string(i)), i);
    rooms_.reserve(5);
    for (int32_t i = 1; i <= 5; ++i) rooms_.emplace_back(artChild<rt::Clip>(*roomsMC, "item" + std::to_string(i)), i);
    skills_.reserve(4);
    for (int32_t n : kTrainingCourses) skills_.emplace_back(artChild<rt::Clip>(*skillMenu, "teach" + std::to_string(n)), n);

    roomMenu_ = std::make_unique<RoomPanel>(artChild<rt::Clip>(*detailBox, "roomMenu"));
    kanshuMenu_ = std::make_unique<GuardPanel>(artChild<rt::Clip>(*detailBox, "kanshuMenu"));
    shujinMenu_ = std::make_unique<PrisonerPanel>(artChild<rt::Clip>(*detailBox, "shujinMenu"));
    skillPanel_ = std::make_unique<SkillPanel>(artChild<rt::Clip>(*detailBox, "skillMenu"));

    // Display only: neither these clips nor their children take taps, so they cannot catch one
    // meant for a tile or button.
    for (rt::Clip* still : {&roomMenu_->clip, &kanshuMenu_->clip, &shujinMenu_->clip, &skillPanel_->clip,
                            &artChild<rt::Clip>(*checkBox, "_in"), pleaseMC, _bg}) {
        still->mouseEnabled = false;
        still->mouseChildren = false;
    }
    for (rt::Clip* still : {&roomMenu_->clip, &kanshuMenu_->clip, &shujinMenu_->clip, &skillPanel_->clip, checkBox, pleaseMC,
                            &artChild<rt::Clip>(*checkBox, "yes_btn"), &artChild<rt::Clip>(*checkBox, "no_btn"),
                            buy_btn, dec_btn, &artChild<rt::Clip>(*buy_btn, "_in"), &artChild<rt::Clip>(*_bg, "_in")})
        still->stop();
}

BuildMenu::~BuildMenu() = default;

void BuildMenu::_init() {
    scene_->saveData().addObserver(*this);
    scene_->popupHolder().addObserver(*this);

    auto on = [this](rt::DisplayObject& target, const char* type, std::function<void()> fn) {
        listeners_.push_back(target.listen(type, [fn = std::move(fn)](rt::Event&) { fn(); }));
    };
    on(*next_btn, rt::kRelease, [this] { onArrow(1); });
    on(*prev_btn, rt::kRelease, [this] { onArrow(-1); });
    for (auto [button, which] : {std::pair{buy_btn, MenuActions::Button::Buy}, std::pair{dec_btn, MenuActions::Button::Dec}}) {
        // `which` is a structured binding, so the handler takes a copy named `w`. The press,
        // release and roll-out all go to `actions_` when it exists; the menu itself does no buying
        // or selling here.
        on(*button, rt::kPress, [this, w = which] {
            if (actions_) actions_->press(w);
        });
        on(*button, rt::kRelease, [this, w = which] {
            if (actions_) actions_->release(w);
        });
        on(*button, rt::kRollOut, [this, w = which] {
            if (actions_) actions_->leave(w);
        });
    }
    // The handlers keep the address of each tile, so the three vectors must not grow or be
    // reordered from here on.
    for (ItemObject& t : items_) on(t.clip, rt::kRelease, [this, &t] { tapItem(t); });
    for (RoomIcon& t : rooms_) on(t.clip, rt::kRelease, [this, &t] { tapRoom(t); });
    for (SkillObject& t : skills_) on(t.clip, rt::kRelease, [this, &t] { tapSkill(t); });

    detailBox->visible = false;
    hideStopped(*pleaseMC);
    visible = false;
    myCapture(&scene_->popupHolder());
}

void BuildMenu::_remove() {
    // The listeners and the running tweens hold callbacks into this object, so they go first,
    // before the bar of observers is left.
    listeners_.clear();
    stopMotion();
    scene_->saveData().deleteObserver(*this);
    scene_->popupHolder().deleteObserver(*this);
}

// --- Modes ---

void BuildMenu::toShujinMode() { modeRequest(MenuMode::Shujin); }
void BuildMenu::toKanshuMode() { modeRequest(MenuMode::Kanshu); }
void BuildMenu::toSkillMode() { modeRequest(MenuMode::Skill); }
void BuildMenu::toExtendMode() { modeRequest(MenuMode::Extend); }
void BuildMenu::toSettingMode() { modeRequest(MenuMode::Setting); }

void BuildMenu::modeRequest(MenuMode::Number mode) {
    // Compared before the mode changes. Asking for the mode already in view leaves the flag false,
    // and the next `run` then closes the menu; this is how one button both opens and closes it.
    if (viewMode.mode() != mode) {
        modechangeFlg = true;
        if (actions_) actions_->end();
    }
    switch (mode) {
        case MenuMode::Shujin: viewMode.onShujinMode(); break;
        case MenuMode::Extend: viewMode.onExtendMode(); break;
        case MenuMode::Kanshu: viewMode.onKanshuMode(); break;
        case MenuMode::Setting: viewMode.onSettingMode(); break;
        default: viewMode.onSkillMode(); break;
    }
    // Read after the switch, because the page limit belongs to the mode just entered.
    page_lim = viewMode.myProperty()->pageLimit;
    _page_no = 1;
    // Guards have no arrows. In the other modes both are turned on here, and `_reload` then hides
    // whichever has no page behind it.
    const bool arrows = mode != MenuMode::Kanshu;
    next_btn->visible = arrows;
    prev_btn->visible = arrows;
}

// --- Popup protocol ---

void BuildMenu::run() {
    // No change of mode is pending, so this is a request to close the mode in view.
    if (!modechangeFlg) {
        scene_->playSE("cancelSound");
        finalize();
        return;
    }
    // The flag stays set until `_reload` runs at the open frame, so a second call during the
    // opening gets past the test above and is dropped here instead of restarting the backdrop.
    if (isOpening()) return;
    scene_->playSE("openSound");
    roomsMC->visible = false;
    ichiranMC->visible = false;
    hideStopped(*checkBox);
    selectwaku->visible = false;
    _midashi->visible = false;
    skillMenu->visible = false;
    // The lists and the heading start transparent, as `bgOpen` makes them visible before it fades
    // them in.
    roomsMC->alpha = ichiranMC->alpha = _midashi->alpha = 0;
    _bg->visible = true;
    _bg->gotoAndPlay(1);
    detailBox->visible = false;
    hideStopped(*pleaseMC);
    visible = true;
}

// Frame 1 is the closed backdrop and the last frame the open one; anything between counts as
// moving.
bool BuildMenu::isOpening() const { return _bg->currentFrame() != 1 && _bg->currentFrame() != _bg->totalFrames(); }

void BuildMenu::bgOpen() {
    // Filled before the fade, so that no tile of the previous mode or page appears. Skill mode
    // does not fade in `_midashi`, which keeps the alpha of 0 that `run` gave it.
    _reload();
    switch (viewMode.mode()) {
        case MenuMode::Extend: fadeIn({roomsMC, _midashi}); break;
        case MenuMode::Kanshu:
        case MenuMode::Shujin: fadeIn({ichiranMC, _midashi}); break;
        case MenuMode::Skill: fadeIn({skillMenu}); break;
        default: break;
    }
}

void BuildMenu::finalize() {
    close();
    if (changedFlg) {
        // Cleared before the call, so that a nested `finalize` would not report the same change
        // twice. The holder is released last, when the menu is hidden and the change has been
        // passed on.
        changedFlg = false;
        scene_->toSaved();
    }
    if (_myCapture) _myCapture->threadEnd();
}

void BuildMenu::close() {
    visible = false;
    detailBox->visible = false;
    hideStopped(*pleaseMC);
    _bg->gotoAndStop(1);
    putStandby = false;
    selectwaku->visible = false;
    viewMode.onModeRelease();
    if (actions_) actions_->end();
    // Motion is stopped before the tiles are sent home. A slide cut short may leave them displaced
    // or half transparent, and a tween still running would move them again.
    stopMotion();
    homeTiles(true);
    scene_->close_notice();
    scene_->stop_glossyMCs();
}

void BuildMenu::updateSAVE() {
    // Only the popup in front refreshes itself. Extend mode is left out, and since `_reload` hides
    // the check box and clears `putStandby`, both survive a change of the game state there.
    if (scene_->popupHolder().getStatus() != this || isExtendMode()) return;
    _reload();
}

// --- The list ---

void BuildMenu::_reload() {
    // All lists are hidden first and the current mode's own is shown further down, so this works
    // whichever mode was shown before.
    roomsMC->visible = false;
    ichiranMC->visible = false;
    hideStopped(*checkBox);
    skillMenu->visible = false;
    _midashi->visible = true;
    putStandby = false;
    // The detail box closes only on a change of mode. A plain refresh, such as after a purchase,
    // leaves it open.
    if (modechangeFlg) {
        modechangeFlg = false;
        detailBox->visible = false;
        hideStopped(*pleaseMC);
    }
    for (rt::Clip* panel : {&roomMenu_->clip, &kanshuMenu_->clip, &shujinMenu_->clip, &skillPanel_->clip}) panel->visible = false;

    const MenuMode::Number mode = viewMode.mode();
    // Closed and Setting have no frame of their own, and `labelOf` would give them the extend
    // label, so they are kept out.
    if (mode != MenuMode::Closed && mode != MenuMode::Setting) {
        const char* label = labelOf(mode);
        _midashi->gotoAndStop(label);
        detailBox->gotoAndStop(label);
        selectwaku->gotoAndStop(label);
        const ButtonPlaces places = placesOf(mode);
        buy_btn->x = places.buy.x;
        buy_btn->y = places.buy.y;
        dec_btn->x = places.dec.x;
        dec_btn->y = places.dec.y;
    }
    switch (mode) {
        case MenuMode::Extend:
            roomsMC->visible = true;
            roomMenu_->clip.visible = true;
            selectwaku->visible = false;
            break;
        case MenuMode::Kanshu:
            ichiranMC->visible = true;
            kanshuMenu_->clip.visible = true;
            break;
        case MenuMode::Shujin:
            ichiranMC->visible = true;
            shujinMenu_->clip.visible = true;
            break;
        case MenuMode::Skill:
            skillMenu->visible = true;
            skillPanel_->clip.visible = true;
            selectwaku->visible = false;
            hideStopped(skillPanel_->upperEffect);
            for (rt::Clip* light : skillPanel_->lights) light->stop();
            break;
        default: break;
    }
    // These tests mean "at or past the last page" and "at or before the first". They only hide
    // arrows: on page 1 of 3 the next arrow stays as it was and the previous one goes. Turning
    // arrows on is left to `modeRequest` and `setPage`.
    if (std::min(_page_no, page_lim) == page_lim) next_btn->visible = false;
    if (std::max(_page_no, 1) == 1) prev_btn->visible = false;
    refill();
}

void BuildMenu::refill() {
    // Records which page the tiles really hold. During a slide `_page_no` may already be ahead,
    // and `slide` compares the two at its end.
    shownPage_ = _page_no;
    const SAVEDATA& save = scene_->saveData();
    const UnlockStatusManager& unlocks = UnlockStatusManager::getInstance();
    BitMapMasta& pictures = BitMapMasta::getInstance();
    switch (viewMode.mode()) {
        case MenuMode::Extend:
            for (RoomIcon& t : rooms_) {
                // Five rooms to a page: slot 3 on page 2 is room 8. A number without a class gives
                // "undefined", and its tile is hidden, as on a last page that is not full.
                const std::string cls = ObjectFactory::getClassNameByNo((_page_no - 1) * 5 + t.myNo);
                t.clip.visible = cls != "undefined";
                if (!t.clip.visible) continue;
                t.picture.show(pictures.getMyImage(cls, 1));
                const bool open = unlocks.getLimitLv(cls) > 0;
                t._Lock.visible = !open;
                t.name_txt.setText(open ? ObjectFactory::getRoomNameFromClass(cls) : "????");
            }
            break;
        case MenuMode::Kanshu:
        case MenuMode::Shujin: {
            const bool guards = isKanshuMode();
            const int32_t limit = unlocks.getLimitLv(guards ? UnlockStatusManager::KEY_Jailer : UnlockStatusManager::KEY_PRISON);
            for (ItemObject& t : items_) {
                // Six entries to a page: slot 1 on page 2 is number 7, which is locked while the
                // limit is 6 and open once it is 7.
                const int32_t n = (_page_no - 1) * 6 + t.myNo;
                t.lockMC.visible = n > limit;
                t.picture.show(guards ? pictures.getKanshuShopImg(n) : pictures.getPrisonerShopImg(n));
                t.num.replace({{"AAA", guards ? save.haveKanshu(n) : save.havePrisoner(n)}});
            }
            break;
        }
        case MenuMode::Skill:
            for (SkillObject& t : skills_) {
                t.picture.show(pictures.getSkillImg(t.myNo));
                t.name_txt.setText(ObjectFactory::getSkillMasta(t.myNo)->getName());
            }
            break;
        default: break;
    }
}

// --- Pages ---

void BuildMenu::onArrow(int32_t step) {
    // A question is waiting in the check box, and turning the page would take away the tile it is
    // about.
    if (checkBox->visible) return;
    scene_->playSE("selectSound");
    setPage(_page_no + step);
    // The selection belonged to the page being left, so its box, frame and preview go with it.
    closeDetail();
}

void BuildMenu::setPage(int32_t page) {
    next_btn->visible = true;
    prev_btn->visible = true;
    // Out-of-range pages are clamped. With a limit of 3, a step from page 3 asks for 4 and gets 3;
    // the page has not changed, so the tiles are refilled in place without a slide. With a limit
    // of 1 both arrows end up hidden.
    if (page >= page_lim) {
        page = page_lim;
        next_btn->visible = false;
    }
    if (page <= 1) {
        page = 1;
        prev_btn->visible = false;
    }
    const int32_t before = _page_no;
    _page_no = page;
    if (page < before)
        slide(PageSlide::Direction::Right);
    else if (page > before)
        slide(PageSlide::Direction::Left);
    else
        refill();
}

std::vector<PageSlide::Tile> BuildMenu::slidingTiles() const {
    std::vector<PageSlide::Tile> tiles;
    if (isExtendMode())
        for (const RoomIcon& t : rooms_) tiles.push_back({&t.clip, t.home});
    else
        for (const ItemObject& t : items_) tiles.push_back({&t.clip, t.home});
    return tiles;
}

void BuildMenu::homeTiles(bool opaque) {
    // Positions are always restored, alpha only on request: `close` wants the tiles fully visible
    // again, while a slide in progress leaves alpha alone.
    for (ItemObject& t : items_) {
        t.clip.x = t.home.x;
        t.clip.y = t.home.y;
        if (opaque) t.clip.alpha = 1;
    }
    for (RoomIcon& t : rooms_) {
        t.clip.x = t.home.x;
        t.clip.y = t.home.y;
        if (opaque) t.clip.alpha = 1;
    }
}

void BuildMenu::slide(PageSlide::Direction direction) {
    // A running slide is not restarted. `setPage` has already stored the new page, and one of the
    // two callbacks below picks it up.
    if (page_tween.playing()) return;
    homeTiles(false);
    page_tween.start(
        slidingTiles(), direction,
        [this] {
            // The page is read now, not when the slide began: going from 1 to 2 and tapping again
            // in the first half fills in page 3 directly.
            refill();
            homeTiles(false);
        },
        // A page change during the second half started no slide: the list catches up here.
        [this] {
            if (shownPage_ != _page_no) refill();
        });
}

// --- Tiles ---

void BuildMenu::tapItem(ItemObject& t) {
    const int32_t n = (_page_no - 1) * 6 + t.myNo;
    const auto key = isKanshuMode() ? UnlockStatusManager::KEY_Jailer : UnlockStatusManager::KEY_PRISON;
    // The same test as the lock in `refill`. A refused tap returns before touching the selection,
    // so an open detail box stays valid.
    if (n > UnlockStatusManager::getInstance().getLimitLv(key)) {
        scene_->playSE("cancelSound");
        return;
    }
    touchNo_ = t.myNo;
    selectNo_ = n;
    shujinMenu_->forgetRank();
    scene_->playSE("clickSound");
    // The tile clips are reused on each page: slot 1 is entry 1 on page 1 but 7 on page 2.
    // Reporting only from page 1 keeps a later entry from passing for the one the tutorial points
    // at.
    if (_page_no == 1) reportToTutorial(t.clip);
    openDetail();
}

void BuildMenu::tapRoom(RoomIcon& t) {
    if (checkBox->visible) return;
    const int32_t n = (_page_no - 1) * 5 + t.myNo;
    const std::string cls = ObjectFactory::getClassNameByNo(n);
    if (UnlockStatusManager::getInstance().getLimitLv(cls) < 1) {
        scene_->playSE("cancelSound");
        scene_->setNotice(kLocked, PopupProtocol::NOTICE_DEFAULT_FRAME);
        scene_->call_notice();
        return;
    }
    // Kept before `selectNo_` is overwritten. A second tap on the same room while it stands ready
    // closes the box; another room, or the same one after a close, opens it.
    const int32_t previous = selectNo_;
    touchNo_ = t.myNo;
    selectNo_ = n;
    if (_page_no == 1) reportToTutorial(t.clip);
    scene_->playSE("openSound");
    if (previous == n && putStandby)
        closeDetail();
    else
        openDetail();
}

void BuildMenu::tapSkill(SkillObject& t) {
    scene_->playSE("clickSound");
    touchNo_ = t.myNo;
    // Courses have no pages, so the slot and the entry are the same number.
    selectNo_ = touchNo_;
    openDetail();
}

void BuildMenu::reportToTutorial(const rt::DisplayObject& tile) {
    if (Tutorial_pop* tutorial = scene_->tutorial_pop()) tutorial->checkTarget(&tile);
}

// --- The detail box ---

void BuildMenu::openDetail() {
    detailBox->visible = true;
    hideStopped(*pleaseMC);
    buy_btn->visible = true;
    selectwaku->gotoAndStop(1);
    rt::DisplayObject* tile = nullptr;
    const rt::DisplayObject* list = nullptr;
    double rise = 0;
    switch (viewMode.mode()) {
        case MenuMode::Extend:
            // Extend mode shows `pleaseMC` in place of the buy button. `putStandby` stays true
            // until the box closes, the list reloads or the menu closes, and `tapRoom` reads it to
            // recognise a second tap.
            pleaseMC->visible = true;
            pleaseMC->play();
            putStandby = true;
            buy_btn->visible = false;
            tile = &rooms_.at(static_cast<size_t>(touchNo_ - 1)).clip;
            list = roomsMC;
            break;
        case MenuMode::Skill:
            selectwaku->gotoAndStop("skillFrame");
            for (SkillObject& s : skills_)
                if (s.myNo == touchNo_) tile = &s.clip;
            list = skillMenu;
            rise = kSkillWakuRise;
            break;
        default:
            tile = &peopleTile(touchNo_).clip;
            list = ichiranMC;
            break;
    }
    if (tile) {
        // A tile's position is relative to its list, while the frame sits beside the list in the
        // art, so the two are added: a tile at 40 in a list at 100 puts the frame at 140. `rise`
        // lifts the frame in skill mode only.
        selectwaku->x = tile->x + list->x;
        selectwaku->y = tile->y + list->y - rise;
        selectwaku->visible = true;
    }
    loadData();
}

void BuildMenu::closeDetail() {
    detailBox->visible = false;
    hideStopped(*pleaseMC);
    selectwaku->visible = false;
    hideStopped(*checkBox);
    // `selectNo_` keeps its old value here, so this flag is what tells `tapRoom` that the same
    // room is no longer open.
    putStandby = false;
    scene_->preview_stop();
}

void BuildMenu::loadData() {
    // Hidden first and turned on again only for guards and prisoners, so that it does not linger
    // from another mode.
    dec_btn->visible = false;
    SAVEDATA& save = scene_->saveData();
    switch (viewMode.mode()) {
        case MenuMode::Extend: roomMenu_->load(ObjectFactory::getClassNameByNo(selectNo_), save, *scene_); break;
        case MenuMode::Kanshu:
            dec_btn->visible = true;
            kanshuMenu_->load(selectNo_, save);
            break;
        case MenuMode::Shujin:
            dec_btn->visible = true;
            shujinMenu_->load(selectNo_, save, *scene_);
            break;
        case MenuMode::Skill: skillPanel_->load(selectNo_, save, *scene_); break;
        default: break;
    }
}

// --- Motion ---

void BuildMenu::fadeIn(std::vector<rt::DisplayObject*> targets) {
    // An earlier fade is ended first, so that two tweens never write the same alpha.
    stopFade();
    rt::TweenSpec spec;
    spec.durationMs = kFadeMs;
    for (rt::DisplayObject* t : targets) spec.tracks.push_back({[t] { return t->alpha; }, [t](double a) { t->alpha = a; }, 1, true, 0});
    // Forgetting the id at the end keeps `stopFade` from killing a tween that has already
    // finished.
    spec.onComplete = [this] { fade_ = 0; };
    spec.owner = art_;
    spec.owned = true;
    fade_ = rt::Runtime::current().tweens().start(std::move(spec));
}

void BuildMenu::stopFade() {
    if (fade_ != 0) rt::Runtime::current().tweens().kill(fade_);
    fade_ = 0;
}

void BuildMenu::stopMotion() {
    // Covers both kinds of motion, the page slide and the fade, for `close` and `_remove`.
    page_tween.stop();
    stopFade();
}

}  // namespace zelko
