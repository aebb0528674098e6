#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rt {
class Clip;
}  // namespace rt

namespace zelko {

class FieldSheet;
class FieldTemplete;
class GameScene;
class Main;
class SlotData;

// What a section asks of one of its build-slot holders (`_slot1`, `_slot2`, ... in its art).
class SlotHolder {
public:
    virtual ~SlotHolder() = default;

    virtual void setMyField(FieldTemplete& section) = 0;
    virtual void _init(Main* main, GameScene* gameScene) = 0;
    virtual void effectInit() = 0;
    virtual void setMyFieldSheet(FieldSheet& sheet) = 0;
    // The slot's record from the save; the holder keeps it and shows what it holds.
    virtual void setSlotData(std::shared_ptr<SlotData> record) = 0;

    virtual std::string getMyClass() const = 0;
    virtual bool isBlank() const = 0;
    virtual bool isUnlocked() const = 0;

    // The shine and the rope picture over a free plot.
    virtual void call_glossy() = 0;
    virtual void view_rope() = 0;
    virtual void stop_glossy() = 0;
    virtual void vanish_rope() = 0;
};

// Makes the holder for a `_slot<k>` clip of a section's art. The holder takes the clip's
// place, position and rotation in the art as it needs to.
using SlotHolderMaker = std::function<std::shared_ptr<SlotHolder>(rt::Clip& slotArt)>;

}  // namespace zelko
