/*
 * Holds the process's current runtime and turns clock time into work. Whoever drives it moves or
 * waits on the clock and calls pump, which runs pollers, timers and tweens and then at most one
 * frame. A frame advances the clips on the stage from a cached list and then tells the frame
 * listeners. Runtimes nest: each remembers the one before it and puts it back when destroyed.
 */
#include "platform/runtime/runtime.h"

#include <vector>

#include "platform/base/game_error.h"
#include "platform/base/handler_errors.h"
#include "platform/display/clip.h"

namespace rt {
namespace {

Runtime*& currentRuntime() {
    static Runtime* r = nullptr;
    return r;
}

// A parent comes before its children in the list, so its playhead advances first.
void collectClips(DisplayObject* o, std::vector<std::weak_ptr<DisplayObject>>& out) {
    Container* c = o->asContainer();
    if (!c) return;
    if (c->asClip()) out.push_back(c->weak_from_this());
    for (const auto& child : c->children()) collectClips(child.get(), out);
}

}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock, uint64_t seed)
    : clock_(std::move(clock)),
      timers_(*clock_),
      tweens_(*clock_),
      random_(std::make_unique<SeededRandom>(seed)),
      stage_(std::make_shared<Stage>()),
      input_(stage_) {
    // The first frame is due one whole interval after construction: at 24 frames per second, about
    // 41.7 ms.
    nextFrameAt_ = clock_->nowMs() + 1000.0 / frameRate_;
    previous_ = currentRuntime();
    currentRuntime() = this;
}

Runtime::~Runtime() {
    // The stage is emptied before the previous runtime is put back, so code run by the removal can
    // still reach this one through `current()`.
    stage_->removeChildren();
    if (currentRuntime() == this) currentRuntime() = previous_;
}

Runtime& Runtime::current() {
    if (!currentRuntime()) throw GameError("no runtime");
    return *currentRuntime();
}

bool Runtime::exists() { return currentRuntime() != nullptr; }

void Runtime::setFrameRate(double fps) {
    // Written as a negation so that NaN stops the frames too.
    if (!(fps > 0)) fps = 0;
    // Setting the same rate again must not push back the frame already scheduled.
    if (fps == frameRate_) return;
    frameRate_ = fps;
    if (fps > 0) nextFrameAt_ = clock_->nowMs() + 1000.0 / fps;
}

Runtime::PollerId Runtime::addPoller(std::function<void()> poll, std::function<bool()> busy) {
    const PollerId id = nextPollerId_++;
    pollers_[id] = Poller{std::move(poll), std::move(busy)};
    return id;
}

void Runtime::removePoller(PollerId id) { pollers_.erase(id); }

bool Runtime::pollersBusy() const {
    for (const auto& [id, p] : pollers_)
        if (p.busy && p.busy()) return true;
    return false;
}

void Runtime::pump() {
    // Pollers may add or remove pollers: each one still registered is polled once.
    std::vector<PollerId> ids;
    for (const auto& [id, p] : pollers_) ids.push_back(id);
    for (PollerId id : ids) {
        auto it = pollers_.find(id);
        if (it == pollers_.end()) continue;
        // Called through a copy, because a poller that removes itself would otherwise destroy the
        // function it is running in.
        auto poll = it->second.poll;
        atBoundary(poll, "a poller");
    }
    timers_.runDue();
    tweens_.update();
    if (frameRate_ <= 0) return;
    const double now = clock_->nowMs();
    // The small tolerance lets a frame run when rounding leaves the clock a hair short of its due
    // time.
    if (now + 1e-9 < nextFrameAt_) return;
    const double interval = 1000.0 / frameRate_;
    // Counting from the due time keeps the beat: with a 40 ms interval, a frame due at 100 and run
    // at 110 is followed by one at 140. This comes before runFrame so that a script's change of
    // frame rate is not overwritten.
    nextFrameAt_ += interval;
    if (nextFrameAt_ <= now) nextFrameAt_ = now + interval;  // fell behind: no burst of frames
    runFrame();
}

void Runtime::runFrame() {
    // The list is gathered again only after the tree has changed; a clip that a script takes
    // off the stage during the pass stands still from then on.
    if (clipsAt_ != Container::treeChanges()) {
        clips_.clear();
        collectClips(stage_.get(), clips_);
        clipsAt_ = Container::treeChanges();
    }
    // A clip added during the pass is not in this list; the changed tree count brings it in at the
    // next frame.
    for (const auto& w : clips_) {
        auto held = w.lock();
        if (!held) continue;
        if (clipsAt_ != Container::treeChanges() && !held->onStage()) continue;
        atBoundary([&] { held->asClip()->advance(); }, "a frame script");
    }
    // Counted before the event, so listeners already see the number of the present frame.
    ++frameCount_;
    frames_.dispatch(Event(kEnterFrame));
}

// Only records the request; the present pump runs on, and the loop outside has to look at the
// flag.
void Runtime::exit(int code) {
    exitRequested_ = true;
    exitCode_ = code;
}

}  // namespace rt
