#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main/main_fixture.h"
#include "data/state/savedata.h"
#include "platform/display/clip.h"
#include "platform/runtime/runtime.h"
#include "support/fakes/hud/fake_daily_order_host.h"
#include "ui/dialogs/services/tutorial_pop.h"
#include "ui/hud/plan/daily_order_screen.h"

namespace zelko::testing {

// A tutorial overlay that records the controls it was asked about and accepts only `target`
// (every control while it is null).
class PlanTutorial final : public Tutorial_pop {
public:
    explicit PlanTutorial(CallLog& log) : log_(log) { visible = false; }
    void _init(Main&) override {}
    bool setMasta(std::string_view scenario) override {
        log_.add("tutorial.setMasta " + std::string(scenario));
        return answer;
    }
    void run() override {
        visible = true;
        log_.add("tutorial.run");
    }
    bool checkTarget(const rt::DisplayObject* control) const override {
        asked.push_back(control);
        return !target || control == target;
    }
    bool awaits(const rt::DisplayObject& control) const override { return target == &control; }
    int dialogFrame() const override { return 1; }
    void _remove() override {}

    bool answer = true;
    const rt::DisplayObject* target = nullptr;
    mutable std::vector<const rt::DisplayObject*> asked;

private:
    CallLog& log_;
};

// A started entry object with its game state loaded, the scene's plan host, and the plan screen
// on top of the stage, in front of the host.
class PlanTest : public MainTest {
protected:
    static constexpr const char* kPanel = "daily_order.art.myContainer";
    CallLog log;
    std::shared_ptr<FakeDailyOrderHost> host = std::make_shared<FakeDailyOrderHost>(log);
    std::shared_ptr<DailyOrderScreen> plan;
    SAVEDATA* save = nullptr;

    void SetUp() override {
        MainTest::SetUp();
        start();
        save = main->_save.get();
        save->_load();
        save->setMoney(1000000);
        save->setPrisoner(1, 5);
        plan = std::make_shared<DailyOrderScreen>(*host, *main);
        rt::Runtime::current().stage().addChild(plan);
        plan->_init();
    }
    void TearDown() override {
        plan->_remove();
        plan->removeFromParent();
        MainTest::TearDown();
    }

    // Puts the screen in front and opens it through the title and the reveal.
    void open() {
        host->front(plan.get());
        plan->run();
        runtime->stepFrames(DailyOrderScreen::kTitleFrames + DailyOrderScreen::kRevealFrames + 2);
    }
    static std::string food(int i) { return std::string(kPanel) + ".foodMC.food" + std::to_string(i); }
    static std::string work(int i) { return std::string(kPanel) + ".workMC.work" + std::to_string(i); }
    static std::string decideBtn() { return std::string(kPanel) + ".decide_btn"; }
    static std::string cancelBtn() { return std::string(kPanel) + ".x_btn"; }
    rt::DisplayObject& node(const std::string& path) { return *runtime->find(path); }
    rt::Clip& clip(const std::string& path) { return *static_cast<rt::Clip*>(runtime->find(path)); }
    void tap(const std::string& path) { ASSERT_TRUE(runtime->tap(path)) << path; }
    // Forgets the effects heard so far.
    void quiet() { main->sound->seStop(); }
    bool heard(const char* effect) const { return main->sound->soundMaster.sm.isRecent(effect); }
    const std::string& music() const { return main->sound->soundMaster.sm.nowBGM(); }
};

}  // namespace zelko::testing
