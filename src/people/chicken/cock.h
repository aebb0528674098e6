#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "people/character/character_base.h"
#include "platform/events/event_dispatcher.h"

namespace rt {
class Event;
}  // namespace rt

namespace zelko {

class CockHost;

// The chicken of the exercise ground: a character without group, schedule or area, stepped
// by the manager apart from the people. A tap on it clucks and sends it walking; so does every
// half hour while it stands idle. A walk goes to a random cell of its pen and is tried again
// at random periods until the manager freezes it.
class Cock : public CharacterBase<Human> {
public:
    // The pen: columns 1..26, rows 48..70, each clamped into the walk grid.
    static constexpr int32_t kPenLeft = 1, kPenRight = 26, kPenTop = 48, kPenBottom = 70;
    // Below this rate no walk is planned; the walk is retried after the delays below.
    static constexpr double kMinFps = 24 * 0.8;
    static constexpr int32_t kRetryMs = 1000, kSuspendedRetryMs = 5000;
    // Each try after the last, drawn with both ends included.
    static constexpr int32_t kMinPeriodMs = 500, kMaxPeriodMs = 7000;

    Cock(CockHost& main, FieldSheet& myFieldSheet, int32_t cell_size, std::string myname);

    // Notes the cell of its top-left corner as its home.
    void _saveFirstPosition();
    CellPoint standardPoint() const { return standard_p; }

    void onClickChicken(rt::Event& e);
    void onHalfHour() override;
    void randomWalk() override;
    // Stands where it is between walks.
    void basic_loop() override {}

    // The walk timer: running, and its delay (the walk period, or the retry while the rate is
    // low).
    bool walkTimerRunning() const { return id && id->running(); }
    double walkTimerDelay() const { return id ? id->delay() : 0; }

private:
    // The timer calls `randomWalk` every `ms` from now, in place of any earlier one.
    void restartTimer(int32_t ms);

    CockHost& main;
    std::shared_ptr<rt::Clip> art_;
    CellPoint standard_p;
    rt::Subscription tap_;
};

}  // namespace zelko
