/*
 * Ties the field container's host interface to the game scene, so that the container can work
 * against FieldSceneHost alone. The object carries no state of its own beyond a reference to the
 * scene.
 */
#pragma once
#include "field/container/field_scene_host.h"

namespace zelko {

// A forward declaration is enough for the reference held here; the calls need the full type and so
// live in the .cpp.
class GameScene;

// The game scene as the field container's host.
class GameSceneFieldHost final : public FieldSceneHost {
public:
    // Only binds the reference and calls nothing on the scene, so the scene may still be under
    // construction.
    explicit GameSceneFieldHost(GameScene& scene) : scene_(scene) {}

    void addDayNightObserver(DayNightObserver& observer) override;
    void removeDayNightObserver(DayNightObserver& observer) override;
    void addOrderObserver(OrderObserver& observer) override;
    void addQuickModeObserver(QuickModeObserver& observer) override;
    void addPauseObserver(PauseObserver& observer) override;
    void completeConstruct() override;
    void cacheEnd() override;

    ObjectContainer* getTargetObject() const override;
    void call_extendcomp() override;
    void checkMission() override;

    void vanishPerson(Human& person) override;
    void vanishedPrisoner(int32_t kind) override;
    void notifyDoom() override;
    void notifyEscaped() override;
    int32_t getResurrection() override;
    void stop_Emergency(const std::string& code) override;

    bool isTap(const rt::TouchEvent& release) const override;
    bool tutorialShown() const override;
    int32_t tutorialFlag(int32_t index) const override;
    bool isBusy() const override;
    bool isPanic() const override;
    PopupKind frontKind() const override;
    void threadCancel() override;
    bool menuChoosingPlace() const override;
    void call_cellStatusUnique(const UniqueID& id) override;
    void openSE() override;
    void coinSE() override;
    void addMoney(double val, bool othersFlg) override;
    void reloadFooter() override;
    int32_t getFoodOrder() const override;
    bool isNight() const override;

private:
    // Not owned: the scene must outlive this host. Constness stops at the reference, so const
    // methods here can still reach a mutable scene.
    GameScene& scene_;
};

}  // namespace zelko
