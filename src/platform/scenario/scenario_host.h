#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/value/value.h"

namespace rt {

class DisplayObject;

// The game clock as a random play reads it.
struct GameTime {
    int64_t day = 0;
    int32_t hour = 0, minute = 0;
    bool operator==(const GameTime&) const = default;
};

// The field whose cells a random play taps: `columns` by `rows` cells of `cellSize` points
// in the node's own space, from its origin.
struct PlayField {
    const DisplayObject* node = nullptr;
    int32_t columns = 0, rows = 0;
    double cellSize = 0;
};

// What the scenario runner asks of the program it drives, for the commands that reach past
// the runtime into the game and its store.
class ScenarioHost {
public:
    // The seed the run started from.
    virtual uint64_t seed() const = 0;
    // Ends the game and starts it again on its store: a quit (the exiting event), or with
    // `killed` a kill while in the background (after the deactivate event). Empty, or what
    // went wrong, such as a store that did not reopen to the state last saved.
    virtual std::string restart(bool killed) = 0;
    // Ends the game and starts a new one on the store as the run prepared it.
    virtual void startAfresh() = 0;
    // A key of the game's store as it stands, or none when absent.
    virtual std::optional<Value> stored(const std::string& key) = 0;
    // The game clock, or none while no game scene with a clock is up.
    virtual std::optional<GameTime> gameClock() = 0;
    // The field of the game scene, or an empty one while there is none.
    virtual PlayField field() = 0;

protected:
    ~ScenarioHost() = default;
};

}  // namespace rt
