#pragma once
#include <cstdint>

#include "data/state/save_observer.h"
#include "scene/popup/i_thread_object.h"

namespace zelko {

// The bottom bar: money, counts, income and the income bonus. A game-state observer, a popup
// observer of the scene (it never shuts itself down) and a clock mirror.
class Footer : public IThreadObject, public SaveObserver {
public:
    // Registers with the game state, the scene's popup observers and its day/night list;
    // subscribes its buttons.
    virtual void _init() = 0;
    void updateSAVE() override = 0;
    // Counts, money and bonus; the prisoner and guard buttons darken by day.
    virtual void _reload() = 0;
    // Production per day and the day's wages.
    virtual void _reloadIncome() = 0;
    // Refreshes the footer.
    void update(ThreadCapture& holder) override = 0;
    // By day refreshes the money text.
    void mirroring(TimeKeeper& keeper) override = 0;
    virtual void playGetCoinMC(double value) = 0;
    // Whether the footer paused the clock for the skill menu opened by day.
    virtual bool isExtraPause() const = 0;
    // Clears that pause, releases the scene's pause and asks for the skill menu again.
    virtual void extraPauseReset() = 0;
    virtual void productManager_stop() = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Footer; }
};

}  // namespace zelko
