/*
 * Replaces the tables first and then drops the factory caches and the unlock manager built on
 * them, so whatever is rebuilt later reads the new source.
 */
#include "data/unlocks/master_data_reset.h"

#include "data/records/char_factory.h"
#include "data/records/object_factory.h"
#include "data/tables/tables.h"
#include "data/unlocks/unlock_status_manager.h"

namespace zelko {

void resetMasterData(TableTextSource source) {
    Tables::resetInstance(std::move(source));
    ObjectFactory::clearCaches();
    CharFactory::clearCaches();
    UnlockStatusManager::resetInstance();
}

}  // namespace zelko
