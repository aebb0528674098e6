#pragma once
#include "platform/storage/storage_error.h"

namespace zelko {

// The frame label of the store's art ("space", "readonly", "inway" or "device") whose words
// tell the player this cause of a failed write.
const char* causeLabel(rt::StorageCause cause);

}  // namespace zelko
