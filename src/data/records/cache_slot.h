#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/game_error.h"

namespace zelko {

// The slot of a fixed-size record cache; an index outside it is refused.
template <class T, size_t N>
std::shared_ptr<const T>& cacheSlot(std::array<std::shared_ptr<const T>, N>& cache, int32_t index,
                                    std::string_view what) {
    if (index < 0 || index >= static_cast<int32_t>(N))
        throw rt::GameError(std::string(what) + " " + std::to_string(index) + " is outside its cache (0.." +
                            std::to_string(N - 1) + ")");
    return cache[static_cast<size_t>(index)];
}

// The cached record of a slot, built by `make` (which may answer nothing) when empty.
template <class T, size_t N, class Make>
std::shared_ptr<const T> cached(std::array<std::shared_ptr<const T>, N>& cache, int32_t index,
                                std::string_view what, Make make) {
    auto& slot = cacheSlot(cache, index, what);
    if (!slot) slot = make();
    return slot;
}

}  // namespace zelko
