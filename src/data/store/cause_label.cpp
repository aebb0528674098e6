/*
 * Maps a storage failure cause to a frame label, with None sharing the device label so that the
 * result is never null.
 */
#include "data/store/cause_label.h"

namespace zelko {

const char* causeLabel(rt::StorageCause cause) {
    switch (cause) {
        case rt::StorageCause::NoSpace: return "space";
        case rt::StorageCause::ReadOnly: return "readonly";
        case rt::StorageCause::InTheWay: return "inway";
        case rt::StorageCause::None:
        case rt::StorageCause::Device: break;
    }
    return "device";
}

}  // namespace zelko
