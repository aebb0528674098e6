/*
 * Drives the tutorial as a small state machine over the frames of a dialog clip. `setMasta` jumps
 * to a scenario's label and decides whether it is due, and `run` then shows it. Taps come in two
 * ways: on the overlay through `toNext`, and on game controls through `checkTarget` and `gate`.
 * Both turn pages with `moveTo`, which applies the frame's step in `arrive`. `waitFlg` blocks
 * overlay taps while a page waits, and `pushTarget_` holds back other controls. `_init` must come
 * first, as it supplies the store and the optional scene.
 */
#include "ui/dialogs/tutorial/tutorial_overlay.h"

#include "app/main/main.h"
#include "app/ui/art_child.h"
#include "data/records/object_factory.h"
#include "data/state/savedata.h"
#include "data/store/my_file_object.h"
#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/base/int32.h"
#include "platform/display/clip.h"
#include "platform/runtime/input.h"
#include "platform/value/value.h"
#include "scene/game/game_scene.h"
#include "ui/dialogs/tutorial/scene_tutorial_host.h"
#include "ui/dialogs/tutorial/tutorial_host.h"
#include "ui/dialogs/tutorial/tutorial_steps.h"

namespace zelko {
namespace {

constexpr std::string_view kOpening = "OP";
constexpr std::string_view kBuild = "BUILD";
constexpr std::string_view kPrisoner = "PRISONER";
constexpr std::string_view kEmployee = "EMPLOYEE";
constexpr std::string_view kHosoku = "HOSOKU";
constexpr std::string_view kPlan = "PLAN";
constexpr std::string_view kOrder = "ORDER";
constexpr std::string_view kAfter = "AFTER";
// The pages that the first food card skips to, counted from the plan's label.
constexpr int kFoodToWork = 2;
// Five prisoners end the intake step.
constexpr int kIntakePrisoners = 4;

// The store's value as an integer; missing or not a number counts as 0.
int intOf(const rt::Value* v) { return v && v->isNumber() ? rt::toInt32(v->asNumber()) : 0; }

}  // namespace

// The raw clip pointers point into the tree that `art_` keeps alive, so they are valid as long as
// it is.
TutorialPop::TutorialPop() : art_(rt::AssetLibrary::instance().createClip("Tutorial_pop")) {
    name = "tutorial_pop";
    art_->name = "art";
    addChild(art_);
    // Only the dim and the dialog take taps; the rest of the screen passes them on.
    mouseEnabled = false;
    art_->mouseEnabled = false;
    bg_ = &artChild<rt::Clip>(*art_, "_bg");
    dialog_ = &artChild<rt::Clip>(*art_, "_dialog");
    box_ = &artChild<rt::Clip>(*dialog_, "_box");
    navi_ = &artChild<rt::Clip>(*box_, "navi");
    texts_ = &artChild<rt::Clip>(*dialog_, "textMasta");
    arrow_ = &artChild<rt::Clip>(*art_, "yajirushi");
    goal_ = &artChild<rt::Clip>(*art_, "mokuhyouMC");
    // The banner started by a Goal page ends here; without this script `waitFlg` would stay set
    // and the page could not be turned.
    goal_->addFrameScript(kGoalEndFrame, [this] {
        goal_->stop();
        mokuhyouMC_end();
    });
    art_->stop();
    dialog_->stop();
    texts_->stop();
    box_->stop();
    navi_->stop();
    bg_->visible = false;
    hideArrow();
    goal_->stop();
    goal_->visible = false;
    visible = false;
}

// Defined here, where `SceneTutorialHost` is a complete type, because the header only
// forward-declares what `sceneHost_` deletes.
TutorialPop::~TutorialPop() = default;

// The parent is examined at this moment, so the overlay must already be a child of the game scene
// to get a scene host.
void TutorialPop::_init(Main& main) {
    if (auto* scene = dynamic_cast<GameScene*>(parent())) {
        sceneHost_ = std::make_unique<SceneTutorialHost>(*scene, *this);
        _init(main, sceneHost_.get());
    } else {
        _init(main, nullptr);
    }
}

void TutorialPop::_init(Main& main, TutorialHost* scene) {
    main_ = &main;
    scene_ = scene;
    rt::Object& data = main.so->data;
    // An existing array is kept, so progress survives a new overlay; a value of another type is
    // replaced by zeros.
    if (const rt::Value* flags = data.get(kDataKey); !flags || !flags->isArray()) {
        rt::Array zeros;
        for (int i = 0; i < kSteps; ++i) zeros.set(static_cast<size_t>(i), rt::Value(0.0));
        data.set(kDataKey, std::move(zeros));
    }
    tap_ = listen(rt::kClick, [this](rt::Event&) { toNext(); });
}

void TutorialPop::_remove() { tap_.remove(); }

int TutorialPop::dialogFrame() const { return dialog_->currentFrame(); }

// --- Scenarios ---

bool TutorialPop::setMasta(std::string_view scenario) {
    if (!main_) throw rt::GameError("Tutorial_pop: setMasta before _init");
    const int frame = dialog_->frameOf(scenario);
    if (frame == 0) return false;
    // Set before the page is entered, so that a dim setting in the first page's own step wins.
    bg_->visible = scenario == kOpening || scenario == kAfter;
    hideArrow();
    moveTo(frame);
    fitBox();
    // Recorded even when the scenario is refused below, so a later `_save` refers to the scenario
    // last jumped to.
    if (const int index = labelIndexAt(dialog_->currentFrame()); index >= 0) saveNo_ = index;

    if (completed() > 0) return false;
    if (scenario == kPlan) return true;
    // The goal may have been reached without the lesson: a jail room, a fifth prisoner or a first
    // guard. With 4 prisoners the intake is still shown; with 5 it is marked done and skipped.
    const bool taught = (scenario == kBuild && jailBuilt()) || (scenario == kPrisoner && prisoners() > kIntakePrisoners) ||
                        (scenario == kEmployee && guards() > 0);
    const bool counted = scenario == kBuild || scenario == kPrisoner || scenario == kEmployee;
    if (flag(saveNo_) > 0) {
        if (taught) markDone(saveNo_);
        // The jump above has already run the first page's step, so a wait or highlight it set is
        // undone here. The three goal-based scenarios keep theirs.
        if (!counted) {
            pushTarget_ = nullptr;
            waitFlg = false;
            if (scene_) scene_->lighting_stop();
        }
        return false;
    }
    if (taught) {
        markDone(saveNo_);
        return false;
    }
    return true;
}

void TutorialPop::run() {
    x = y = 0;
    visible = true;
    navi_->play();
    main_->sound->naviVoiceSE();
    if (scene_) scene_->tutorialViewing();
}

void TutorialPop::toNext() {
    // Callers that accept an awaited tap must clear `waitFlg` first, or the page would not turn.
    if (waitFlg) return;
    hideArrow();
    if (hasNext()) {
        moveTo(dialog_->currentFrame() + 1);
        fitBox();
        return;
    }
    const std::string label = dialog_->currentLabel();
    const char* chained = label == kPrisoner ? "EMPLOYEE" : label == kEmployee ? "HOSOKU" : label == kHosoku ? "PLAN" : nullptr;
    if (!chained) {
        finalize();
        return;
    }
    // Must come before `setMasta`, which overwrites `saveNo_` with the next scenario's place.
    _save();
    // A chained scenario that is not due leaves the overlay on its first page.
    if (setMasta(chained)) run();
}

// Also ends the whole tutorial when the next frame would be the clip's last: with 40 frames, a tap
// on frame 39 completes it. Otherwise a next frame that carries a label starts another scenario,
// so the current one has no further page.
bool TutorialPop::hasNext() {
    const int next = dialog_->currentFrame() + 1;
    if (next >= dialog_->totalFrames()) {
        complete();
        main_->so->flush();
        return false;
    }
    return labelIndexAt(next) < 0;
}

void TutorialPop::_save() {
    // Place 0 is exempt because the first scenario runs before any jail can exist.
    if (saveNo_ > 0 && !jailBuilt()) return;
    markDone(saveNo_);
}

void TutorialPop::finalize() {
    _save();
    main_->sound->closeSE();
    visible = false;
    x = kOffScreenX;
    navi_->stop();
    if (scene_) scene_->tutorialClose();
    if (resultFlg) {
        // Cleared before the call, so one armed result forces the day's end once.
        resultFlg = false;
        if (scene_) scene_->ForcedCallResult();
    }
    // Written with the store's next flush.
    if (days() > 2 || dialog_->currentLabel() == kAfter) complete();
}

// --- Pages ---

void TutorialPop::moveTo(int frame) {
    // The jump puts the editor's box back; a frame that does not place the box keeps it where
    // it stood.
    const rt::Point box{box_->x, box_->y}, texts{texts_->x, texts_->y};
    dialog_->gotoAndStop(frame);
    texts_->gotoAndStop(frame);
    if (!tutorialStep(frame).boxY) {
        box_->x = box.x;
        box_->y = box.y;
        texts_->x = texts.x;
        texts_->y = texts.y;
    }
    arrive(frame);
}

void TutorialPop::arrive(int frame) {
    const TutorialStep& step = tutorialStep(frame);
    if (step.dim) bg_->visible = *step.dim;
    if (step.boxY) {
        box_->x = 0;
        box_->y = *step.boxY;
        texts_->x = kTextOffsetX;
        texts_->y = *step.boxY;
    }
    if (step.dropPlotRequest) isAnyContainerFlg = false;
    using A = TutorialStep::Action;
    switch (step.action) {
        case A::None: break;
        case A::StopDialog: dialog_->stop(); break;
        case A::Point: point(step.control); break;
        case A::WaitForPlot:
            isAnyContainerFlg = true;
            waitFlg = true;
            break;
        case A::Clear: disposeTarget(); break;
        case A::Save: _save(); break;
        case A::ArrowToStress:
            if (rt::DisplayObject* gauge = scene_ ? scene_->control(TutorialControl::StressGauge) : nullptr)
                showArrowAt(*gauge, true);
            break;
        case A::HideArrow: hideArrow(); break;
        case A::ArmResult:
            resultFlg = true;
            disposeTarget();
            dialog_->stop();
            break;
        // Overlay taps are ignored until the banner reaches `kGoalEndFrame`, whose script releases
        // the wait.
        case A::Goal:
            waitFlg = true;
            goal_->visible = true;
            goal_->gotoAndPlay(1);
            break;
    }
}

// Only a box placed on this arrival is shifted: one left where it stood has its shift already.
void TutorialPop::fitBox() {
    if (!tutorialStep(dialog_->currentFrame()).boxY) return;
    // With a shift of 60, a box at 150 moves to 210 and one at -150 to -210, while one at 40
    // stays. The texts move by the same amount to stay aligned.
    const double d = main_->tallShift();
    double shift = 0;
    if (box_->y > kFitMargin) shift = d;
    else if (box_->y < -kFitMargin) shift = -d;
    box_->y += shift;
    texts_->y += shift;
}

// The result doubles as the index into the stored flags, so reordering or inserting labels would
// change what saved progress means.
int TutorialPop::labelIndexAt(int frame) const {
    const std::vector<rt::FrameLabel>& labels = dialog_->labels();
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i].frame == frame) return static_cast<int>(i);
    return -1;
}

