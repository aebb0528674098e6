#pragma once
#include "data/tables/table_text_source.h"

namespace zelko {

// Starts the master data afresh: a new `Tables` over `source` (the asset library when empty),
// empty factory caches and no unlock manager. For tests that swap the tables.
void resetMasterData(TableTextSource source = {});

}  // namespace zelko
