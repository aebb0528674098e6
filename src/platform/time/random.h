#pragma once
#include <cstdint>

namespace rt {

// A uniform source in [0, 1). The default draws from a seeded 64-bit engine as
// (x >> 11) * 2^-53, so a seed repeats on every library and machine.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed) { reseed(seed); }
    void reseed(uint64_t seed);
    double next() override;
    uint64_t nextBits();

private:
    uint64_t s_[4];
};

}  // namespace rt
