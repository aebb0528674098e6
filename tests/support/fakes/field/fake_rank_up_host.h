#pragma once
#include <string>

#include "field/objects/rank_up_clip.h"
#include "platform/base/game_error.h"

namespace zelko::testing {

// The field container's side of the rank-up clips: counts the ends, and fails them when told.
class FakeRankUpHost : public RankUpHost {
public:
    void rankupMC_end() override {
        ++ends;
        if (fail) throw rt::GameError("mission check failed");
    }

    int ends = 0;
    bool fail = false;
};

}  // namespace zelko::testing
