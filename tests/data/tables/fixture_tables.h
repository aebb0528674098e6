#pragma once
#include <map>
#include <string>
#include <string_view>

#include "data/tables/tables.h"

namespace zelko::testing {

// Installs a fresh `Tables` over fixture texts; a block not given reads as the empty text.
inline void useFixtureTables(std::map<std::string, std::string, std::less<>> texts) {
    Tables::resetInstance([texts = std::move(texts)](std::string_view name) {
        auto it = texts.find(name);
        return it == texts.end() ? std::string() : it->second;
    });
}

}  // namespace zelko::testing
