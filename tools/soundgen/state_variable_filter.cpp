/*
 * Two integrator states carry the signal from sample to sample, and the mode picks which mix of
 * them comes out; set_cutoff must run before the first process.
 */
#include "tools/soundgen/state_variable_filter.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void StateVariableFilter::set_cutoff(double cutoff_over_rate) {
    // The tangent grows without bound towards 0.5, so the cutoff stops at 0.49.
    const double c = std::clamp(cutoff_over_rate, 1e-5, 0.49);
    g_ = std::tan(3.14159265358979323846 * c);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

double StateVariableFilter::process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case Mode::lowpass:
            return v2;
        case Mode::bandpass:
            return k_ * v1;  // unity gain at the centre
        case Mode::highpass:
            return x - k_ * v1 - v2;
    }
    return v2;
}

}  // namespace soundgen
