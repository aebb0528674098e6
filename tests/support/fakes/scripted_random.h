#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/time/random.h"

namespace zelko::testing {

// Hands out the given draws in turn, then repeats the last; counts the draws taken.
class ScriptedRandom : public rt::Random {
public:
    explicit ScriptedRandom(std::vector<double> draws, int* taken = nullptr) : draws_(std::move(draws)), taken_(taken) {}
    double next() override {
        if (taken_) ++*taken_;
        return draws_[std::min(i_++, draws_.size() - 1)];
    }

    // The draw that makes an integer draw between lo and hi (both included) give k.
    static double forInt(int32_t k, int32_t lo, int32_t hi) {
        return (static_cast<double>(k - lo) + 0.5) / static_cast<double>(hi - lo + 1);
    }

private:
    std::vector<double> draws_;
    size_t i_ = 0;
    int* taken_;
};

}  // namespace zelko::testing
