/*
 * Assembles the game screen, runs its frame loop and passes state changes on to observers. `build`
 * places the parts, binds the chapter clips, loads the save, creates the clock and then sets the
 * parts up; later stages rely on the earlier ones. `_start` does its work once
 * `ConstructCompleteFlg` is set, and from then on `play_loop` steps the clock, the menu and the
 * camera in each frame. `_remove` cuts off the event sources before it takes the parts down.
 */
#include "scene/game/game_scene.h"

#include <exception>

#include "app/main/main.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/runtime/input.h"
#include "platform/runtime/runtime.h"
#include "scene/camera/my_multi_draggable.h"
#include "scene/clips/clip_scripts.h"
#include "scene/clips/scene_chapters.h"
#include "scene/clock/my_game_event.h"
#include "scene/clock/time_keeper.h"
#include "services/ads/ad.h"
#include "services/ads/appjisha.h"
#include "services/ads/video_rewards_plus.h"

namespace zelko {
namespace {

constexpr double kScaleMax = 2.2;
constexpr double kZoomedOutWidth = 560;
constexpr double kPulseMs = 800;
constexpr double kPulseTint = 0.5;
constexpr unsigned kPulseColour = 0xF0F0F0;
constexpr double kSlideMs = 200;

// A factory that returns null fails here under the part's name, so the members filled through this
// need no null test later.
template <class T>
std::shared_ptr<T> required(std::shared_ptr<T> part, const char* name) {
    if (!part) throw rt::GameError(std::string("the game screen has no part ") + name);
    return part;
}

// The colour transform a share t (0..1) of the way from the control's own colours to the
// pulse's strongest tint.
rt::ColorTransform tintShare(double share) {
    // A share of 1 gives t = 0.5: the control keeps half of its own colour and gets half of the
    // pulse colour, 240 * 0.5 = 120 per channel.
    const double t = share * kPulseTint;
    rt::ColorTransform full;
    full.setColor(kPulseColour);
    rt::ColorTransform c;
    c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 1 - t;
    c.redOffset = full.redOffset * t;
    c.greenOffset = full.greenOffset * t;
    c.blueOffset = full.blueOffset * t;
    return c;
}

}  // namespace

// The save is dereferenced here, so Main must own one before it creates the scene. The parts and
// the clock come only with `build`.
GameScene::GameScene(Main& main, GameSceneParts& parts) : main(main), _save(*main._save), parts_(parts) {
    name = "game";
}

// The game state may be gone by now: it skips an observer destroyed without unregistering.
GameScene::~GameScene() = default;

template <class T>
T& GameScene::child(const char* path) const {
    auto* c = findAs<T>(path);
    if (!c) throw rt::GameError(std::string("the game screen has no ") + path);
    return *c;
}

void GameScene::build() {
    placeParts();
    // The clips must already stand in the screen, because SceneChapters looks them up by name;
    // `fitScreen` in turn needs the bound clips.
    chapters_ = std::make_unique<SceneChapters>(*this, *this);
    standbyMC = &chapters_->standby();
    fitScreen();

    // The scene registers before the load, so a notice sent during loading already reaches it.
    _save.addObserver(*this);
    _footer->_init();
    _save._load();
    resetMoneyAccumulators();
    _header->_init();
    _footer->_reload();
    _header->_reload();

    loadMission();
    child<rt::DisplayObject>("mission_btn.budge").visible = false;

    // The clock has to exist before `setUpParts`, which hands it to the field. It ticks from now
    // on, but its night state keeps the time still.
    timeKeeper_ = std::make_shared<TimeKeeper>(*this);
    setUpParts();
    timeKeeper_->addMirror(*_header);
    timeKeeper_->addMirror(*_footer);

    scaleMax_ = kScaleMax;
    // The lower limit shows the layer 560 wide: a width of 1120 gives a scale of 0.5.
    const double width = zoomContainer->width();
    // A layer without extent cannot be zoomed out.
    scaleMin_ = width > 0 ? kZoomedOutWidth / width : 1;
    field_->visibleCheck();

    subscribeInput();
    // At :00 and :30 the clock sends MINUTE before HALF_HOUR, so `minute_loop` has run by the time
    // `updateTIME` is called.
    clock_.push_back(timeKeeper_->listen(MyGameEvent::MINUTE, [this](rt::Event&) { minute_loop(); }, 99));
    clock_.push_back(timeKeeper_->listen(MyGameEvent::HALF_HOUR, [this](rt::Event&) { updateTIME(); }, 0));
    registThread();
}

// The parts stand under their instance names, back to front: the screen's own art, the field
// in the zoom layer, the bars, the chapter clips, the ticker and the dialogs.
void GameScene::placeParts() {
    // The layout clip serves only as a carrier. Taking its child 0 each time moves the art over in
    // its stacking order, and the emptied clip is then dropped.
    auto layout = rt::AssetLibrary::instance().createClip(kLayoutLinkage);
    while (layout->numChildren() > 0) addChild(layout->removeChildAt(0));
    // These controls belong to the layout, so they can be found only after the move. The members
    // are plain pointers; the display tree owns the objects.
    zoomContainer = &child<rt::Container>(kZoomContainer);
    background_ = &child<rt::Container>(kBackground);
    helpButton_ = &child<rt::Clip>(kHelpButton);
    missionButton_ = &child<rt::Clip>(kMissionButton);
    skipButton_ = &child<rt::Clip>(kSkipButton);

    field_ = required(parts_.createField(*this), kFields);
    field_->name = kFields;
    zoomContainer->addChild(field_);

    // Parts stack in the order of these calls, so a later one covers an earlier one. The generic
    // lambda returns the concrete type that each member needs.
    auto place = [this](auto part, const char* instance) {
        auto p = required(std::move(part), instance);
        p->name = instance;
        addChild(p);
        return p;
    };
    _footer = place(parts_.createFooter(*this), kFooter);
    _header = place(parts_.createHeader(*this), kHeader);
    SceneChapters::addClipsTo(*this);
    ticker_ = place(parts_.createTicker(*this), kTicker);
    talkyMC = place(parts_.createTalky(*this), "talkyMC");
    menu_pop = place(parts_.createMenu(*this), "menu_pop");
    status_pop = place(parts_.createStatus(*this), "status_pop");
    daily_order = place(parts_.createDailyOrder(*this), "daily_order");
    result_pop = place(parts_.createResult(*this), "result_pop");
    mission_pop = place(parts_.createMissionList(*this), "mission_pop");
    help_pop = place(parts_.createHelp(*this), "help_pop");
    manual_pop = place(parts_.createManual(*this), "manual_pop");
    complete_pop = place(parts_.createComplete(*this), "complete_pop");
    extended_pop = place(parts_.createExtended(*this), "exd_pop");
    simpledialog_pop = place(parts_.createSimpleDialog(*this), "simpledialog_pop");
    levelup_pop = place(parts_.createLevelup(*this), "lvup_pop");
    setting_pop = place(parts_.createSetting(*this), "setting_pop");
    // The tutorial is the one part the factory may leave out, so it bypasses `required`, and its
    // users test for null.
    tutorial_pop = parts_.createTutorial(*this);
    if (tutorial_pop) {
        tutorial_pop->name = "tutorial_pop";
        addChild(tutorial_pop);
    }
}

// Parts that hug the screen's top or bottom edge shift by half the extra display height.
void GameScene::fitScreen() {
    // The shift is added to the current positions, so a second call would move the parts twice.
    const double d = main.tallShift();
    using Parts = std::initializer_list<rt::DisplayObject*>;
    for (rt::DisplayObject* up : Parts{_header.get(), &chapters_->emergency(), ticker_.get(), &chapters_->standby()})
        up->y -= d;
    for (rt::DisplayObject* down :
         Parts{menu_pop.get(), _footer.get(), helpButton_, missionButton_, talkyMC.get(), skipButton_})
        down->y += d;
    // `slideButtons` computes from these rest positions and not from wherever a cut-off slide left
    // a button.
    helpRestX_ = helpButton_->x;
    missionRestX_ = missionButton_->x;
}

// The parts have all been created and placed by now, so an `_init` can reach its siblings through
// the scene.
void GameScene::setUpParts() {
    TimeKeeper& keeper = *timeKeeper_;
    field_->_init(main, *this, keeper);
    status_pop->_init();
    menu_pop->_init();
    result_pop->_init(main, *this);
    ticker_->_init(main);
    daily_order->_init();
    help_pop->_init(main, _save, *this, [] {});
    mission_pop->_init(main, *this);
    manual_pop->_init(main, *this);
    complete_pop->_init(main, *this);
    extended_pop->_init(main, *this);
    talkyMC->_init(*this);
    simpledialog_pop->_init(*this);
    levelup_pop->_init(main, *this);
    setting_pop->_init(main, *this, [] {});
    if (tutorial_pop) tutorial_pop->_init(main);
}

void GameScene::subscribeInput() {
    for (auto [target, isBackground] : {std::pair<rt::Container*, bool>{zoomContainer, false}, {background_, true}}) {
        // A lambda cannot capture a structured binding before C++20, hence the plain copy.
        const bool bg = isBackground;
        input_.push_back(target->listen(rt::kPress, [this, bg](rt::Event& e) {
            onPress(static_cast<rt::TouchEvent&>(e), bg);
        }));
        input_.push_back(target->listen(rt::kMove, [this](rt::Event& e) { onMove(static_cast<rt::TouchEvent&>(e)); }));
        input_.push_back(target->listen(rt::kRelease, [this](rt::Event&) { mouseFlg = false; }));
    }
    auto click = [this](rt::DisplayObject& on, void (GameScene::*op)()) {
        // Input subscriptions are gathered in `input_`, so that `_remove` can drop them with one
        // clear.
        input_.push_back(on.listen(rt::kClick, [this, op](rt::Event&) { (this->*op)(); }));
    };
    click(child<rt::DisplayObject>("standbyMC.btn"), &GameScene::onStandbyBtn);
    click(*missionButton_, &GameScene::onClickMission);
    click(*helpButton_, &GameScene::onClickManual);
    click(*skipButton_, &GameScene::onSkipButton);
}

// May be called repeatedly: false means that construction is not complete yet, true that the scene
// runs. The steps below the two tests run once.
bool GameScene::_start() {
    if (!ConstructCompleteFlg) return false;
    if (started_) return true;
    started_ = true;
    _header->overCheck();
    toNightPart();
    startFooterAd();
    frame_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event& e) { play_loop(e); });
    auto& stage = rt::Runtime::current().stage();
    camera_ = std::make_unique<MyMultiDraggable>(zoomContainer->ptr(), stage.ptr());
    camera_->setViewArea(60, 810, 40, 600);
    // These limits come from `build`, which derives them from the width of the zoom layer.
    camera_->setScaleLimit(scaleMin_, scaleMax_);
    camera_->_start();
    return true;
}

