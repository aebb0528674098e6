#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/timeline.h"

namespace rt {

// A timeline clip. Frames count from 1. A new clip stands on frame 1 and plays; the script of
// frame 1 runs on its first frame on the stage (so the owner can attach scripts after
// creation). Each later frame of a playing clip moves the playhead one frame (wrapping from the
// last frame to the first) and runs the script of the frame entered. goto* and stop take
// effect at once, also from inside a script; a goto to another frame runs that frame's script;
// play() on the current frame does not run it again.
class Clip : public Container {
public:
    Clip();
    // A clip whose layers place `instances` (children built from the editor data).
    Clip(std::shared_ptr<const Timeline> timeline, std::vector<std::shared_ptr<DisplayObject>> instances);

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    // The label of the current frame or of the nearest labelled frame before it ("" if none).
    std::string currentLabel() const;
    // The label on the current frame itself ("" if none).
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& labels() const;
    // The frame of a label, or 0.
    int frameOf(std::string_view label) const;

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();

    // Sets the script of a frame (an empty function clears it).
    void addFrameScript(int frame, std::function<void()> script);

    Clip* asClip() override { return this; }

    // Called by the runtime once per frame while the clip is on the stage.
    void advance();

private:
    int resolve(std::string_view label) const;
    void enter(int frame, bool jump);
    void applyTimeline(int frame, bool jump);
    void runScript(int frame);

    std::shared_ptr<const Timeline> timeline_;
    std::vector<std::shared_ptr<DisplayObject>> instances_;
    std::map<int, std::function<void()>> scripts_;
    int frame_ = 1;
    bool playing_ = true;
    bool pendingEnter_ = true;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace rt
