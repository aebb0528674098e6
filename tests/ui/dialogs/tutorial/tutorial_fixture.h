#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main/main_fixture.h"
#include "data/state/savedata.h"
#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/runtime/input.h"
#include "ui/dialogs/tutorial/tutorial_host.h"
#include "ui/dialogs/tutorial/tutorial_overlay.h"

namespace zelko::testing {

// The game screen's side of the tutorial: one stand-in control per kind, placed on the stage
// below the overlay, that acts on a tap only when the visible overlay lets it through (as the
// bars, the menu and the plan do), two plots and the plan's work cards. Every call and every
// tap that went through is written to `calls`.
class StandInScreen : public TutorialHost {
public:
    explicit StandInScreen(rt::Container& stage) : root_(std::make_shared<rt::Clip>()) {
        root_->name = "screen";
        stage.addChild(root_);
        // The bottom bar sits at (0, 880): its buttons' stage positions add up through it.
        auto bar = group("bar", 0, 880);
        add(TutorialControl::BuildButton, "btn1", *bar, 540, 30);
        add(TutorialControl::PrisonerButton, "shujin_btn", *bar, 100, 30);
        add(TutorialControl::GuardButton, "kanshu_btn", *bar, 320, 30);
        add(TutorialControl::StressGauge, "fumanMC", *root_, 500, 40);
        // Clear of the speech box on every page that points at them.
        auto menu = group("menu", 0, 600);
        add(TutorialControl::FirstRoomCard, "room1", *menu, 120, 20);
        add(TutorialControl::FirstPersonCard, "person1", *menu, 320, 20);
        add(TutorialControl::BuyButton, "buy_btn", *menu, 520, 0);
        add(TutorialControl::StandbyButton, "standbyMC", *root_, 320, 780);
        auto plan = group("plan", 0, 150);
        add(TutorialControl::FirstFood, "food1", *plan, 120, 0);
        add(TutorialControl::DecideButton, "decide_btn", *plan, 520, 0);
        work1_ = add(TutorialControl::FirstWork, "work1", *plan, 120, 120);
        work2_ = button("work2", *plan, 320, 120);
        plot_ = button("plot", *root_, 320, 400);
        otherPlot_ = button("plot2", *root_, 120, 400);
    }
    ~StandInScreen() { root_->removeFromParent(); }

    void gate(TutorialPop& overlay) { overlay_ = &overlay; }

    rt::DisplayObject* control(TutorialControl which) override {
        auto it = controls_.find(which);
        return it == controls_.end() ? nullptr : it->second.get();
    }
    bool isPlot(const rt::DisplayObject& tapped) const override { return &tapped == plot_.get() || &tapped == otherPlot_.get(); }
    bool isWorkCard(const rt::DisplayObject& tapped) const override { return &tapped == work1_.get() || &tapped == work2_.get(); }
    void target_lighting(rt::DisplayObject& control) override { calls.push_back("lighting " + control.name); }
    void lighting_stop() override { calls.push_back("lighting_stop"); }
    void tutorialViewing() override { calls.push_back("tutorialViewing"); }
    void tutorialClose() override { calls.push_back("tutorialClose"); }
    void ForcedCallResult() override { calls.push_back("ForcedCallResult"); }

    rt::DisplayObject& of(TutorialControl which) { return *control(which); }
    rt::DisplayObject& plot() { return *plot_; }
    rt::DisplayObject& work2() { return *work2_; }
    // The calls since the last look.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    // Every control is drawn round its origin, this wide and high.
    static constexpr double kW = 100, kH = 60;

private:

