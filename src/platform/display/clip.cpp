/*
 * Plays a timeline by moving a playhead and placing ready-made child instances as the layers'
 * keyframes say. Both advance() and the goto methods go through enter(), which settles the frame
 * number, applies the layers and then runs the frame's script. The same instances are added and
 * removed again as their layers come and go, so state set on them by code can outlast an absence.
 * The pending flag holds back the script of the starting frame until the first advance() or goto.
 */
#include "platform/display/clip.h"

#include <algorithm>

#include "platform/base/game_error.h"

namespace rt {
namespace {

// Stands in for a missing timeline, so timeline_ can be used without a null check.
const std::shared_ptr<const Timeline>& emptyTimeline() {
    static const std::shared_ptr<const Timeline> t = std::make_shared<Timeline>();
    return t;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

Clip::Clip() : timeline_(emptyTimeline()) { setClassName("Clip"); }

Clip::Clip(std::shared_ptr<const Timeline> timeline, std::vector<std::shared_ptr<DisplayObject>> instances)
    : timeline_(timeline ? std::move(timeline) : emptyTimeline()), instances_(std::move(instances)) {
    setClassName("Clip");
    // Frame 1 is placed during construction, so its children can be found before the first
    // advance(); its script does not run here.
    applyTimeline(1, true);
}

// At least 1 even for an empty timeline, which keeps the clamp in enter() valid.
int Clip::totalFrames() const { return std::max(1, timeline_->totalFrames); }

const std::vector<FrameLabel>& Clip::labels() const { return timeline_->labels; }

std::string Clip::currentLabel() const {
    std::string found;
    for (const auto& l : timeline_->labels) {
        // The last match in list order wins, so the labels must be sorted by frame for this to be
        // the nearest one.
        if (l.frame <= frame_) found = l.name;
    }
    return found;
}

std::string Clip::currentFrameLabel() const {
    for (const auto& l : timeline_->labels) {
        if (l.frame == frame_) return l.name;
    }
    return {};
}

int Clip::frameOf(std::string_view label) const {
    for (const auto& l : timeline_->labels) {
        if (l.name == label) return l.frame;
    }
    return 0;
}

int Clip::resolve(std::string_view label) const {
    int f = frameOf(label);
    // Frames count from 1, so 0 from frameOf() can only mean that the label is unknown.
    if (f == 0) throw GameError("frame label " + std::string(label) + " not found in " + className() +
                                (name.empty() ? "" : " (" + name + ")"));
    return f;
}

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }

void Clip::gotoAndPlay(int frame) {
    // Set before enter(), because the script of the target frame may call stop() and must have the
    // last word.
    playing_ = true;
    enter(frame, true);
}
void Clip::gotoAndPlay(std::string_view label) { gotoAndPlay(resolve(label)); }

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    enter(frame, true);
}
void Clip::gotoAndStop(std::string_view label) { gotoAndStop(resolve(label)); }

// On the last frame the target is the current frame, so this normally just stops the clip.
void Clip::nextFrame() { gotoAndStop(std::min(totalFrames(), frame_ + 1)); }
void Clip::prevFrame() { gotoAndStop(std::max(1, frame_ - 1)); }

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (script) scripts_[frame] = std::move(script);
    else scripts_.erase(frame);
}

void Clip::advance() {
    // The first call runs the waiting script without moving the playhead, even when the clip is
    // stopped; frame 2 is reached on the second call at the earliest.
    if (pendingEnter_) {
        pendingEnter_ = false;
        runScript(frame_);
        return;
    }
    if (!playing_ || totalFrames() <= 1) return;
    enter(frame_ == totalFrames() ? 1 : frame_ + 1, false);
}

