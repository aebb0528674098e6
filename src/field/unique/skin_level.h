#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

namespace zelko {

// Facilities have skins for levels 1 to 5; a saved level outside them shows the nearest.
inline constexpr int32_t kTopFacilityLevel = 5;

inline int32_t skinLevel(int32_t level) { return std::clamp(level, 1, kTopFacilityLevel); }

inline std::string skinName(const std::string& prefix, int32_t level) { return prefix + std::to_string(skinLevel(level)); }

}  // namespace zelko
