/*
 * Answers the walk map and the frame rate from public fields and turns the commands into no-ops,
 * so a test steers a chicken by setting those two fields alone.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "people/services/human_mediator.h"

namespace zelko::testing {

// The manager as the chicken sees it: a walk map and a measured frame rate, both settable.
class FakePenMediator final : public HumanMediator {
public:
    std::shared_ptr<WalkMap> getMapNode() const override { return map; }
    int32_t getFps() const override { return fps; }

    void setHumanContainer(HumanContainer&) override {}
    void my_loop() override {}
    // Both tray cells are value-initialised and the same on each call.
    CellPoint getUketoriPt() const override { return {}; }
    CellPoint getHenkyakuPt() const override { return {}; }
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

    // Empty until a test assigns one; getMapNode hands out a null pointer before that.
    std::shared_ptr<WalkMap> map;
    int32_t fps = 24;
};

}  // namespace zelko::testing
