#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/clip.h"

namespace zelko {

// A fixed ring of effect clips: each slot's clip is made on its first use and reused after
// the ring has come round, so no more than `size` clips ever exist.
class ClipRing {
public:
    using Make = std::function<std::shared_ptr<rt::Clip>()>;

    ClipRing(size_t size, Make make) : slots_(size), make_(std::move(make)) {}

    // The clip of the current slot, made now when the slot is still empty; the ring moves on.
    rt::Clip& next() {
        auto& slot = slots_[static_cast<size_t>(itr_)];
        if (!slot) slot = make_();
        itr_ = (itr_ + 1) % static_cast<int32_t>(slots_.size());
        return *slot;
    }

    // The slot the next start takes.
    int32_t itr() const { return itr_; }
    // Every slot in order; empty ones are null.
    const std::vector<std::shared_ptr<rt::Clip>>& slots() const { return slots_; }

private:
    std::vector<std::shared_ptr<rt::Clip>> slots_;
    Make make_;
    int32_t itr_ = 0;
};

}  // namespace zelko