// The clock is stepped first, so the rest of the frame works with the new time. The camera comes
// last and may be skipped.
void GameScene::play_loop(const rt::Event& frameEvent) {
    timeKeeper_->main_loop(frameEvent);
    menu_pop->play_loop();
    if (!isNight()) {
        arriveWaitLoop();
        const int32_t minute = timeKeeper_->getMinute();
        // A game minute lasts several frames; comparing with the last minute used sets the volume
        // just once for each.
        if (BgFadeFlg && minute != reflectedMinute) {
            // The volume falls within the hour, from 1 at minute 0 to 0.25 at minute 45, and is
            // back at 1 on the next full hour.
            main.sound->volumeHandler(1 - minute / 60.0);
            reflectedMinute = minute;
        }
    }
    stepDeferred();
    // While one of these three is open the camera is not stepped and its flags are left as they
    // are.
    if (manual_pop->visible || mission_pop->visible || daily_order->visible) return;
    if (!camera_) return;
    camera_->play_loop();
    // Both flags are read before `flgReset`, which closes the camera's part of the frame.
    const bool zoom = camera_->isZoom(), move = camera_->isMove();
    if (zoom) notify_zoomOn();
    else notify_zoomOff();
    // What is in view changes only with a zoom or a move, so idle frames skip the check.
    if (zoom || move) field_->visibleCheck();
    camera_->flgReset();
}

