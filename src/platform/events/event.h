#pragma once
#include <string>

namespace rt {

class DisplayObject;
class EventDispatcher;

enum class EventPhase { None, Capturing, AtTarget, Bubbling };

// An event with a string type. Display events travel capture, target and bubble phases;
// every other event reaches only the dispatcher it is sent to.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    EventPhase phase() const { return phase_; }
    // The display object the event was sent to (null for non-display events).
    DisplayObject* target() const { return target_; }
    // The dispatcher whose listener is running.
    EventDispatcher* currentTarget() const { return current_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    friend class EventDispatcher;
    friend class DisplayObject;
    std::string type_;
    bool bubbles_;
    EventPhase phase_ = EventPhase::None;
    DisplayObject* target_ = nullptr;
    EventDispatcher* current_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
};

}  // namespace rt