void Clip::enter(int frame, bool jump) {
    frame = std::clamp(frame, 1, totalFrames());
    // A jump to the frame already shown does nothing, unless its script is still waiting; then it
    // runs now, and clearing the flag keeps advance() from running it again.
    if (frame == frame_ && !pendingEnter_ && jump) return;
    pendingEnter_ = false;
    // Wrapping to the start is treated like a jump, so children that code has moved get their
    // authored state back.
    bool wrapped = !jump && frame < frame_;
    frame_ = frame;
    applyTimeline(frame, jump || wrapped);
    // Runs last, so the script sees the children of its frame and may itself call a goto, which
    // re-enters enter().
    runScript(frame);
}

void Clip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    auto keep = it->second;  // the script may replace itself
    keep();
}

void Clip::applyTimeline(int frame, bool jump) {
    const auto& layers = timeline_->layers;
    for (size_t li = 0; li < layers.size(); ++li) {
        const Layer& layer = layers[li];
        // A layer whose child index has no instance places nothing.
        if (layer.child < 0 || layer.child >= static_cast<int>(instances_.size())) continue;
        const auto& inst = instances_[layer.child];
        bool present = frame >= layer.firstFrame && frame <= layer.lastFrame;
        bool here = inst->parent() == this;
        if (!present) {
            if (here) removeChild(inst.get());
            continue;
        }
        if (!here) {
            // Above the nearest present layer below it, else at the back.
            int index = 0;
            // If layer 1 has no child here and layer 0's child sits at index 3, a child of layer 2
            // is inserted at 4. Children added by code thus count in the position.
            for (size_t below = li; below-- > 0;) {
                const Layer& b = layers[below];
                if (b.child < 0 || b.child >= static_cast<int>(instances_.size())) continue;
                int at = getChildIndex(instances_[b.child].get());
                if (at >= 0) {
                    index = at + 1;
                    break;
                }
            }
            addChildAt(inst, index);
        }
        // The governing keyframe, and whether this frame sits in a tween from it.
        const KeyState* key = nullptr;
        const KeyState* next = nullptr;
        // Keys must be in ascending frame order. With keys at 1, 10 and 20, frame 12 ends with
        // `key` at 10 and `next` at 20.
        for (size_t k = 0; k < layer.keys.size(); ++k) {
            if (layer.keys[k].frame <= frame) {
                key = &layer.keys[k];
                next = k + 1 < layer.keys.size() ? &layer.keys[k + 1] : nullptr;
            }
        }
        // Before the layer's first key there is no authored state, so the child keeps its own.
        if (!key) continue;
        bool tweening = key->tween && next && frame < next->frame;
        // Within a static span the child is left to code; a jump, a keyframe, a tween or a
        // child coming back onto the timeline takes the authored state.
        if (!jump && here && !tweening && key->frame != frame) continue;
        // From a key at 10 to one at 20, frame 12 gives t = 0.2, so x going from 100 to 200
        // becomes 120. Tweening implies next->frame > key->frame, so the divisor is never 0.
        double t = tweening ? static_cast<double>(frame - key->frame) / (next->frame - key->frame) : 0;
        // A field the key leaves out does not touch the child; one that only the governing key has
        // is held without interpolation.
        auto value = [&](const std::optional<double>& a, const std::optional<double>& b, double& out) {
            if (!a) return;
            out = (tweening && b) ? lerp(*a, *b, t) : *a;
        };
        DisplayObject& o = *inst;
        value(key->x, next ? next->x : std::nullopt, o.x);
        value(key->y, next ? next->y : std::nullopt, o.y);
        value(key->scaleX, next ? next->scaleX : std::nullopt, o.scaleX);
        value(key->scaleY, next ? next->scaleY : std::nullopt, o.scaleY);
        // Angles are interpolated as plain numbers, so 350 to 10 turns back through 180 rather
        // than across 0.
        value(key->rotation, next ? next->rotation : std::nullopt, o.rotation);
        value(key->alpha, next ? next->alpha : std::nullopt, o.alpha);
        // Colour is not tweened: it holds the governing key's value until the next key.
        if (key->color) o.colorTransform = *key->color;
    }
}

}  // namespace rt