bool GameScene::dailyTweenning() const { return daily_order->isTweenning(); }

// --- Observers ---

// Tells every member in list order; a member's error is traced and the next one is told.
template <class T, class Tell>
void tellEach(const ObserverList<T>& list, const char* what, Tell tell) {
    list.forEach([&](T& o) {
        try {
            tell(o);
        } catch (const std::exception& e) {
            rt::trace(std::string(what) + " failed: " + e.what());
        }
    });
}

void GameScene::notify_DayOrNight() {
    // The night state is read once before the round, so all observers are told the same value even
    // if one of them changes the clock.
    tellEach(DayNightObserver_, "updateDayOrNight", [night = isNight()](DayNightObserver& o) { o.updateDayOrNight(night); });
}

void GameScene::notifyOrderObservers() {
    tellEach(orderObservers, "orderUpdate", [this](OrderObserver& o) { o.orderUpdate(*this); });
}

void GameScene::toQuickMode() {
    // The flag is set before the round, so an observer that asks the scene already finds the new
    // mode.
    myStatus.quickModeFlg = true;
    notifyQuickMode();
}

void GameScene::toDefaultSpeed() {
    myStatus.quickModeFlg = false;
    notifyQuickMode();
}

void GameScene::notifyQuickMode() {
    const bool quick = myStatus.quickModeFlg;
    quickModeObservers.forEach([quick](QuickModeObserver& o) { o.quickModeUpdate(quick); });
}