// --- Pointing ---

void TutorialPop::point(TutorialControl which) {
    rt::DisplayObject* control = scene_ ? scene_->control(which) : nullptr;
    // Without a control there is no wait, so a tap on the overlay can still turn the page.
    if (!control) return;
    waitFlg = true;
    scene_->target_lighting(*control);
    pushTarget_ = control;
    showArrowAt(*control, false);
}

// The arrow stands over the middle of the control as drawn, also for art drawn from its corner.
void TutorialPop::showArrowAt(const rt::DisplayObject& control, bool below) {
    const rt::DisplayObject* root = &control;
    while (root->parent()) root = root->parent();
    // Bounds are taken in the root's coordinates. For a control at y 100 with height 40 and an
    // arrow 20 high, the arrow stands at 90 above it, or at 150 below it and turned upside down.
    const rt::Rect box = control.getBounds(root);
    const double half = arrow_->height() / 2;
    arrow_->x = box.x + box.width / 2;
    arrow_->y = below ? box.y + box.height + half : box.y - half;
    arrow_->rotation = below ? 180 : 0;
    arrow_->visible = true;
    arrow_->play();
}

void TutorialPop::hideArrow() {
    arrow_->visible = false;
    arrow_->stop();
    arrow_->rotation = 0;
}

void TutorialPop::disposeTarget() {
    waitFlg = false;
    pushTarget_ = nullptr;
    hideArrow();
    arrow_->x = kOffScreenX;
    if (scene_) scene_->lighting_stop();
}

