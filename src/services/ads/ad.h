#pragma once

namespace zelko {

// A web-view ad slot (the footer banner or one of the rectangles).
class Ad {
public:
    virtual ~Ad() = default;
    // Lays the slot as the 100-point banner along the bottom of the visible area.
    virtual void _setDisplayFotter() = 0;
    // Marks it started, shows it unless a full-screen page shows or it is suspended.
    virtual void _start() = 0;
    // Marks it not started and moves it off the visible area.
    virtual void _stop() = 0;
    // Suspends it: hidden (disposed while a video plays).
    virtual void _chudan() = 0;
    // Resumes it: shown again or reloaded as its state asks.
    virtual void _onActive() = 0;
    // Its last page load succeeded.
    virtual bool is_conmplete() const = 0;
    // Lays the slot at a stage rectangle and reloads it when its page is failed, undecided or
    // due; a slot without pages does nothing.
    virtual void _set(double /*x*/, double /*y*/, double /*width*/, double /*height*/) {}
    // Loads its page afresh; a slot without pages does nothing.
    virtual void _reload() {}
    // Lays the slot at a stage rectangle without loading anything: shown there at once when it
    // is started with a good page and not suspended, else hidden; a slot without pages does
    // nothing.
    virtual void _set_location(double /*x*/, double /*y*/, double /*width*/, double /*height*/) {}
};

}  // namespace zelko
