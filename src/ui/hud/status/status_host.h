#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zelko {

class Extended_pop;
class MastaObjectData;
class ObjectContainer;
class SAVEDATA;
class ThreadCapture;

// What the facility status dialog asks of the game scene: the holder it hands back to, the game
// state, effects by name, the notice ticker, the bars' change indicators, the payment of a rank
// up with its effects, and the demolish smoke with the building-complete dialog it leads to.
class StatusHost {
public:
    virtual ThreadCapture& popupHolder() = 0;
    virtual SAVEDATA& saveData() = 0;
    virtual void playSE(std::string_view name) = 0;
    // Half of the display's height beyond the authored stage; tall displays lift the dialog by it.
    virtual double tallShift() const = 0;

    // A notice of `frame` ticker frames (below 1: until closed), then its start.
    virtual void setNotice(const std::string& naiyou, int32_t frame) = 0;
    virtual void call_notice() = 0;
    virtual void close_notice() = 0;

    // A next-rank value for the top bar's status indicator, and the reset of both bars'.
    virtual void preview(const MastaObjectData& data) = 0;
    virtual void preview_stop() = 0;

    virtual void payMoney(double val) = 0;
    virtual void addUseMoney(double val) = 0;
    // The player's last command for the mission check.
    virtual void setLastCommandProperties(const std::string& command, int32_t lv) = 0;
    virtual void toSaved() = 0;

    // The rank-up effect over a slot or a unique facility; its end runs the mission check.
    virtual void call_buildRankUP(ObjectContainer& slot) = 0;
    virtual void call_UniqueRankUP(const std::string& classKey) = 0;
    // The unique facility's look at a rank.
    virtual void exchangeUniqueObject(const std::string& classKey, int32_t rank) = 0;

    virtual Extended_pop& extended_pop() = 0;
    // Smoke over the slot; its end brings the building-complete dialog in front.
    virtual void buildingSmork(ObjectContainer& slot) = 0;

protected:
    ~StatusHost() = default;
};

}  // namespace zelko