void TutorialPop::mokuhyouMC_end() { waitFlg = false; }

// --- The tap gate ---

// The interface keeps the gate const for its callers; an awaited tap turns the page.
bool TutorialPop::checkTarget(const rt::DisplayObject* control) const { return const_cast<TutorialPop*>(this)->gate(control); }

bool TutorialPop::gate(const rt::DisplayObject* tapped) {
    // With no target, all taps pass. `toNext` leaves the target set, so a following page that
    // waits for a plot still blocks other controls and reaches the plot check below.
    if (!pushTarget_) return true;
    if (tapped && tapped == pushTarget_) {
        if (scene_ && tapped == scene_->control(TutorialControl::FirstFood)) {
            waitFlg = false;
            // The first jump runs the step of the order label's frame, the second that of the
            // landing page; with the label at 20 the overlay lands on 22 and skips the step of 21.
            moveTo(dialog_->frameOf(kOrder));
            moveTo(dialog_->currentFrame() + kFoodToWork);
            fitBox();
            return true;
        }
        // The purchase is let through but the page stays, so the player can keep buying: at 4
        // prisoners the tap leaves the page, at 5 it turns it.
        if (scene_ && tapped == scene_->control(TutorialControl::BuyButton) && prisoners() <= kIntakePrisoners) return true;
        waitFlg = false;
        toNext();
        return true;
    }
    if (isAnyContainerFlg && tapped && scene_) {
        if (scene_->isPlot(*tapped)) {
            waitFlg = false;
            toNext();
            isAnyContainerFlg = false;
            return true;
        }
        if (scene_->isWorkCard(*tapped)) {
            waitFlg = false;
            // Cleared before the page turns, so a wait armed by the next page is kept.
            isAnyContainerFlg = false;
            toNext();
            return true;
        }
    }
    return false;
}

