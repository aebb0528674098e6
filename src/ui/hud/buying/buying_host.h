#pragma once
#include <cstdint>
#include <string>

namespace zelko {

class Extended_pop;
class ObjectContainer;

// The game scene's player commands that the menu's buttons and the build
// confirmation call: intake, hiring, training and removal, and the steps of
// putting a room into a plot. The sounds, notices, lit plots and the game state
// come through the menu's own host.
class BuyingHost {
public:
    virtual bool isNight() const = 0;

    // One more guard of the kind; "addSound" with the flag. Checks nothing, takes
    // no money.
    virtual void pushAddKanshu(int32_t kind, bool soundFlg) = 0;
    // One more prisoner of the kind; false, with "cancelSound", when capacity or
    // the limit of a kind refuses it.
    virtual bool pushBuyPrisoner(int32_t kind, bool soundFlg) = 0;
    // One level more of the course, paid and saved; false, with "cancelSound",
    // past level 10 or when its cost exceeds the money.
    virtual bool pushSkillLvUP(int32_t no) = 0;
    // One fewer of the kind, never below 0.
    virtual void pushDecPrisoner(int32_t kind) = 0;
    virtual void pushDecKanshu(int32_t kind) = 0;

    // The selected plot, or none.
    virtual ObjectContainer* getTargetObject() = 0;
    // Unmarks the selected plot and forgets it.
    virtual void close_targetMarker() = 0;
    virtual void payMoney(double val) = 0;
    virtual void addUseMoney(double val) = 0;
    // Smoke over the selected plot; its end brings the building-complete dialog
    // in front.
    virtual void buildingSmork() = 0;
    // The player's last command for the mission check.
    virtual void setLastCommandProperties(const std::string& command, int32_t lv) = 0;
    virtual Extended_pop& extended_pop() = 0;
    // The top bar shows the riot percentage again.
    virtual void setBoudouPer() = 0;

protected:
    ~BuyingHost() = default;
};

}  // namespace zelko
