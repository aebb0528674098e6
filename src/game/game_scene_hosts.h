/*
 * Implements seven host interfaces in one final class over a single scene reference. Because they
 * share one object, a part that takes two hosts, such as the menu's buying, can be given the same
 * instance twice. Where several interfaces declare the same function, one override answers for
 * them all, so changing it changes what each of those parts sees. The class has no state of its
 * own beyond the reference, which makes each answer the scene's at the moment of the call.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "field/objects/slot_host.h"
#include "ui/hud/buying/buying_host.h"
#include "ui/hud/footer/footer_host.h"
#include "ui/hud/header/header_host.h"
#include "ui/hud/menu/menu_host.h"
#include "ui/hud/plan/daily_order_host.h"
#include "ui/hud/status/status_host.h"

namespace zelko {

// A forward declaration is enough, because this header only holds a reference; bodies that use the
// scene's members belong in the source file, which includes the full class.
class GameScene;

// The game scene as the bars, the build menu with its buying, the status dialog, the plan
// screen and the build slots see it: one object for every host they take, each call a forward
// to the scene (or the entry object it holds). It must outlive the parts that hold it.
class GameSceneHosts final : public HeaderHost,
                             public FooterHost,
                             public MenuHost,
                             public BuyingHost,
                             public DailyOrderHost,
                             public StatusHost,
                             public SlotHost {
public:
    // Only the reference is stored and nothing is read from the scene, so this can be built while
    // the scene is still making its parts.
    explicit GameSceneHosts(GameScene& scene) : scene_(scene) {}

    // --- Shared services ---
    SAVEDATA& saveData() override;
    const rt::Object& storeData() const override;
    MainSound& sounds() override;
    void playSE(std::string_view name) override;
    ThreadCapture& popupHolder() override;
    Tutorial_pop* tutorial_pop() override;
    void addDayNightObserver(DayNightObserver& observer) override;
    void removeDayNightObserver(DayNightObserver& observer) override;
    void addQuickModeObserver(QuickModeObserver& observer) override;
    void removeQuickModeObserver(QuickModeObserver& observer) override;
    void setNotice(const std::string& naiyou, int32_t frame) override;
    void call_notice() override;
    void close_notice() override;
    void pauseON() override;
    void pauseOFF() override;
    void toSaved() override;

    // --- The scene's state ---
    int32_t getFoodOrder() const override;
    int32_t getWorkOrder() const override;
    bool isNight() const override;
    bool isPanic() const override;
    bool isCapacityOverflow() const override;
    bool isBusy() const override;
    bool isPause() const override;
    bool isPlayingChapters() const override;
    bool tutorialVisible() const override;
    double getKyuryo() const override;
    double tallShift() const override;
    // A pointer to const: its users can look at the menu but not change it through here. It is
    // null while the scene holds no menu.
    const Menu_pop* menu_pop() const override;
    bool menuBackdropMoving() const override;
    const rt::DisplayObject* brighting_target() const override;

    // --- The bars' buttons ---
    void call_help(std::string_view key) override;
    void onClickSetting() override;
    void call_jisha() override;
    void toQuickMode() override;
    void toDefaultSpeed() override;
    void call_Levelup() override;
    void call_shujinMenu() override;
    void call_kanshuMenu() override;
    void call_extendMenu() override;
    void call_skillMenu() override;

    // --- The menu, its buying and the status dialog ---
    bool call_glossyMCs(int32_t sizeX, int32_t sizeY) override;
    void stop_glossyMCs() override;
    void preview(const MastaObjectData& data) override;
    void preview_stop() override;
    void pushAddKanshu(int32_t kind, bool soundFlg) override;
    // Reports back through its result, as pushSkillLvUP does; pushAddKanshu returns nothing, so
    // its caller cannot learn from the call whether anything was added.
    bool pushBuyPrisoner(int32_t kind, bool soundFlg) override;
    bool pushSkillLvUP(int32_t no) override;
    void pushDecPrisoner(int32_t kind) override;
    void pushDecKanshu(int32_t kind) override;
    ObjectContainer* getTargetObject() override;
    void close_targetMarker() override;
    void payMoney(double val) override;
    void addUseMoney(double val) override;
    void buildingSmork() override;
    void buildingSmork(ObjectContainer& slot) override;
    void setLastCommandProperties(const std::string& command, int32_t lv) override;
    Extended_pop& extended_pop() override;
    void setBoudouPer() override;
    void call_buildRankUP(ObjectContainer& slot) override;
    void call_UniqueRankUP(const std::string& classKey) override;
    void exchangeUniqueObject(const std::string& classKey, int32_t rank) override;

    // --- The plan screen ---
    void target_lighting(rt::DisplayObject& target) override;
    void lighting_stop() override;
    void decideDailyPlan(int32_t food, int32_t work) override;
    void cancel_DailyOrder() override;

    // --- The build slots ---
    bool isTap(const rt::TouchEvent& release) const override;
    void tapObjectConatiner(ObjectContainer& slot) override;

private:
    // A reference cannot be pointed at another scene later, so a new scene needs a new hosts
    // object; it also rules out assigning one of these to another.
    GameScene& scene_;
};

}  // namespace zelko
