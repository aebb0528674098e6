/*
 * Stores what it is given in public fields, then reports the call through the popup base, which is
 * built with the name "status".
 */
#pragma once
#include "support/fakes/fake_popup.h"
#include "ui/hud/services/status_pop.h"

namespace zelko::testing {

// Logs as "status.<operation>" and keeps what it was loaded with.
class FakeStatus final : public FakePopup<Status_pop> {
public:
    explicit FakeStatus(CallLog& log) : FakePopup(log, "status") {}
    void _init() override { note("_init"); }
    void loadObject(ObjectContainer& slot) override {
        // Only the address is kept, so the slot must still exist when a test follows the pointer.
        object = &slot;
        note("loadObject");
    }
    void loadUnique(const UniqueID& id) override {
        uniqueTag = id.getUniqueID();
        note("loadUnique");
    }

    ObjectContainer* object = nullptr;
    int32_t uniqueTag = 0;
};

}  // namespace zelko::testing
