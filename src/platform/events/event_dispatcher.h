#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.h"

namespace rt {

namespace detail {
struct ListenerEntry;
struct ListenerTable;
}  // namespace detail

// A registration. Destroying it (or calling remove) unregisters the listener. After
// destruction the listener is never called again, even by a dispatch under way, so a
// handler cannot outlive the object that holds its subscription. remove() keeps the
// snapshot rule: a dispatch already under way still calls it.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void remove();
    bool active() const;

private:
    friend class EventDispatcher;
    explicit Subscription(std::shared_ptr<detail::ListenerEntry> e) : entry_(std::move(e)) {}
    std::shared_ptr<detail::ListenerEntry> entry_;
};

// Listeners by type, ordered by priority (higher first, negative allowed) and then by
// registration order. Dispatch runs over a snapshot: listeners added during a dispatch wait
// for the next one. Exceptions from a listener are traced and the dispatch goes on.
class EventDispatcher {
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Registers a listener held by the returned subscription.
    [[nodiscard]] Subscription listen(const std::string& type, Handler handler, int priority = 0,
                                      bool useCapture = false);
    // Registers a listener that lives as long as `owner`: it is skipped and dropped once the
    // owner has expired.
    void listen(const std::string& type, std::weak_ptr<const void> owner, Handler handler, int priority = 0,
                bool useCapture = false);

    bool hasListener(const std::string& type) const;
    void removeAllListeners();

    // Sends the event to this dispatcher's own listeners. Display objects propagate.
    virtual void dispatch(Event& event);
    void dispatch(Event&& event) { dispatch(event); }

protected:
    // Runs the listeners registered for the given phase kind; returns false if stopped.
    void invokeListeners(Event& event, bool capture);

private:
    std::shared_ptr<detail::ListenerEntry> add(const std::string& type, Handler handler, int priority, bool useCapture);
    std::shared_ptr<detail::ListenerTable> table_;
};

}  // namespace rt