// --- Saving ---

void GameScene::toSaved(const rt::DisplayObject*) { _save.saveWithMissions(heldMissions()); }

void GameScene::updateSAVE() { myStatus.capacityOverFlowFlg = _save.isCapacityOverflow(); }

// --- Presses on the field and the background ---

void GameScene::onPress(const rt::TouchEvent& e, bool background) {
    mouseFlg = true;
    mementoXY = {e.stageX, e.stageY};
    // A press on the field never closes anything here. One on the background closes the front
    // popup only if it is the status or the menu; other popups stay.
    if (!background || !myThread()) return;
    const PopupKind front = myThread()->popupKind();
    if (front == PopupKind::Status || front == PopupKind::Menu) threadCancel();
}

void GameScene::onMove(const rt::TouchEvent& e) {
    // A press that moves no further than a tap leaves the popup alone, so a slightly unsteady
    // finger does not close it.
    if (mouseFlg && !isBusy() && !main.isTap(e)) threadCancel();
}

// --- Removal ---

void GameScene::_remove() {
    // Frames, input and clock events are cut off first, so none of them reaches a part that is
    // being taken down.
    frame_.remove();
    input_.clear();
    clock_.clear();
    if (timeKeeper_) {
        // The clock is held by a shared pointer, so a reset alone need not end it. Its own
        // `_remove` drops its frame subscription and leaves the scene's quick-mode list.
        timeKeeper_->_remove();
        timeKeeper_.reset();
    }
    // The camera exists only after `_start`, and a scene may be removed before that.
    if (camera_) {
        camera_->_remove();
        camera_.reset();
    }
    removeAllOrderObservers();
    lighting_stop();
    auto& tweens = rt::Runtime::current().tweens();
    // The slides move the buttons through raw pointers, so they are stopped along with the scene.
    tweens.kill(hiddenTween);
    tweens.kill(suddenTween);
    field_->_remove();
    status_pop->_remove();
    menu_pop->_remove();
    _footer->_remove();
    _header->_remove();
    result_pop->_remove();
    ticker_->_remove();
    daily_order->_remove();
    help_pop->_remove();
    mission_pop->_remove();
    manual_pop->_remove();
    complete_pop->_remove();
    extended_pop->_remove();
    talkyMC->_remove();
    simpledialog_pop->_remove();
    levelup_pop->_remove();
    setting_pop->_remove();
    if (tutorial_pop) tutorial_pop->_remove();
    // Only the scripts go; the object itself stays, and with it the clip that `standbyMC` points
    // to.
    chapters_->_remove();
    _save.deleteObserver(*this);
}

