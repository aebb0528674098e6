#pragma once
#include <map>
#include <string>
#include <string_view>

#include "data/tables/table_text_source.h"
#include "data/tables/tables.h"

namespace zelko::testing {

// Fixture texts as a table source; a block not given reads as the empty text.
inline TableTextSource fixtureTableSource(std::map<std::string, std::string, std::less<>> texts) {
    return [texts = std::move(texts)](std::string_view name) {
        auto it = texts.find(name);
        return it == texts.end() ? std::string() : it->second;
    };
}

// Installs a fresh `Tables` over fixture texts.
inline void useFixtureTables(std::map<std::string, std::string, std::less<>> texts) {
    Tables::resetInstance(fixtureTableSource(std::move(texts)));
}

}  // namespace zelko::testing
