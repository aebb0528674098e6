#pragma once
#include <array>
#include <cstdint>

namespace zelko {

// The video networks by number, and the two ad kinds each can serve.
inline constexpr int32_t PriorityMaioNum = 1;
inline constexpr int32_t PriorityNendNum = 2;
inline constexpr int32_t PriorityAdmobNum = 3;
inline constexpr int32_t VIDEO_LENGTH = 3;

enum class VideoKind : int32_t { Rewarded = 0, Interstitial = 1 };

// One kind's share per network, indexed by network number - 1; -1 for a network that has no
// key for the kind.
using VideoShares = std::array<int32_t, VIDEO_LENGTH>;

}  // namespace zelko