    std::shared_ptr<rt::Clip> group(const char* name, double x, double y) {
        auto g = std::make_shared<rt::Clip>();
        g->name = name;
        g->x = x;
        g->y = y;
        root_->addChild(g);
        return g;
    }
    std::shared_ptr<rt::Clip> button(const char* name, rt::Container& parent, double x, double y) {
        auto b = std::make_shared<rt::Clip>();
        b->name = name;
        b->x = x;
        b->y = y;
        auto face = std::make_shared<rt::Shape>();
        face->graphics.beginFill(0x808080);
        face->graphics.drawRect(-kW / 2, -kH / 2, kW, kH);
        b->addChild(face);
        parent.addChild(b);
        rt::Clip* self = b.get();
        taps_.push_back(b->listen(rt::kClick, [this, self](rt::Event&) {
            if (overlay_ && overlay_->visible && !overlay_->checkTarget(self)) return;
            calls.push_back("tap " + self->name);
        }));
        return b;
    }
    std::shared_ptr<rt::Clip> add(TutorialControl which, const char* name, rt::Container& parent, double x, double y) {
        return controls_[which] = button(name, parent, x, y);
    }

    std::shared_ptr<rt::Clip> root_;
    std::map<TutorialControl, std::shared_ptr<rt::Clip>> controls_;
    std::shared_ptr<rt::Clip> work1_, work2_, plot_, otherPlot_;
    std::vector<rt::Subscription> taps_;
    TutorialPop* overlay_ = nullptr;
};

// A started entry object (its store, game state and sounds), the stand-in screen and the
// overlay on top of it, set up on the screen.
class TutorialTest : public MainTest {
protected:
    std::unique_ptr<StandInScreen> screen;
    std::shared_ptr<TutorialPop> tutorial;

    void SetUp() override {
        MainTest::SetUp();
        start();
        screen = std::make_unique<StandInScreen>(runtime->stage());
        tutorial = std::make_shared<TutorialPop>();
        runtime->stage().addChild(tutorial);
        tutorial->_init(*main, screen.get());
        screen->gate(*tutorial);
    }
    void TearDown() override {
        tutorial->_remove();
        tutorial->removeFromParent();
        screen.reset();
        MainTest::TearDown();
    }

    SAVEDATA& state() { return *main->_save; }
    int slot(int i) const {
        const rt::Value* flags = key(TutorialPop::kDataKey);
        const rt::Value* v = flags && flags->isArray() ? flags->asArray().at(static_cast<size_t>(i)) : nullptr;
        return v && v->isNumber() ? static_cast<int>(v->asNumber()) : -1;
    }
    void markSlot(int i) { main->so->data.get(TutorialPop::kDataKey)->asArray().set(static_cast<size_t>(i), rt::Value(1.0)); }
    // The store's write counter: it rises with every write.
    int writes() const { return static_cast<int>(num(MyFileObject::kCounterKey)); }
    // A jail in field 1, read back through the game state.
    void buildJail() {
        rt::Array field;
        field.set(0, rt::Array{nullptr, "Room", 1});
        rt::Array fields;
        fields.set(1, field);
        main->so->data.set("fieldContains", fields);
        state()._load();
        ASSERT_EQ(state().getRoomNum("Room"), 1);
    }
    void prisoners(int n) { state().setPrisoner(0, n); }
    void guards(int n) { state().setKanshu(0, n); }
    // Starts a scenario the way the scenes do.
    bool begin(const char* key) {
        const bool due = tutorial->setMasta(key);
        if (due) tutorial->run();
        return due;
    }
    // A tap on the overlay's speech box.
    void tapBox() { ASSERT_TRUE(runtime->tap("tutorial_pop.art._dialog._box")); }
    // Taps through text pages until the dialog stands on `frame` (at most 50 taps).
    void tapTo(int frame) {
        for (int i = 0; i < 50 && tutorial->dialogFrame() != frame; ++i) tapBox();
        ASSERT_EQ(tutorial->dialogFrame(), frame);
    }
    void tapControl(TutorialControl which) { tapAt(screen->of(which)); }
    void tapAt(rt::DisplayObject& control) {
        const rt::Rect r = control.getBounds(&runtime->stage());
        runtime->tapAt({r.x + r.width / 2, r.y + r.height / 2});
    }
    bool heard(const char* effect) const { return main->sound->soundMaster.sm.isRecent(effect); }
    void quiet() { main->sound->seStop(); }
    rt::DisplayObject& part(const std::string& path) { return *runtime->find("tutorial_pop.art." + path); }
};

}  // namespace zelko::testing
