// The generator's random numbers: the same sequence for a seed on every machine.
#pragma once

#include <cstdint>

namespace soundgen {

class SynthRandom {
  public:
    explicit SynthRandom(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        // splitmix64: the standard distributions differ between libraries, this does not.
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // In [-1, 1).
    double signed_unit() { return unit() * 2.0 - 1.0; }
    // In [0, count).
    int below(int count) { return static_cast<int>(next() % static_cast<uint64_t>(count)); }
    bool chance(double p) { return unit() < p; }

  private:
    uint64_t state_;
};

}  // namespace soundgen
