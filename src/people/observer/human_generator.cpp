/*
 * Passes changes of a named clip on to its observers, in list order and with the clip itself as
 * argument.
 */
#include "people/observer/human_generator.h"

#include "platform/base/game_error.h"

namespace zelko {

HumanGenerator::HumanGenerator(std::string name) : myName_(std::move(name)) {
    mouseEnabled = false;
    mouseChildren = false;
}

void HumanGenerator::addObserver(HumanObserver& observer) { observers.add(observer); }

void HumanGenerator::deleteObserver(HumanObserver& observer) { observers.removeFirst(observer); }

void HumanGenerator::notifyObservers() {
    observers.forEach([this](HumanObserver& o) { o.update(*this); });
}

// Throws rather than being pure virtual, so a subclass without a status still builds and fails
// only when asked.
int32_t HumanGenerator::getStatus() const { throw rt::GameError("Abstract Method! please override"); }

}  // namespace zelko
