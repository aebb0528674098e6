#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/missions/mission_data.h"
#include "data/missions/result_data.h"
#include "data/missions/simple_mission.h"
#include "data/state/save_observer.h"
#include "people/observer/observer_list.h"
#include "platform/display/clip.h"
#include "platform/display/geometry.h"
#include "platform/events/event_dispatcher.h"
#include "platform/time/tweens.h"
#include "scene/clips/chapter_listener.h"
#include "scene/clock/clock_owner.h"
#include "scene/clock/day_night_observer.h"
#include "scene/game/day_product.h"
#include "scene/game/game_scene_parts.h"
#include "scene/game/order_observer.h"
#include "scene/game/riot_roll.h"
#include "scene/popup/popup_protocol.h"
#include "ui/dialogs/services/dialog_host.h"
#include "ui/dialogs/services/result_host.h"

namespace rt {
class TouchEvent;
}

namespace zelko {

class Human;
class Main;
class MastaObjectData;
class MyMultiDraggable;
class ObjectContainer;
class SAVEDATA;
class SceneChapters;
class TimeKeeper;
class UniqueID;

// The game screen and the driver of the day cycle: it owns the clock, the field, the bars, the
// menus and every dialog of the screen, holds the popup in front, and runs the night (standby
// intro, standby panel, plan screen) and the working day (7:30 to 17:00, the result and the
// queued dialogs, back to the night). The screen always opens at night.
//
// Made with `create`, which builds the screen; the parts come from the factory, and the parts
// call back through hosts that forward to the operations below (the player's commands, the
// field's effects and the answers on lost prisoners among them).
class GameScene : public PopupProtocol,
                  public ClockOwner,
                  public ChapterListener,
                  public DialogHost,
                  public ResultHost,
                  public SaveObserver {
public:
    // The scene's own status record: day or night, the day's plan, quick mode, the last command,
    // the capacity overflow and the day's money counters.
    struct MyStatus {
        static constexpr int32_t DAY = 0;
        static constexpr int32_t NIGHT = 1;

        int32_t status = DAY;
        int32_t dailyFoodNo = 0;
        int32_t dailyWorkNo = 0;
        bool quickModeFlg = false;
        std::string lastCommand;
        int32_t lastCommandLv = 0;
        bool capacityOverFlowFlg = false;
        double useMoney = 0;
        double _income = 0;
        double _others = 0;
        int32_t _coins_num = 0;

        bool isNight() const { return status == NIGHT; }
        void toDay() { status = DAY; }
        void addUseMoney(double val) { useMoney += val; }
        void addIncome(double val) { _income += val; }
        // One coin more.
        void addOthers(double val) {
            _others += val;
            ++_coins_num;
        }
        // The day's plan, quick mode and money counters start again; the last command and the
        // overflow flag stay.
        void toNight() {
            status = NIGHT;
            dailyFoodNo = dailyWorkNo = 0;
            quickModeFlg = false;
            useMoney = _income = _others = 0;
            _coins_num = 0;
        }
    };

    static constexpr int32_t PRISONER_LIMIT = 40;
    static constexpr int32_t POLICE_LIMIT = 15;
    static constexpr int32_t kPrisonerKinds = 12;
    static constexpr int32_t kGuardKinds = 6;
    static constexpr int32_t kFoods = 4;

    // Instance names of the screen's parts.
    static constexpr const char* kHeader = "_header";
    static constexpr const char* kFooter = "_footer";
    static constexpr const char* kBackground = "_bg";
    static constexpr const char* kZoomContainer = "zoomContainer";
    static constexpr const char* kFields = "Fields";
    static constexpr const char* kHelpButton = "help_btn";
    static constexpr const char* kMissionButton = "mission_btn";
    static constexpr const char* kSkipButton = "skip_btn";
    static constexpr const char* kTicker = "nichijouMC";
    // The linkage name of the screen's own art (background, zoom layer and edge buttons).
    static constexpr const char* kLayoutLinkage = "GameScreen";

    // Builds the screen and sets its parts up. `parts` must outlive the scene. A derived
    // scene is made with (main, parts, more...).
    template <class Scene = GameScene, class... More>
    static std::shared_ptr<Scene> create(Main& main, GameSceneParts& parts, More&&... more) {
        auto scene = std::make_shared<Scene>(main, parts, std::forward<More>(more)...);
        static_cast<GameScene&>(*scene).build();
        return scene;
    }
    // Use `create`; the screen is built only once the scene is held.
    GameScene(Main& main, GameSceneParts& parts);
    ~GameScene() override;

    // --- Life cycle and frame ---
    // False until the field reports its route cache; then starts the night, the footer ad, the
    // frame step and the camera, once, and gives true.
    bool _start();
    void completeConstruct() { ConstructCompleteFlg = true; }
    bool isConstructFinished() const { return ConstructCompleteFlg; }
    void cacheEnd() {}
    // One display frame: the clock's tick, the menu, the arrival wait and the music fade by
    // day, the deferred dialogs, then the camera.
    void play_loop(const rt::Event& frameEvent);
    // Ends every subscription and removes the clock, the camera and every part.
    void _remove();
    void onDeactive() {}
    void onActivate() {}
    bool dailyTweenning() const;

    // --- Night and plan ---
    bool isNight() const override { return myStatus.isNight(); }
    void toNightPart();
    void standbyStartMC_end() override;
    void onStandbyBtn();
    void call_DailyOrder();
    void cancel_DailyOrder();
    int32_t getFoodOrder() const { return myStatus.dailyFoodNo; }
    int32_t getWorkOrder() const { return myStatus.dailyWorkNo; }

    // --- The working day ---
    void decideDailyPlan(int32_t food, int32_t work);
    void day_start();
    void startMC_end() override;
    // The clock's half hours, 8:00 to 17:00.
    void updateTIME();
    // Every game minute, before any other minute listener.
    void minute_loop();
    void onSkipButton();
    // Clears the pause and sets the clock to 16:59: the day ends at the next game minute.
    void ForcedCallResult();
    void call_result();
    void endMC_fin() override;
    void notify_endResult() override { mementoAfterResultFlg = true; }
    bool isPlayingChapters() const override;
    // The tutorial overlay exists and is shown.
    bool tutorialVisible() const override;
    void tutorialViewing(Tutorial_pop&) {}
    void tutorialClose(Tutorial_pop&);
    // A prisoner of the kind on the field, counted as shown.
    void addPrisoner(int32_t kind);
    // A guard of the kind on the field while fewer than 15 were placed this day.
    void addPolice(int32_t kind);
    // The level-up dialog to the front, or queued.
    void call_Levelup();

    // --- Observers ---
    void addDayNightObserver(DayNightObserver& o) { DayNightObserver_.addOnce(o); }
    void removeDayNightObserver(DayNightObserver& o) { DayNightObserver_.removeAll(o); }
    void notify_DayOrNight();
    void addOrderObserver(OrderObserver& o) { orderObservers.addOnce(o); }
    void removeOrderObserver(OrderObserver& o) { orderObservers.removeAll(o); }
    void removeAllOrderObservers() { orderObservers.clear(); }
    void notifyOrderObservers();
    void toQuickMode();
    void toDefaultSpeed();
    void addQuickModeObserver(QuickModeObserver& o) override { quickModeObservers.addOnce(o); }
    void removeQuickModeObserver(QuickModeObserver& o) override { quickModeObservers.removeAll(o); }
    void notifyQuickMode();

    // --- Saving ---
    // The held missions and the game state, under one flush. The caller is not used.
    void toSaved(const rt::DisplayObject* caller = nullptr);
    // Copies the game state's capacity overflow into the status record.
    void updateSAVE() override;
    bool isCapacityOverflow() const { return myStatus.capacityOverFlowFlg; }

    // --- Pointing at controls and the edge buttons ---
    // Pulses the control's colours towards a light tint, without end, until stopped.
    void target_lighting(rt::DisplayObject& tg);
    void lighting_stop();
    // Slide the mission and manual buttons out to the right by their widths, or back.
    void toHidden();
    void toSudden() override;

    // --- The dialogs' view of the scene ---
    ThreadCapture& popupHolder() override { return *this; }
    bool isPause() const override { return PopupProtocol::isPause(); }
    void pauseON() override { PopupProtocol::pauseON(); }
    void pauseOFF() override { PopupProtocol::pauseOFF(); }

    // --- The result's view of the scene: the entry object's ad pacing ---
    bool sinsaCheck() const override;
    void interLoadPlay() override;
    void houchiPopStart(int32_t kind) override;

    // --- The day's money ---
    // Adds `val` rounded up: a coin's value (`othersFlg`) counts as coin income and shows its
    // balloon on the footer, anything else counts as income.
    void addMoney(double val, bool othersFlg = false);
    // Takes money; the game state stops it at 0. Not counted as money used.
    void payMoney(double val);
    void addUseMoney(double val) { myStatus.addUseMoney(val); }
    // The daily cost of the held guards.
    virtual double getKyuryo() const;
    // The held prisoners times the cost of the day's food; 0 without a food of 1 to 4.
    double getShokuhi() const;
    // Food and wages, rounded down.
    virtual double getPayout() const;
    // Both money accumulators := the money held.
    virtual void resetMoneyAccumulators();
    // The day's product: by day under the day's work multiplier, at night without it.
    virtual void calc_product();
    // The income of a game minute.
    virtual void money_loop();
    // The day's income topped up to the day's full product.
    virtual void topUpIncome();
    double getNowProductBonus() const { return product_.productBairitsu; }
    const DayProduct& product() const { return product_; }
    int32_t getDayEndEXP() const;
    // The day's experience, added to the game state and the header and held for the result.
    virtual int32_t getDailyEXP();
    int32_t dailyExp() const { return dailyExp_; }
    // Into the game state and the header's level gauge.
    void addExp(int32_t amount);
    // The day's figures for the result, as they stand now.
    const ResultData& getResultData() const override;
    // The building-complete hand-over asks; it never holds.
    bool capNormaCheck() const { return false; }

    // --- Riots ---
    // Starts the planned riot: its length, its smash limit, the field, the warning and music.
    virtual void toBoudou();
    // Ends it: the field, the warning, the music from before.
    virtual void toBoudouEnd();
    virtual bool isBoudou() const { return isPanic; }
    // The length of the running riot in hours.
    virtual int32_t boudouHours() const { return boudou_time; }
    // The riot's step of a game minute: at a five-minute mark it may smash a room.
    virtual void boudou_loop();
    // No riot running, nothing smashed, no loss.
    virtual void resetRiotDay();
    // The warning band with the riot music, remembering the music that played.
    void call_Emergency(const std::string& code);
    // The band hidden, the remembered music back. The code is not examined.
    void stop_Emergency(const std::string& code);
    // Hides the warning; the music stays.
    virtual void stop_EmergencyAll();
    double getBrokenLost() const { return brokenLost; }
    int32_t crushLimit() const { return crush_limit; }
    int32_t crushedRooms() const { return crush_build_num; }
    int32_t rememberedMusic() const { return mementoBgNo; }
    bool isPanic = false;

    // --- Missions and requests ---
    // The held missions from the game state, in stored order, keeping the first of each build type.
    virtual void loadMission();
    // What every save point writes back.
    const std::vector<std::shared_ptr<MissionData>>& heldMissions() const { return missionsArray; }
    // Missions and requests raised today 0, the last mission time 6:00.
    virtual void resetMissionDay();
    // At most once a game day, from day 4: the first day-mission row aiming past today. True
    // when it raised a day mission.
    virtual bool newDayMissionCheck();
    // The half hour's roll for a build mission or a request.
    virtual void NewMissionCheck();
    // Completes the first held mission that the rules clear; true when one was.
    virtual bool checkHeldMissions(bool endOfDay);
    // Opens the mission list unless busy, paused, the tutorial shows or a popup is in front.
    virtual void onClickMission();
    // By day the held-mission check; after the result, the end-of-day check that leads to
    // the night once nothing more is cleared and nothing waits. The field's rank-up clips call it.
    bool checkMission() override;
    void comingMissionEnd() override;
    void youbouArriveEnd() override;
    // True at most every hour or so: the chance grows with the hours since the last success.
    bool rotMission();
    // The mission's clip, sound and bubble; held and saved. Ignored while held or arriving.
    void call_BuildMission(const std::shared_ptr<MissionData>& mission);
    // The request's clip, sound and bubble; nothing is held.
    void call_easyMission(const std::shared_ptr<SimpleMission>& request);
    // The bubble's answers.
    void added_buildMission(const std::shared_ptr<MissionData>& mission);
    void call_hint(const std::string& text);
    void call_easyDialog(const std::shared_ptr<SimpleMission>& request);
    void simpleMissionYes(const std::shared_ptr<SimpleMission>& request);
    void simpleMissionNo();
    void close_talkyMC() {}
    // Logs the mission, shows its dialog (or queues it), adds its reward and saves.
    void call_BuildMissionComp(const std::shared_ptr<MissionData>& mission);
    void call_mission(const std::vector<std::shared_ptr<MissionData>>& missions);
    // The building-complete dialog closed: the mission check, else the due prisoner tutorial.
    void notify_extendedClose();
    int32_t missionsRaisedToday() const { return oneDay_mission_hassei_num; }
    int32_t requestsRaisedToday() const { return oneDay_simple_hassei_num; }
    int32_t lastMissionHour() const { return last_mission_hassei_hour; }
    const std::shared_ptr<SimpleMission>& answeringRequest() const { return mySimpleMissionData; }

    // --- The player's commands ---
    // The build menu in one of its modes, with the mission and manual buttons slid out; each is
    // refused while busy. The menu closes instead when it is in front in that mode already; the
    // training and building menus, which have no close of their own, may close while busy, so a
    // dialog queued behind them can come.
    void call_shujinMenu();
    void call_kanshuMenu();
    void call_skillMenu();
    // At night the standby panel is hidden too.
    void call_extendMenu();
    // The status dialog of the selected slot, to the front; refused while busy.
    void call_cellStatusNormal();
    // The status dialog of a unique facility, to the front; refused while busy, in a riot and
    // behind the manual, the mission list or the speech bubble.
    void call_cellStatusUnique(const UniqueID& id);
    // The build smoke has ended: the building-complete dialog to the front.
    void call_extendcomp();
    // The manual to the front; refused while busy, paused, behind the tutorial overlay or any
    // popup.
    virtual void onClickManual();
    void onClickSetting();
    // "Boost", "Medical" or "Stress" sets the help card's page (another key leaves it); the card
    // runs beside the popup in front. The callers check first.
    void call_help(std::string_view key);
    // A tap on a build slot: closes its own status dialog, selects it, offers it to the build
    // menu as the place for a room, or opens its status dialog.
    void tapObjectConatiner(ObjectContainer& slot);
    // The selected slot, or none.
    ObjectContainer* getTargetObject() const { return selectTarget; }
    // Unmarks the selected slot and forgets it.
    void close_targetMarker() override;
    // The free plots lit for the build menu; true when any is.
    bool call_glossyMCs(int32_t sizeX, int32_t sizeY);
    void stop_glossyMCs() override;
    // The top bar's status display shows a previewed value of these keys: "Boost",
    // "useCapacity", "Medical", "Stress", "Capacity" and "Product".
    void preview(const MastaObjectData& data);
    void preview_stop();
    // One prisoner of the kind (1..12) more; by day it is placed while fewer than 40 were this
    // day. False, with the cancel sound, beyond the capacity or 999 of the kind.
    bool pushBuyPrisoner(int32_t pattern, bool soundFlg);
    // One fewer of the kind, never below 0.
    void pushDecPrisoner(int32_t kind);
    // One guard of the kind (1..6) more; no check and no payment here.
    void pushAddKanshu(int32_t kind, bool soundFlg);
    void pushDecKanshu(int32_t kind);
    // One level of the course (1..5) more, paid and saved; false, with the cancel sound, past
    // level 10 or beyond the money held.
    bool pushSkillLvUP(int32_t selectNo);
    virtual void setLastCommandProperties(const std::string& command, int32_t lv);
    // The build smoke over the selected slot; the scene is busy until its end brings the
    // building-complete dialog.
    virtual void buildingSmork();
    // The same over `slot`, which becomes the selected slot.
    void buildingSmork(ObjectContainer& slot);
    // The rank-up clip over a slot or a unique facility; its end checks the missions.
    void call_buildRankUP(ObjectContainer& slot);
    void call_UniqueRankUP(const std::string& classKey);
    // The facility's look at the rank.
    void exchangeUniqueObject(const std::string& classKey, int32_t rank);
    // Shows the "added" banner with `detail`.
    void replayAdded(const std::string& detail);

    // --- Characters lost on the field ---
    // A prisoner that died or escaped leaves the held count of its kind; a guard changes nothing.
    void vanishPerson(Human& person);
    // It also leaves the shown count of its kind; fails when none of the kind is shown.
    void vanishedPrisoner(int32_t kind);
    // A kind held but not shown, counted as shown now, to take the lost prisoner's place; 0 when
    // 40 or fewer are held or every kind held is shown.
    int32_t getResurrection();
    void notifyEscaped();
    void notifyDoom();

    // --- Public fields the parts read to reach each other ---
    Main& main;
    SAVEDATA& _save;
    rt::DisplayObject* brighting_target = nullptr;
    std::shared_ptr<Tutorial_pop> tutorial_pop;
    std::shared_ptr<Menu_pop> menu_pop;
    std::shared_ptr<DailyOrder> daily_order;
    rt::Clip* standbyMC = nullptr;
    std::shared_ptr<Header> _header;
    std::shared_ptr<Footer> _footer;
    std::shared_ptr<Extended_pop> extended_pop;
    std::shared_ptr<Levelup_pop> levelup_pop;

    // --- Read by tests and the parts ---
    TimeKeeper* timeKeeper() const { return timeKeeper_.get(); }
    GameField& field() const { return *field_; }
    const SceneChapters& chapters() const { return *chapters_; }
    const MyStatus& status() const { return myStatus; }
    const RiotPlan& riotPlan() const { return riotPlan_; }
    int32_t createdPrisoner() const { return created_prisoner; }
    int32_t createdPolice() const { return created_police; }
    // The shown count of a prisoner kind (1..12).
    int32_t useSkin(int32_t kind) const;
    bool isHiddenButtons() const { return isHidden; }
    bool isMouseDown() const { return mouseFlg; }
    rt::Point pressPoint() const { return mementoXY; }
    bool isAfterResult() const { return mementoAfterResultFlg; }
    bool isTutorialDay() const { return tutorialFlg; }
    bool isMusicFading() const { return BgFadeFlg; }

protected:
    // --- The popup protocol's questions and chores ---
    bool fieldIsSmorking() const override;
    bool arrivalClipVisible() const override;
    bool menuIsRoomBuildMode() const override;
    bool menuIsPutStandby() const override;
    bool footerInExtraPause() const override;
    bool inPlayingVideo() const override;
    TimeKeeper* keeper() override { return timeKeeper_.get(); }
    NoticeTicker& noticeTicker() override { return *ticker_; }
    void extraPauseReset() override;
    void setManualButtonFrame(std::string_view label) override;
    void setSettingButtonFrame(std::string_view label) override;
    void startFooterAd() override;
    void stopFooterAd() override;
    void showStandbyPanel() override;
    void call_appJisha_start() override;
    void ad_chudan_all() override;
    void ad_active_all() override;
    void resultClose_interAd(IThreadObject& result) override;

    std::vector<std::shared_ptr<MissionData>> missionsArray;
    int32_t checked_day = 0;
    int32_t oneDay_mission_hassei_num = 0;
    int32_t oneDay_simple_hassei_num = 0;
    int32_t last_mission_hassei_hour = 6;
    std::shared_ptr<SimpleMission> mySimpleMissionData;

private:
    void build();
    void placeParts();
    void fitScreen();
    void setUpParts();
    void subscribeInput();
    void onPress(const rt::TouchEvent& e, bool background);
    void onMove(const rt::TouchEvent& e);
    void startFirstDueTutorial();
    void placePeople();
    void rollTheRiot();
    void slideButtons(bool out);
    void openMenu(void (Menu_pop::*mode)());
    bool menuInFrontShows(bool (Menu_pop::*mode)() const) const;
    void pulse(std::weak_ptr<rt::DisplayObject> target);
    void notice(const std::string& text);
    // The standby button's refusal, told by the ticker.
    void refuseStandby(const std::string& why);
    // Missions raised by the half hour's roll.
    std::shared_ptr<MissionData> pickBuildMission(int32_t prisonerKind, int32_t guardKind);
    std::shared_ptr<SimpleMission> pickRequest(int32_t prisonerKind, int32_t guardKind);
    bool clearsAtDayEnd(const MissionData& m) const;
    template <class T>
    T& child(const char* name) const;

    GameSceneParts& parts_;
    MyStatus myStatus;
    std::shared_ptr<TimeKeeper> timeKeeper_;
    std::shared_ptr<GameField> field_;
    std::shared_ptr<NichijoMC> ticker_;
    std::shared_ptr<Status_pop> status_pop;
    std::shared_ptr<Result_pop> result_pop;
    std::shared_ptr<Mission_pop> mission_pop;
    std::shared_ptr<Help_pop> help_pop;
    std::shared_ptr<Manual_pop> manual_pop;
    std::shared_ptr<Complete_pop> complete_pop;
    std::shared_ptr<TalkyMC> talkyMC;
    std::shared_ptr<SimpleDialog_pop> simpledialog_pop;
    std::shared_ptr<Setting_pop> setting_pop;
    std::unique_ptr<SceneChapters> chapters_;
    std::unique_ptr<MyMultiDraggable> camera_;
    rt::Container* zoomContainer = nullptr;
    rt::Container* background_ = nullptr;
    rt::Clip* helpButton_ = nullptr;
    rt::Clip* missionButton_ = nullptr;
    rt::Clip* skipButton_ = nullptr;

    bool ConstructCompleteFlg = false;
    bool started_ = false;
    int32_t created_prisoner = 0;
    int32_t created_police = 0;
    std::array<int32_t, kPrisonerKinds + 1> useSkinArrays{};
    bool tutorialFlg = false;
    bool BgFadeFlg = false;
    int32_t reflectedMinute = -1;
    bool mementoAfterResultFlg = false;
    bool mouseFlg = false;
    rt::Point mementoXY;
    ObjectContainer* selectTarget = nullptr;
    RiotPlan riotPlan_;
    // The hour and minute of the riot that started, for its end.
    int32_t boudouHour = 0, boudouMinute = 0;
    int32_t boudou_time = 0;
    int32_t crush_limit = 0, crush_build_num = 0;
    double brokenLost = 0;
    int32_t mementoBgNo = 0;
    DayProduct product_;
    int32_t dailyExp_ = 0;
    mutable std::optional<ResultData> result_;
    double scaleMin_ = 0, scaleMax_ = 0;

    bool isHidden = false;
    rt::Tweens::Id hiddenTween = 0, suddenTween = 0;
    double helpRestX_ = 0, missionRestX_ = 0;
    std::weak_ptr<rt::DisplayObject> brightingRef_;
    rt::Tweens::Id briTw = 0, pulseFirst_ = 0;

    ObserverList<DayNightObserver> DayNightObserver_;
    ObserverList<OrderObserver> orderObservers;
    ObserverList<QuickModeObserver> quickModeObservers;

    rt::Subscription frame_;
    std::vector<rt::Subscription> input_;
    std::vector<rt::Subscription> clock_;
};

}  // namespace zelko
