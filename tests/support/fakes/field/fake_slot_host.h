#pragma once
#include <functional>
#include <vector>

#include "field/objects/object_container.h"
#include "field/objects/slot_host.h"

namespace zelko::testing {

// The scene's side of the build slots: answers the tap test as told, counts saves (running
// `onSave` inside each, as the save's notices would) and keeps the tapped slots.
class FakeSlotHost : public SlotHost {
public:
    bool isTap(const rt::TouchEvent&) const override { return tapAccepted; }
    void toSaved() override {
        ++saves;
        if (onSave) onSave();
    }
    void tapObjectConatiner(ObjectContainer& slot) override { tapped.push_back(&slot); }

    bool tapAccepted = true;
    int saves = 0;
    std::function<void()> onSave;
    std::vector<ObjectContainer*> tapped;
};

}  // namespace zelko::testing
