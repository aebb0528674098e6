#pragma once
#include <memory>
#include <string_view>

namespace rt {
class Clip;
}  // namespace rt

namespace zelko {

// The parent of the rank-up clips: the field container, which asks the scene to check the
// missions when one ends.
class RankUpHost {
public:
    virtual ~RankUpHost() = default;
    virtual void rankupMC_end() = 0;
};

// A rank-up clip of the art ("RankUPMC", "RankUP_Bath", "RankUP_Ground", "RankUP_Shokudo",
// "RankUP_Factory1", "RankUP_Factory2"), without pointer input. On its frame 20 it stops and
// hides itself and tells the parent; an error from the parent is traced and dropped.
std::shared_ptr<rt::Clip> makeRankUpClip(std::string_view linkage, RankUpHost& parent);

}  // namespace zelko
