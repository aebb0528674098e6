#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "people/observer/observer_lifetime.h"

namespace zelko {

// An ordered list of observers held by plain pointer. T is an `ObserverLifetime`; entries
// whose observer was destroyed are skipped and pruned. Notification walks the list as it
// stood when it began: an observer removed meanwhile is still told, one added is not.
template <class T>
class ObserverList {
public:
    // Appends, also when the observer is listed already.
    void add(T& observer) {
        prune();
        entries_.push_back({&observer, static_cast<const ObserverLifetime&>(observer).watch()});
    }
    // Appends unless the observer is listed already.
    void addOnce(T& observer) {
        if (!contains(observer)) add(observer);
    }
    void removeFirst(const T& observer) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return is(e, observer); });
        if (it != entries_.end()) entries_.erase(it);
    }
    void removeAll(const T& observer) {
        std::erase_if(entries_, [&](const Entry& e) { return is(e, observer); });
    }
    void clear() { entries_.clear(); }

    bool contains(const T& observer) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return is(e, observer); });
    }
    // Live entries, duplicates counted.
    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive.expired(); }));
    }

    template <class Fn>
    void forEach(Fn&& fn) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (!e.alive.expired()) fn(*e.observer);
        }
    }

private:
    struct Entry {
        T* observer;
        std::weak_ptr<const void> alive;
    };
    static bool is(const Entry& e, const T& observer) { return e.observer == &observer && !e.alive.expired(); }
    void prune() {
        std::erase_if(entries_, [](const Entry& e) { return e.alive.expired(); });
    }

    std::vector<Entry> entries_;
};

}  // namespace zelko