// --- Pointing at controls and the edge buttons ---

void GameScene::target_lighting(rt::DisplayObject& tg) {
    // Stopping first gives the previous target its own colours back, so one control at most is
    // lit.
    lighting_stop();
    brighting_target = &tg;
    // The weak reference lets `pulse` and `lighting_stop` notice that the target has been
    // destroyed.
    brightingRef_ = tg.ptr();
    tg.colorTransform = rt::ColorTransform{};
    pulse(brightingRef_);
}

// Plays one cycle, 800 ms up to the tint and 800 ms back, and then calls itself for the next. It
// ends when the target is gone or `lighting_stop` kills the tweens.
void GameScene::pulse(std::weak_ptr<rt::DisplayObject> target) {
    auto tg = target.lock();
    if (!tg) return;
    rt::DisplayObject* node = tg.get();
    auto share = [node](double to, bool from1) {
        rt::TweenSpec spec;
        spec.durationMs = kPulseMs;
        // The way there runs the share from 0 to 1 and the way back from 1 to 0, so the two meet
        // without a jump.
        spec.tracks.push_back({{}, [node](double t) { node->colorTransform = tintShare(t); }, to, true, from1 ? 1.0 : 0.0});
        return spec;
    };
    rt::TweenSpec there = share(1, false);
    // Both tweens name the target as their owner, because their setters reach it through a raw
    // pointer.
    there.owner = target;
    there.owned = true;
    rt::TweenSpec back = share(0, true);
    back.owner = target;
    back.owned = true;
    std::weak_ptr<rt::DisplayObject> self = ptr();
    back.onComplete = [this, self, target] {
        // The callback holds a plain `this`, so it asks the weak reference first whether the scene
        // still exists.
        if (self.lock()) pulse(target);
    };
    auto& tweens = rt::Runtime::current().tweens();
    const rt::Tweens::Id first = tweens.start(std::move(there));
    // Both ids are kept, because a stop can fall into either half of the cycle.
    briTw = tweens.join(first, std::move(back));
    pulseFirst_ = first;
}

void GameScene::lighting_stop() {
    auto& tweens = rt::Runtime::current().tweens();
    tweens.kill(pulseFirst_);
    tweens.kill(briTw);
    pulseFirst_ = briTw = 0;
    // A tween killed midway can leave a tint behind, so the plain colours are put back by hand.
    // With no target lit the reference is empty and nothing is touched.
    if (auto tg = brightingRef_.lock()) tg->colorTransform = rt::ColorTransform{};
}

void GameScene::toHidden() {
    // Without this test a second call would put the buttons back at rest and slide them out again.
    if (isHidden) return;
    isHidden = true;
    slideButtons(true);
}

void GameScene::toSudden() {
    if (!isHidden) return;
    isHidden = false;
    slideButtons(false);
}

// A slide the other way that is still playing is jumped to its end first.
void GameScene::slideButtons(bool out) {
    auto& tweens = rt::Runtime::current().tweens();
    // Only the opposite slide can still be playing, because `isHidden` makes the two directions
    // alternate.
    tweens.kill(out ? suddenTween : hiddenTween);
    rt::TweenSpec spec;
    spec.durationMs = kSlideMs;
    // Both buttons are tracks of one tween, so a single id stops them together.
    for (auto [button, restX] : {std::pair{helpButton_, helpRestX_}, std::pair{missionButton_, missionRestX_}}) {
        const double w = button->width();
        // The start is the end point of the opposite slide. With a rest position of 500 and a
        // width of 80, sliding out runs from 500 to 580 and sliding in from 580 to 500.
        button->x = out ? restX : restX + w;
        rt::DisplayObject* b = button;
        spec.tracks.push_back({{}, [b](double x) { b->x = x; }, out ? restX + w : restX, true, button->x});
    }
    spec.owner = ptr();
    spec.owned = true;
    (out ? hiddenTween : suddenTween) = tweens.start(std::move(spec));
}