// --- The store and the game state ---

int TutorialPop::flag(int slot) const {
    const rt::Value* flags = main_->so->data.get(kDataKey);
    return flags && flags->isArray() ? intOf(flags->asArray().at(static_cast<size_t>(slot))) : 0;
}

void TutorialPop::markDone(int slot) {
    rt::Value* flags = main_->so->data.get(kDataKey);
    if (!flags || !flags->isArray()) {
        main_->so->data.set(kDataKey, rt::Array{});
        // Fetched again because the earlier pointer was null or referred to a value that was not
        // an array.
        flags = main_->so->data.get(kDataKey);
    }
    flags->asArray().set(static_cast<size_t>(slot), rt::Value(1.0));
    main_->so->flush();
}

int TutorialPop::completed() const { return main_->storedInt(kDoneKey); }
void TutorialPop::complete() { main_->storeInt(kDoneKey, 1); }
// `_save` of Main is the game state, not this class's method. Without it, as for the counts below,
// nothing counts as built or held, so no scenario is skipped as already taught.
bool TutorialPop::jailBuilt() const { return main_->_save && main_->_save->getRoomNum(ObjectFactory::class_Room) > 0; }
int TutorialPop::prisoners() const { return main_->_save ? main_->_save->human() : 0; }
int TutorialPop::guards() const { return main_->_save ? main_->_save->kanshu_num() : 0; }
int TutorialPop::days() const { return main_->_save ? main_->_save->days() : 0; }

}  // namespace zelko
