#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "people/services/human_mediator.h"
#include "platform/events/event_dispatcher.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

class FieldSheet;
class PeopleField;
class TimeKeeper;

// The people manager of one game scene: builds the shared walk map from the field's cells and
// rebuilds it on every change, steps at most 21 people per frame event of the clock in
// rotation (by day and unpaused), measures the frame rate, registers the characters and
// passes the scene's commands on to all of them.
//
// The people list is the population container's own; a removal shifts it, so every full
// removal sets the break flag and the stepping starts again from the front.
class PeopleManager final : public HumanMediator {
public:
    static constexpr int32_t STEP_LIMIT = 21;

    // Listens to the clock's FRAME and enters itself in the field sheet's observer list.
    PeopleManager(int32_t cell_size, FieldSheet& myFieldSheet, TimeKeeper& keeper, PeopleField& container);
    ~PeopleManager() override;

    void setHumanContainer(HumanContainer& container) override { humanContainer_ = &container; }
    void humanDataUpdate(std::vector<Human*>& personData) override { personData_ = &personData; }
    void registerHuman(Human& person) override;
    void deleteRegister(Human& person) override;
    void regCock(Human& cock) override;

    // The clock's frame event: the rate, then a stepping pass (the chicken once, apart).
    void my_loop() override;
    // Rebuilds the walk map from the field's cells and finds the tray counters.
    void updateMAP() override;
    void update(HumanGenerator&) override {}

    std::shared_ptr<WalkMap> getMapNode() const override { return mapNode_; }
    int32_t getCellSize() const override { return cell_size; }
    // The cell under a display object: ceil(x / 30) - 1 and ceil(y / 30) - 1, at least -1.
    CellPoint getMyPosition(const rt::DisplayObject& tg) const;
    int32_t getFps() const override { return fps_; }
    CellPoint getUketoriPt() const override { return uketoriPt_; }
    CellPoint getHenkyakuPt() const override { return henkyakuPt_; }
    FieldTemplete* globalToField(int32_t cell_x, int32_t cell_y) const override;
    KyushokuMC* call_Food() override;
    void deleteFood(KyushokuMC& tray) override;
    void trush_Food() override;

    void _start() override;
    void toFreeze() override;
    void toInvisible() override;
    void toVisible();
    // Every person is taken off the field, the newest first; the chicken stays.
    void dayEnd() override;
    void toBoudou() override;
    void toBoudouEnd() override;
    void updatePause(bool pauseFlg) override { pauseFlg_ = pauseFlg; }
    void quickModeUpdate(bool quickStatus) override;
    // The day's plan is read by the escort groups, which are not kept here yet.
    void orderUpdate(GameScene&) override {}

    // The full removal: torn down, unregistered, off the people list and off the display. During
    // a stepping pass the person lives on until the pass ends, so it may remove itself.
    void _delete(Human& person);
    // A registered prisoner or guard of that name, or none.
    Human* findByName(const std::string& name) const;

private:
    std::vector<Human*>& people() const { return *personData_; }
    void human_moveHandler();
    void stepPass();
    void showAll(bool visible);

    int32_t cell_size;
    FieldSheet& myFieldSheet;
    TimeKeeper& keeper;
    PeopleField& container_;
    HumanContainer* humanContainer_ = nullptr;
    rt::Subscription frame_;

    std::vector<Human*> noPeople_;
    std::vector<Human*>* personData_ = &noPeople_;
    std::vector<Human*> cocks_;
    std::map<std::string, Human*> names_;

    std::shared_ptr<WalkMap> mapNode_;
    CellPoint uketoriPt_, henkyakuPt_;

    int32_t frameCount_ = 0;
    int32_t fps_ = 24;
    double lastRestart_ = 0;

    // People removed during a pass, kept alive until the pass has ended.
    std::vector<std::shared_ptr<rt::DisplayObject>> removedInPass_;
    bool stepping_ = false;

    std::size_t reIdx = 0;
    bool loopBreakFlg = false;
    bool pauseFlg_ = false;
};

}  // namespace zelko