// --- The popup protocol's questions and chores ---

bool GameScene::isPlayingChapters() const { return chapters_->isPlayingChapters(); }
bool GameScene::fieldIsSmorking() const { return field_->isSmorking(); }
bool GameScene::tutorialVisible() const { return tutorial_pop && tutorial_pop->visible; }
bool GameScene::arrivalClipVisible() const { return chapters_->arrivalClipVisible(); }
bool GameScene::menuIsRoomBuildMode() const { return menu_pop->isExtendMode(); }
bool GameScene::menuIsPutStandby() const { return menu_pop->isPutStandby(); }
bool GameScene::footerInExtraPause() const { return _footer->isExtraPause(); }
// Without a video rewards service the answer is false.
bool GameScene::inPlayingVideo() const { return main.videoRewards && main.videoRewards->isVideoPlaying(); }
void GameScene::extraPauseReset() { _footer->extraPauseReset(); }
void GameScene::setManualButtonFrame(std::string_view label) { helpButton_->gotoAndStop(label); }
void GameScene::setSettingButtonFrame(std::string_view label) { _header->setSettingBtnFrame(label); }

void GameScene::startFooterAd() {
    // Main may have no footer ad, in which case starting and stopping do nothing.
    if (main.ad_fotter) main.ad_fotter->_start();
}

void GameScene::stopFooterAd() {
    if (main.ad_fotter) main.ad_fotter->_stop();
}

// The panel stays hidden while the standby intro plays; the intro's end shows it. The guide
// closes its jail scenario at the tap on a plot; a menu closed with no jail built brings it back.
void GameScene::showStandbyPanel() {
    if (chapters_->standbyStart().visible) return;
    standbyMC->visible = true;
    // `setMasta` stands last in the chain, so the scenario is selected only if the guide is hidden
    // and no such room exists. The guide runs only if the selection succeeds.
    if (tutorial_pop && !tutorial_pop->visible && _save.getRoomNum(ObjectFactory::class_Room) < 1 &&
        tutorial_pop->setMasta("BUILD"))
        tutorial_pop->run();
}

void GameScene::call_appJisha_start() { main.call_appJisha_start(); }
void GameScene::ad_chudan_all() { main.ad_chudan_all(); }
void GameScene::ad_active_all() { main.ad_active_all(); }
bool GameScene::sinsaCheck() const { return main.sinsaCheck(); }
void GameScene::interLoadPlay() { main.interLoadPlay(); }
void GameScene::houchiPopStart(int32_t kind) { main.houchiPopStart(kind); }

void GameScene::resultClose_interAd(IThreadObject& result) {
    // A popup of another type fails the cast and is ignored.
    if (auto* r = dynamic_cast<Result_pop*>(&result)) r->close_interAd();
}

// --- Hooks with a body ---

void GameScene::comingMissionEnd() { stopAndHide(chapters_->comingMission()); }
// The arrival script in SceneChapters leaves its clip visible, so hiding it here is what lets
// `isPlayingChapters` turn false.
void GameScene::youbouArriveEnd() { stopAndHide(chapters_->youbouArrive()); }

void GameScene::call_Levelup() { placeLevelup(*levelup_pop); }

int32_t GameScene::useSkin(int32_t kind) const {
    // Kinds count from 1 and index the array directly, so the array needs a slot for
    // `kPrisonerKinds` itself. Kinds outside the range get skin 0.
    return kind >= 1 && kind <= kPrisonerKinds ? useSkinArrays[static_cast<size_t>(kind)] : 0;
}

}  // namespace zelko
