#pragma once
#include <cstdint>
#include <memory>

#include "ui/hud/buying/ex_check_box.h"

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace zelko {

class BuildMenu;
class BuyingHost;
class MenuHost;
class ObjectContainer;

// Room building from the menu: a tap on a lit plot while a room kind waits for
// a place opens the confirmation for that plot. Yes pays the rank-1 cost, puts
// the room into the plot, plays the smoke and hands the before and after
// figures to the building-complete dialog; no goes back to choosing a plot. The
// build is bound to the plot the box was opened for: yes is refused when that
// plot is gone, no longer selected, built or locked.
class RoomBuilder {
public:
    // The number of cells asked of the field when it lights the free plots (not
    // read).
    static constexpr int32_t kGlossySize = 5;

    RoomBuilder(BuildMenu& menu, MenuHost& scene, BuyingHost& commands);

    // A free plot was tapped while the menu is in front; true when the box opened
    // for it.
    bool call_checkDialog();
    void pushCheckYes();
    void pushCheckNo();

    ExCheckBox& checkBox() { return box_; }

private:
    // The plot the box was opened for, while it is still the selected, empty,
    // unlocked plot.
    ObjectContainer* boundPlot() const;

    BuildMenu& menu_;
    MenuHost& scene_;
    BuyingHost& commands_;
    ExCheckBox box_;
    rt::Clip& pleaseMC;
    std::weak_ptr<rt::DisplayObject> plot_;
};

}  // namespace zelko
