#pragma once
#include <string>

namespace zelko {

class DayNightObserver;
class Human;
class OrderObserver;
class PauseObserver;
class QuickModeObserver;

// What the field container asks of the game scene. The scene's lists keep the field and the
// people manager; the last three calls are the scene's answers to the characters and to the
// rank-up clips, nothing by default.
class FieldSceneHost {
public:
    virtual ~FieldSceneHost() = default;

    virtual void addDayNightObserver(DayNightObserver& observer) = 0;
    virtual void removeDayNightObserver(DayNightObserver& observer) = 0;
    virtual void addOrderObserver(OrderObserver& observer) = 0;
    virtual void addQuickModeObserver(QuickModeObserver& observer) = 0;
    virtual void addPauseObserver(PauseObserver& observer) = 0;
    // The people manager's route cache is built: the scene may start.
    virtual void completeConstruct() = 0;
    virtual void cacheEnd() = 0;

    // A rank-up clip has ended: the held missions are checked.
    virtual void checkMission() {}
    // A character died or escaped.
    virtual void vanishPerson(Human& person) {}
    virtual void stop_Emergency(const std::string& code) {}
};

}  // namespace zelko
