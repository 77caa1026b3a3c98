// A seedable source of random numbers; tests replace its draws by a scripted sequence.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace eng {

class RandomSource {
  public:
    // The game's shared source, seeded from the system at start.
    static RandomSource& global();

    RandomSource();
    explicit RandomSource(std::uint64_t seed);
    void seed(std::uint64_t seed);

    // A uniform whole number in 0..2^32-1 (taken modulo a count to pick an index).
    std::uint32_t randi();
    // A uniform real in [0, 1).
    double randf();
    // A uniform real in [from, to).
    double randf_range(double from, double to);

    // The next draws of randi return these values in order, then the generator takes over again.
    void script_ints(std::vector<std::uint32_t> values);
    // The next draws of randf return these fractions in order; randf_range maps each onto its range.
    void script_reals(std::vector<double> values);
    void clear_script();
    // Draws scripted but not yet taken.
    std::size_t scripted_left() const { return ints_.size() + reals_.size(); }

  private:
    std::mt19937_64 engine_;
    std::deque<std::uint32_t> ints_;
    std::deque<double> reals_;
};

}  // namespace eng
