#pragma once
#include <memory>
#include <string_view>

#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/services/tutorial_pop.h"
#include "ui/dialogs/tutorial/tutorial_control.h"

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace zelko {

class SceneTutorialHost;
class TutorialHost;

// The tutorial overlay: a navigator in a speech box, one page per frame of its dialog clip,
// in scenarios that start at the dialog's labels. A tap on the overlay turns the page; pages
// that point at a control wait until that control reports its tap through `checkTarget`.
// Finished scenarios are recorded in the store key `tutorial_data` by their label's place
// among the labels; `tutorial_compFlg` above 0 ends the tutorial for good.
class TutorialPop final : public Tutorial_pop {
public:
    static constexpr const char* kDataKey = "tutorial_data";
    static constexpr const char* kDoneKey = "tutorial_compFlg";
    static constexpr double kOffScreenX = 3000;
    // The goal banner stops here and lets the last page be tapped.
    static constexpr int kGoalEndFrame = 7;
    // Boxes further than this from the dialog's centre follow a tall display's edge.
    static constexpr double kFitMargin = 100;
    // The text clip stands this far left of the speech box.
    static constexpr double kTextOffsetX = -80;

    // The editor clip "Tutorial_pop", held as the child "art"; hidden and stopped.
    TutorialPop();
    ~TutorialPop() override;

    // In the game scene (its parent), set up on the scene; elsewhere without one.
    void _init(Main& main) override;
    // Set up on a scene host, or on none (the title).
    void _init(Main& main, TutorialHost* scene);
    bool setMasta(std::string_view scenario) override;
    void run() override;
    // The tap gate: true lets the tapped control act, and moves on when it was awaited.
    bool checkTarget(const rt::DisplayObject* control) const override;
    bool awaits(const rt::DisplayObject& control) const override { return pushTarget_ == &control; }
    int dialogFrame() const override;
    void _remove() override;

    // A tap on the overlay: the next page, the next scenario of a chain, or the close.
    void toNext();
    // Records the scenario, closes, and tells the scene.
    void finalize();
    // Marks the scenario last started done, once a jail exists (the opening always).
    void _save();
    void disposeTarget();
    void mokuhyouMC_end();

    // --- Read by tests ---
    const rt::DisplayObject* pushTarget() const { return pushTarget_; }
    bool isWaiting() const { return waitFlg; }
    bool awaitsPlot() const { return isAnyContainerFlg; }
    bool resultArmed() const { return resultFlg; }
    int saveNo() const { return saveNo_; }
    rt::Clip& dialog() const { return *dialog_; }

private:
    bool gate(const rt::DisplayObject* tapped);
    // The dialog and its texts to the frame, then the frame's step.
    void moveTo(int frame);
    void arrive(int frame);
    void fitBox();
    bool hasNext();
    void point(TutorialControl which);
    void showArrowAt(const rt::DisplayObject& control, bool below);
    void hideArrow();
    // The place of the label standing on the frame among the labels, or -1.
    int labelIndexAt(int frame) const;

    int flag(int slot) const;
    void markDone(int slot);
    int completed() const;
    void complete();
    bool jailBuilt() const;
    int prisoners() const;
    int guards() const;
    int days() const;

    Main* main_ = nullptr;
    std::unique_ptr<SceneTutorialHost> sceneHost_;
    TutorialHost* scene_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    rt::Clip* bg_;
    rt::Clip* dialog_;
    rt::Clip* box_;
    rt::Clip* navi_;
    rt::Clip* texts_;
    rt::Clip* arrow_;
    rt::Clip* goal_;

    rt::DisplayObject* pushTarget_ = nullptr;
    bool waitFlg = false;
    bool isAnyContainerFlg = false;
    bool resultFlg = false;
    int saveNo_ = 0;
    rt::Subscription tap_;
};

}  // namespace zelko
