#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zelko {

class MastaObjectData;
class SAVEDATA;
class ThreadCapture;
class Tutorial_pop;

// What the build and shop menu asks of the game scene: the holder it hands back to, the game
// state, the effects by name, the tutorial overlay, the lit plots of the field, the notice
// ticker, the bars' change indicators and the save.
class MenuHost {
public:
    virtual ThreadCapture& popupHolder() = 0;
    virtual SAVEDATA& saveData() = 0;
    virtual void playSE(std::string_view name) = 0;
    // Null while the scene has no tutorial overlay.
    virtual Tutorial_pop* tutorial_pop() = 0;

    // Lights every empty unlocked plot; true when at least one lit.
    virtual bool call_glossyMCs(int32_t sizeX, int32_t sizeY) = 0;
    virtual void stop_glossyMCs() = 0;

    // A notice of `frame` ticker frames (below 1: until closed), then its start.
    virtual void setNotice(const std::string& naiyou, int32_t frame) = 0;
    virtual void call_notice() = 0;
    virtual void close_notice() = 0;

    // A next-rank value for the top bar's status indicator, and the reset of both bars'.
    virtual void preview(const MastaObjectData& data) = 0;
    virtual void preview_stop() = 0;

    virtual void toSaved() = 0;

protected:
    ~MenuHost() = default;
};

}  // namespace zelko
