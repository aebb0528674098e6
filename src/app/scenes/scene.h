#pragma once
#include <cstdint>

namespace rt {
class DisplayObject;
}

namespace zelko {

// A screen of the application, shown one at a time by the entry object's scene switch.
class Scene {
public:
    virtual ~Scene() = default;
    // Its display object (held by shared_ptr); the switch adds it on top of the entry object.
    virtual rt::DisplayObject& view() = 0;
    // True once the scene has started (music, animations, listeners); the loading gate asks
    // on every healthy frame until it does.
    virtual bool _start() = 0;
    // Releases its listeners and children; called once before it is taken off the display.
    virtual void _remove() = 0;
    // Runs its numbered initialisation step (from 1); false when it has no such step.
    virtual bool _init(int32_t step) { return false; }
};

// What the entry object asks of the game scene beyond a scene's start and removal.
class GameSceneBase : public Scene {
public:
    virtual void onActivate() {}
    virtual void onDeactive() {}
    // A popup or a front switch is under way.
    virtual bool isBusy() const { return false; }
    // The daily plan is animating.
    virtual bool dailyTweenning() const { return false; }
    // The save overlay opens (the day pauses) and closes, or declined to open (the day's
    // result finishes and the interstitial transition follows).
    virtual void open_interAd() {}
    virtual void close_interAd() {}
    // The other-apps page closed: a pause taken for it by day is released.
    virtual void close_jisha() {}
};

}  // namespace zelko
