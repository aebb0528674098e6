#pragma once
#include <cstdint>
#include <memory>

#include "people/services/human_mediator.h"

namespace zelko::testing {

// A manager that does nothing: a settable walk map, frame rate and tray counters, and every
// command ignored. Fakes that answer more derive from it.
class FakeIdleMediator : public HumanMediator {
public:
    std::shared_ptr<WalkMap> getMapNode() const override { return map; }
    int32_t getFps() const override { return fps; }
    CellPoint getUketoriPt() const override { return uketori; }
    CellPoint getHenkyakuPt() const override { return henkyaku; }

    void setHumanContainer(HumanContainer&) override {}
    void my_loop() override {}
    void _start() override {}
    void dayEnd() override {}
    void toFreeze() override {}
    void toInvisible() override {}
    void toBoudou() override {}
    void toBoudouEnd() override {}
    void orderUpdate(GameScene&) override {}
    void update(HumanGenerator&) override {}
    void updateMAP() override {}
    void quickModeUpdate(bool) override {}
    void updatePause(bool) override {}

    std::shared_ptr<WalkMap> map;
    int32_t fps = 24;
    CellPoint uketori, henkyaku;
};

}  // namespace zelko::testing
