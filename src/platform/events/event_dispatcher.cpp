/*
 * Keeps listeners in a shared table and runs them from a copy of the matching entries, so handlers
 * may add or remove listeners meanwhile. Table, subscription and copy share the entry, and its
 * flags carry the news between them: `removed` keeps it out of later dispatches, `dead` also stops
 * a dispatch under way. Entries leave the table in purge(), which waits until no dispatch runs on
 * it.
 */
#include "platform/events/event_dispatcher.h"

#include <algorithm>
#include <utility>

#include "platform/base/handler_errors.h"

namespace rt {
namespace detail {

struct ListenerEntry {
    std::string type;
    int priority = 0;
    bool capture = false;
    EventDispatcher::Handler handler;
    bool owned = false;
    std::weak_ptr<const void> owner;
    bool removed = false;  // out of later dispatches
    bool dead = false;     // never called again
    std::weak_ptr<ListenerTable> table;
};

struct ListenerTable {
    std::vector<std::shared_ptr<ListenerEntry>> entries;
    int dispatching = 0;

    void insert(std::shared_ptr<ListenerEntry> e) {
        // Stops at the first lower priority, so equals keep their order: with 5, 0, 0 in the
        // table, a new 0 goes last and a new 3 goes second.
        auto pos = std::find_if(entries.begin(), entries.end(),
                                [&](const auto& x) { return x->priority < e->priority; });
        entries.insert(pos, std::move(e));
    }
    void purge() {
        // Dispatches can nest, so this is a count; the purge after the outermost one does the
        // clearing.
        if (dispatching) return;
        std::erase_if(entries, [](const auto& e) {
            return e->removed || e->dead || (e->owned && e->owner.expired());
        });
    }
};

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old registration is just marked here; its entry leaves the table at a later purge.
        if (entry_) entry_->dead = entry_->removed = true;
        entry_ = std::move(other.entry_);
    }
    return *this;
}

Subscription::~Subscription() {
    if (!entry_) return;
    entry_->dead = entry_->removed = true;
    if (auto t = entry_->table.lock()) t->purge();
}

void Subscription::remove() {
    if (!entry_) return;
    // entry_ is kept, so destroying the subscription afterwards still sets `dead`.
    entry_->removed = true;
    if (auto t = entry_->table.lock()) t->purge();
}

bool Subscription::active() const {
    return entry_ && !entry_->removed && !entry_->table.expired();
}

EventDispatcher::EventDispatcher() : table_(std::make_shared<detail::ListenerTable>()) {}

EventDispatcher::~EventDispatcher() {
    // A handler may destroy the dispatcher it runs under; the marks stop the rest of that
    // snapshot.
    for (auto& e : table_->entries) e->dead = true;
}

std::shared_ptr<detail::ListenerEntry> EventDispatcher::add(const std::string& type, Handler handler, int priority,
                                                             bool useCapture) {
    auto e = std::make_shared<detail::ListenerEntry>();
    e->type = type;
    e->priority = priority;
    e->capture = useCapture;
    e->handler = std::move(handler);
    e->table = table_;
    table_->insert(e);
    return e;
}

Subscription EventDispatcher::listen(const std::string& type, Handler handler, int priority, bool useCapture) {
    return Subscription(add(type, std::move(handler), priority, useCapture));
}

void EventDispatcher::listen(const std::string& type, std::weak_ptr<const void> owner, Handler handler,
                             int priority, bool useCapture) {
    auto e = add(type, std::move(handler), priority, useCapture);
    e->owned = true;
    e->owner = std::move(owner);
}

bool EventDispatcher::hasListener(const std::string& type) const {
    return std::any_of(table_->entries.begin(), table_->entries.end(), [&](const auto& e) {
        return e->type == type && !e->removed && !e->dead && !(e->owned && e->owner.expired());
    });
}

void EventDispatcher::removeAllListeners() {
    // Leaves `dead` alone, so a dispatch under way still reaches the listeners it copied.
    for (auto& e : table_->entries) e->removed = true;
    table_->purge();
}

void EventDispatcher::dispatch(Event& event) {
    event.phase_ = EventPhase::AtTarget;
    invokeListeners(event, false);
    event.phase_ = EventPhase::None;
}

void EventDispatcher::invokeListeners(Event& event, bool capture) {
    auto table = table_;  // keeps the table alive if this dispatcher dies in a handler
    std::vector<std::shared_ptr<detail::ListenerEntry>> snapshot;
    for (const auto& e : table->entries) {
        if (e->type == event.type() && e->capture == capture && !e->removed && !e->dead) snapshot.push_back(e);
    }
    if (snapshot.empty()) return;
    ++table->dispatching;
    event.current_ = this;
    for (const auto& e : snapshot) {
        if (e->dead) continue;
        std::shared_ptr<const void> keep;
        if (e->owned) {
            // Holds the owner for the length of the call, even if the handler drops the last other
            // reference.
            keep = e->owner.lock();
            if (!keep) continue;
        }
        atBoundary([&] { e->handler(event); }, "a listener of " + event.type());
        // stopPropagation() alone does not end this loop; the remaining listeners here still run.
        if (event.stoppedNow_) break;
    }
    // Works on the local table, since `this` may be gone by now.
    --table->dispatching;
    table->purge();
}

}  // namespace rt
