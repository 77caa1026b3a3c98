/*
 * Measures levels and rescales samples in place; both normalisers leave silence as it is, because
 * no gain can lift it and its level cannot be divided by.
 */
#include "tools/soundgen/loudness.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double Loudness::rms(const std::vector<float>& samples) {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double Loudness::peak(const std::vector<float>& samples) {
    double p = 0.0;
    for (float s : samples) p = std::max(p, static_cast<double>(std::abs(s)));
    return p;
}

// The floor turns silence into -240 dB rather than minus infinity.
double Loudness::to_db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }

void Loudness::normalise_peak(std::vector<float>& samples, double target) {
    const double p = peak(samples);
    if (p <= 0.0) return;
    const float gain = static_cast<float>(target / p);
    for (float& s : samples) s *= gain;
}

void Loudness::normalise_rms(std::vector<float>& samples, double target, double ceiling) {
    const double knee = 0.6 * ceiling;
    for (int pass = 0; pass < 8; ++pass) {
        const double level = rms(samples);
        if (level <= 0.0) return;
        const double gain = target / level;
        bool limited = false;
        for (float& s : samples) {
            double x = s * gain;
            const double a = std::abs(x);
            if (a > knee) {
                // Above the knee the curve bends smoothly towards the ceiling and never passes it.
                const double room = ceiling - knee;
                // With a ceiling of 1 the knee is 0.6, and a scaled peak of 1 comes out at about
                // 0.905.
                x = std::copysign(knee + room * std::tanh((a - knee) / room), x);
                limited = true;
            }
            s = static_cast<float>(x);
        }
        // Bending peaks lowers the RMS, so a further pass makes up the loss; a pass that bent
        // nothing has already hit the target, and eight passes are the limit.
        if (!limited || std::abs(to_db(rms(samples) / target)) < 0.05) return;
    }
}

}  // namespace soundgen
