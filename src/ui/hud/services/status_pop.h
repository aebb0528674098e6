#pragma once
#include "data/slots/unique_id.h"
#include "scene/popup/i_thread_object.h"

namespace zelko {

class ObjectContainer;

// The facility status dialog with rank-up and demolish. `run` fails with "データをセットしてない"
// when nothing was loaded since the last run.
class Status_pop : public IThreadObject {
public:
    // Registers with the scene's popup observers and sets the scene as its holder.
    virtual void _init() = 0;
    // A build slot: its room's class, rank, capacity, stress, bonus and next rank's cost.
    virtual void loadObject(ObjectContainer& slot) = 0;
    // A unique facility by its tag; other tags show nothing.
    virtual void loadUnique(const UniqueID& id) = 0;
    virtual void _remove() = 0;
    PopupKind popupKind() const override { return PopupKind::Status; }
};

}  // namespace zelko
