#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "people/character/character_art.h"
#include "people/character/character_base.h"
#include "people/services/police.h"

namespace zelko {

class FieldSheet;
class FieldTemplete;
class Prisoner;

// The guard: escorts one group of prisoners through the day. At the day start it takes the
// first group without a guard, stands at the post outside that group's jail and takes the
// group's prisoners as its line and their schedule as its own. At each schedule change it leads
// the line to the next area leg by leg (to its section's meeting cell, along a cached hop, into
// the area), planning a leg only once none of its prisoners moves; in the area it lets them go.
// In a riot it finishes a route it holds and otherwise stands.
class Guard final : public CharacterBase<Police> {
public:
    // The art "Police" (instance "art"): the body holder `_container` and the hands `rightHand`
    // and `leftHand`; none of them takes touches.
    Guard(FieldSheet& myFieldSheet, int32_t cell_size, std::string myname);

    // Guard kind 1..6: its picture, centred on the guard.
    void setSkin(int32_t skinNo);
    int32_t getMySkinNo() const { return mySkinNo; }

    void notify_dayStart() override;
    int32_t myControllGroupNo() const override { return controllGroupNo; }
    void copySchedule() override;
    void notifyMyPrisoners() override;
    void reloadMyControllers() override;
    Human* getMyFrontCharactor(int32_t frontIndex) override;
    int32_t order() const { return nowOrder; }
    const std::vector<Prisoner*>& line() const { return myControllers; }

    void onHalfHour() override;
    void move_next_loop() override;
    // A destination is set and its top-left cell lies in the guard's section.
    bool isMokutekichiField() const;
    // The cached hop from the guard's section toward the destination's; empty without a
    // destination, off the sections or already in the destination's section.
    AStar::Route getNextFieldCache() const;

    void basic_loop() override {}
    void boudou_loop() override {}
    // As every character, and the line is let go.
    void _remove() override;

private:
    void default_next_loop();
    // A spot in the destination area planned (not started); the area becomes the current one.
    void intoMokutekichi();
    FieldTemplete* ownSection() const;
    void giveOrder(int32_t order);

    CharacterArt art_;
    int32_t nowOrder = 0;
    int32_t mySkinNo = 0;
    int32_t controllGroupNo = 0;
    std::vector<Prisoner*> myControllers;
};

}  // namespace zelko
