#pragma once
#include <cstdint>
#include <string>

#include "people/observer/human_observer.h"
#include "people/observer/observer_list.h"
#include "platform/display/clip.h"

namespace zelko {

// The named observable base of the characters, the walk grid and the game clock. A clip that
// takes no touches, nor do its children (a subclass may turn its own taps back on).
class HumanGenerator : public rt::Clip {
public:
    explicit HumanGenerator(std::string name);

    // Appends; the same observer may stand twice.
    void addObserver(HumanObserver& observer);
    // Removes the first entry of the observer, if any.
    void deleteObserver(HumanObserver& observer);
    // Calls `update(*this)` on every observer in list order.
    virtual void notifyObservers();

    const std::string& getName() const { return myName_; }
    // Abstract: fails with "Abstract Method! please override" unless a subclass overrides it.
    virtual int32_t getStatus() const;

protected:
    ObserverList<HumanObserver> observers;

private:
    std::string myName_;
};

}  // namespace zelko
