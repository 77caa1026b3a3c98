#include "engine/data/random_source.h"

namespace eng {

RandomSource& RandomSource::global() {
    static RandomSource source;
    return source;
}

RandomSource::RandomSource() : engine_(std::random_device{}()) {}

RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

void RandomSource::seed(std::uint64_t seed) { engine_.seed(seed); }

std::uint32_t RandomSource::randi() {
    if (!ints_.empty()) {
        std::uint32_t value = ints_.front();
        ints_.pop_front();
        return value;
    }
    return static_cast<std::uint32_t>(engine_() >> 32);
}

double RandomSource::randf() {
    if (!reals_.empty()) {
        double value = reals_.front();
        reals_.pop_front();
        return value;
    }
    // 53 random bits: every double in [0, 1) on the grid is equally likely and 1 is never reached.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double RandomSource::randf_range(double from, double to) { return from + (to - from) * randf(); }

void RandomSource::script_ints(std::vector<std::uint32_t> values) {
    ints_.insert(ints_.end(), values.begin(), values.end());
}

void RandomSource::script_reals(std::vector<double> values) {
    reals_.insert(reals_.end(), values.begin(), values.end());
}

void RandomSource::clear_script() {
    ints_.clear();
    reals_.clear();
}

}  // namespace eng
