#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/state/save_observer.h"
#include "field/container/field_people_makers.h"
#include "field/objects/rank_up_clip.h"
#include "field/sections/field_handles.h"
#include "people/character/mokutekichi_data.h"
#include "people/manager/people_field.h"
#include "platform/events/event_dispatcher.h"
#include "platform/time/timers.h"
#include "scene/clock/day_night_observer.h"
#include "scene/clock/quick_mode_observer.h"
#include "scene/game/game_field.h"
#include "scene/game/order_observer.h"

namespace rt {
class Bitmap;
class Event;
class TouchEvent;
}  // namespace rt

namespace zelko {

class CoinMC;
class EffectContainer;
class FieldMediator;
class FieldSceneHost;
class FieldSheet;
class FieldTemplete;
class Human;
class HumanContainer;
class HumanMediator;
class ObjectContainer;
class Police;
class Prisoner;
class SAVEDATA;

// The prison field, `Fields` of the game screen's zoom layer: joins the nine sections into one
// walk grid and section registry, binds the saved slot records to the build slots, lets the
// sections build their facilities, makes the people manager and the people layer, and wires
// itself to the scene, the clock and the game state. It also tells the characters where the
// destination areas, the jails and the guard posts lie and places new people. It answers the
// presses on the field with its tap cursor, the clicks on the seven facilities with their
// status dialogs, brings out a coin every 16 game minutes and keeps the meal-tray pool with the
// pictures over the canteen's counters.
//
// Display order: the sections, the tap cursor, then the people manager, the people layer, the
// effect layer and the coin layer, then the rank-up clips, trays and counter pictures as they
// are made.
class FieldContainer : public GameField,
                       public PeopleField,
                       public SaveObserver,
                       public DayNightObserver,
                       public OrderObserver,
                       public QuickModeObserver,
                       public RankUpHost {
public:
    static constexpr int32_t kSections = 9;
    static constexpr int32_t cell_size = 30;
    using Sections = std::array<std::shared_ptr<FieldTemplete>, kSections>;

    // The sections 1 to 9 become `_field1` to `_field9`, tiled three by three.
    FieldContainer(Sections sections, FieldPeopleMakers makers);
    ~FieldContainer() override;

    // --- Set-up, save and teardown ---
    // The game scene's set-up: `setUp` with the scene, the game state of `main` and the clock.
    void _init(Main& main, GameScene& gameScene, TimeKeeper& keeper) override;
    // Builds the field in the order the sections and the people need; `main` and `gameScene`
    // are handed on to the sections and may be none in tests.
    void setUp(FieldSceneHost& host, SAVEDATA& save, TimeKeeper& keeper, Main* main = nullptr,
               GameScene* gameScene = nullptr);
    // After every load of the game state: the slot records are bound again.
    void updateSAVE() override { reloadFieldData(); }
    bool isFieldContainer() const override { return true; }
    // Record list n of the game state to section n, for n = 1 to 9.
    void reloadFieldData();
    // Every section builds its facilities, 1 to 9.
    void loadPreset();
    void _remove() override;

    // --- Day hooks ---
    // The day's people shown, the people layer started, today's meal on the pick-up counter.
    void _start() override;
    // The jails listed, then guards and prisoners told that the day starts.
    void notify_day_Start() override;
    // At night every character is deleted and every coin goes in; the chicken stays. By day
    // nothing happens.
    void updateDayOrNight(bool night) override;
    void dayEnd() override;
    void onAfterCloseResult() override;
    void orderUpdate(GameScene& scene) override;
    void quickModeUpdate(bool quick) override { quickMode = quick; }

    // --- Riots ---
    void toBoudou();
    void toBoudouEnd();
    // Refills the list with every built slot of sections 1 to 9, in slot order.
    void searchNotBlankContainers();
    const std::vector<ObjectContainer*>& getNotBlankContainers() const { return anyContainers; }
    // A character stands inside the slot's 5 by 5 box; the chicken does not count.
    bool checkPersonInRoom(const ObjectContainer& slot) const;

    // --- Build and rank-up effects ---
    // The one smoke clip over the scene's selected slot, from frame 1; the field is busy until
    // its frame 28 hides it and calls `smorkComp`. Fails with a GameError when the scene has no
    // selected slot.
    void call_CreatedSmork() override;
    // Not busy any more; the scene's building-complete dialog.
    void smorkComp();
    bool isSmorking() const override { return _isSmorking; }
    rt::Clip* smokeClip() const { return createEffect.get(); }
    // The one slot rank-up clip, over the slot, from frame 1.
    void call_RankupEffect(const ObjectContainer& slot) override;
    // A new rank-up clip over the facility of the key, replacing one still shown. Fails with
    // a GameError for a key that is not one of the seven facilities.
    void call_uniqueRankup(const std::string& key) override;
    // The facility of the key takes the level; the ground and the plant change their floors.
    void exchangeUniqueSkin(const std::string& key, int32_t lv) override;
    void rankupMC_end() override;

    // --- Highlights and view ---
    // Every section is asked; true when any highlighted a plot.
    bool call_glossyMCs(int32_t sizeX, int32_t sizeY) override;
    void stop_glossyMCs() override;
    // Shows only the sections whose box meets the 640 by 960 stage.
    void visibleCheck() override;
    void stopElectroEffect() override;

    // --- Services for the characters ---
    const std::vector<FieldTemplete*>& getFieldArray() const override { return fieldObj; }
    FieldTemplete* globalToField(int32_t cell_x, int32_t cell_y) const override;
    // The people manager's route cache is built: the scene may start.
    void RouteCacheComplete() override;
    // A lost prisoner: every step goes to the scene.
    void vanishPerson(Human& person) override;
    void vanishedPrisoner(int32_t kind) override;
    void notifyDoom() override;
    void notifyEscaped() override;
    int32_t getResurrection() override;
    // The end of a fight between characters: the scene's warning ends.
    void emergency_end(const std::string& code);
    // The one blood clip of a fight at the centre of the cell, from frame 1; the name is not
    // looked at.
    void call_effect(const std::string& effectName, CellPoint pos);
    rt::Clip* bloodClip() const { return bloodMC.get(); }

    // --- Taps ---
    // Whether a facility tap may open its status dialog now.
    bool checkUniqTap() const;
    // Every press on the field: closes the status dialog or a menu that is not choosing a
    // place unless the press lands on a build slot, records the cell and moves the cursor.
    void onMouseDown(const rt::TouchEvent& press);
    // The cursor to the recorded cell, its animation from frame 1; nothing before any tap.
    void chaseCursor();
    void tapFactory(const rt::Event& e);
    void tapSewing(const rt::Event& e);
    void tapLaundry(const rt::Event& e);
    void tapBath(const rt::Event& e);
    void tapLunch(const rt::Event& e);
    void tapGround(const rt::Event& e);
    void tapElectro(const rt::Event& e);

    // --- Coins ---
    static constexpr int32_t kCoins = 10;
    static constexpr int32_t min_wait = 16;
    // Every game minute; every 16th brings the first coin not out onto the field.
    void minute_loop();
    // On a random open cell of the coin range.
    void RandomPutCoin(CoinMC& coin);
    // A coin was collected: its sound, its value as coin income, the footer again.
    void touchedCoin(CoinMC& coin);

    // --- Meal trays ---
    KyushokuMC* call_Food() override;
    void removeFood(KyushokuMC& tray) override;
    void put_ate_Food() override;
    // Today's meal over the pick-up counter; at night only its timer ends.
    void put_stock_Food();
    // The stock picture hidden; it comes back 500 ms later and every 500 ms after.
    void catched_stock_Food();
    void vanish_ate_Food();

    // --- Destinations ---
    // Each made at its first request and kept for the life of the field. The five facility
    // records fail with a GameError before the facility is built.
    const mokutekichiData& GlobalLunchPos() override;
    const mokutekichiData& GlobalBathPos() override;
    const mokutekichiData& GlobalFactoryPos() override;
    const mokutekichiData& GlobalLaundryPos() override;
    const mokutekichiData& GlobalSewingPos() override;
    const mokutekichiData& GlobalGroundPos() override;
    const mokutekichiData& GlobalElectroPos() override;

    // --- Placement of people ---
    void addPrisoner(int32_t skinNo) override;
    void addPolice(int32_t skinNo) override;
    void removeAllPolice() override;
    void addChicken();
    // The prisoner on a floor cell of its group's jail; false without a group or a jail.
    bool setPrisonerInPrison(Prisoner& prisoner) override;
    // The guard at its group's jail post, and the direction it faces; none without a group or
    // a jail.
    std::optional<CellPoint> setFrotPrison(Police& police) override;
    // The jails of the day: every "Room" slot, sections 1 to 9 in slot order.
    const std::vector<ObjectContainer*>& getJails() const { return jails; }

    // --- Parts, for the sections and tests ---
    FieldSheet& fieldSheet() const { return *fieldSheet_; }
    FieldMediator& fieldMediator() const { return *fieldMediator_; }
    HumanMediator& humanMediator() const { return *humanMediator_; }
    HumanContainer& humanContainer() const { return *humanContainer_; }
    rt::Container& coinContainer() const { return *coinContainer_; }
    rt::Clip* rankUpClip() const { return rankupMC.get(); }
    rt::Clip* uniqueRankUpClip() const { return uniqueRankMC.get(); }
    int32_t dailyWork() const override { return dailyWork_; }
    int32_t dailyFood() const { return dailyFood_; }
    bool isQuickMode() const { return quickMode; }
    rt::Clip& selector() const { return *_selector; }
    // The coin places in order; none where no coin was made yet.
    const std::array<std::shared_ptr<CoinMC>, kCoins>& coinPool() const { return coins; }
    int32_t minuteCount() const { return min_cnt; }
    const std::vector<std::shared_ptr<KyushokuMC>>& foodPool() const { return foodsMCs; }
    rt::Bitmap* stockPicture() const { return uketoriFood.get(); }
    rt::Bitmap* emptyTrayPicture() const { return henkyakuFood.get(); }

    // The sections fill them while they set themselves up; the field hands them over.
    FieldHandles handles;

private:
    // Forwards the scene's order notice to the people manager.
    struct ManagerOrders final : OrderObserver {
        explicit ManagerOrders(FieldContainer& f) : field(f) {}
        void orderUpdate(GameScene& scene) override;
        FieldContainer& field;
    };
    // The facility of a key: a holder, or the ground or plant section.
    struct UniqueTarget {
        ObjectContainer* holder = nullptr;
        FieldTemplete* section = nullptr;
    };
    UniqueTarget uniqueTarget(const std::string& key) const;
    const mokutekichiData& holderArea(std::optional<mokutekichiData>& record, const ObjectContainer* holder,
                                      const char* name);
    const mokutekichiData& sectionArea(std::optional<mokutekichiData>& record, int32_t section, const char* name);
    void listJails();
    ObjectContainer* jailOf(int32_t group) const;
    void raise(rt::DisplayObject& clip);
    void listenFacilityTaps();
    void tapUnique(const rt::Event& e, int32_t uniqueId);
    bool onBuildSlot(const rt::Event& press) const;
    // The picture of meal n centred on the cell above `cell`.
    void showOverCounter(rt::Bitmap& picture, int32_t food, CellPoint cell);
    void endTimer(rt::Timers::Id& id);

    Sections sections_;
    FieldPeopleMakers makers_;
    std::unique_ptr<FieldSceneHost> ownHost_;
    FieldSceneHost* host_ = nullptr;
    SAVEDATA* _save = nullptr;
    std::vector<FieldTemplete*> fieldObj;
    std::unique_ptr<FieldSheet> fieldSheet_;
    std::unique_ptr<FieldMediator> fieldMediator_;
    std::shared_ptr<HumanMediator> humanMediator_;
    std::shared_ptr<HumanContainer> humanContainer_;
    std::shared_ptr<EffectContainer> effectContainer_;
    std::shared_ptr<rt::Container> coinContainer_;
    ManagerOrders managerOrders_{*this};
    std::vector<ObjectContainer*> anyContainers;
    std::vector<ObjectContainer*> jails;
    std::shared_ptr<rt::Clip> createEffect;
    bool _isSmorking = false;
    std::shared_ptr<rt::Clip> rankupMC;
    std::shared_ptr<rt::Clip> uniqueRankMC;
    std::shared_ptr<rt::Clip> bloodMC;
    std::optional<mokutekichiData> lunch_d, bath_d, fac_d, lan_d, sew_d, gro_d, ele_d;
    std::shared_ptr<rt::Clip> _selector;
    rt::Subscription press_;
    std::vector<rt::Subscription> facilityTaps_;
    std::array<std::shared_ptr<CoinMC>, kCoins> coins;
    int32_t min_cnt = 0;
    rt::Subscription minute_;
    std::vector<std::shared_ptr<KyushokuMC>> foodsMCs;
    std::optional<CellPoint> uketori_p, henkyaku_p;
    std::shared_ptr<rt::Bitmap> uketoriFood, henkyakuFood;
    rt::Timers::Id st_food_id = 0, null_food_id = 0;
    int32_t dailyWork_ = 0, dailyFood_ = 0;
    bool quickMode = false;
};

}  // namespace zelko
