/*
 * Supplies table text from the asset library, looking each block up when called.
 */
#include "data/tables/table_text_source.h"

#include "platform/assets/asset_library.h"

namespace zelko {

TableTextSource assetTableSource() {
    return [](std::string_view name) { return rt::AssetLibrary::instance().text(name); };
}

}  // namespace zelko
