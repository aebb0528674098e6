#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/events/event_dispatcher.h"
#include "platform/runtime/device.h"
#include "platform/runtime/input.h"
#include "platform/time/clock.h"
#include "platform/time/random.h"
#include "platform/time/timers.h"
#include "platform/time/tweens.h"

namespace rt {

// Event types of the application dispatcher (`Runtime::app()`).
inline constexpr const char* kActivate = "activate";
inline constexpr const char* kDeactivate = "deactivate";
inline constexpr const char* kExiting = "exiting";
// Event type of the frame dispatcher (`Runtime::frames()`).
inline constexpr const char* kEnterFrame = "enterFrame";

// The one runtime of the process: stage, clock, timers, tweens, chance, frames, input and the
// application's lifecycle events. Game code reaches it through `Runtime::current()`.
//
// Each frame: first the playheads of the playing clips on the stage advance (hidden ones too)
// and the scripts of the frames they enter run, then the frame event goes to its listeners in
// priority and registration order. Input, pollers (HTTP), timers and tweens run between frames.
class Runtime {
public:
    // The random source's seed unless one is given.
    static constexpr uint64_t kDefaultSeed = 0x5EED;

    explicit Runtime(std::unique_ptr<Clock> clock, uint64_t seed = kDefaultSeed);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime constructed last and still alive.
    static Runtime& current();
    static bool exists();

    Clock& clock() { return *clock_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Random& random() { return *random_; }
    void setRandom(std::unique_ptr<Random> r) { random_ = std::move(r); }
    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Input& input() { return input_; }
    Device& device() { return device_; }

    // "enterFrame" once per frame.
    EventDispatcher& frames() { return frames_; }
    // "activate", "deactivate", "exiting".
    EventDispatcher& app() { return app_; }
    void sendActivate() { app_.dispatch(Event(kActivate)); }
    void sendDeactivate() { app_.dispatch(Event(kDeactivate)); }
    void sendExiting() { app_.dispatch(Event(kExiting)); }

    // Frames per second; 0 stops frames (timers, tweens and input go on).
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    int64_t frameCount() const { return frameCount_; }

    // Outside work that pump() polls first, such as an HTTP transport. `busy`, when given, says
    // the poller waits on the outside, so a sleeping loop should come back soon.
    using PollerId = uint64_t;
    PollerId addPoller(std::function<void()> poll, std::function<bool()> busy = {});
    void removePoller(PollerId id);
    bool pollersBusy() const;

    // Runs the pollers, due timers and tweens, then a frame if one is due at the clock's now.
    void pump();
    // Runs one frame now: playheads and scripts, then the frame event.
    void runFrame();
    // When the next frame is due (negative when frames are stopped).
    double nextFrameAt() const { return frameRate_ > 0 ? nextFrameAt_ : -1; }

    // The application asked to end with this code (the desktop loop ends).
    void exit(int code);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

private:
    std::unique_ptr<Clock> clock_;
    Timers timers_;
    Tweens tweens_;
    std::unique_ptr<Random> random_;
    std::shared_ptr<Stage> stage_;
    EventDispatcher frames_;
    EventDispatcher app_;
    Input input_;
    Device device_;
    double frameRate_ = 24;
    double nextFrameAt_ = 0;
    int64_t frameCount_ = 0;
    // The clips on the stage in tree order, as they stood at `clipsAt_` tree changes.
    std::vector<std::weak_ptr<DisplayObject>> clips_;
    uint64_t clipsAt_ = UINT64_MAX;
    bool exitRequested_ = false;
    int exitCode_ = 0;
    Runtime* previous_ = nullptr;
    struct Poller {
        std::function<void()> poll;
        std::function<bool()> busy;
    };
    std::map<PollerId, Poller> pollers_;
    PollerId nextPollerId_ = 1;
};

}  // namespace rt
