// What a particle emitter gives each new particle; changes apply to particles emitted after them.
#pragma once

#include "engine/core/math.h"

namespace eng {

struct ParticleSettings {
    // A value drawn uniformly between min and max for every new particle.
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };

    // 0 spreads the emission evenly over the lifetime; 1 sends every particle of a cycle at once.
    float explosiveness = 0.0f;
    // Unit direction of travel, turned by up to `spread` radians either way.
    Vec2 direction{1.0f, 0.0f};
    float spread = 0.7853982f;
    // Pixels per second squared, the same for every particle (y grows downward).
    Vec2 gravity{0.0f, 980.0f};
    // Pixels per second along the direction of travel.
    Range initial_velocity{0.0f, 0.0f};
    // Pixels per second squared along the direction of travel at birth; negative brakes a particle
    // and then sends it back.
    Range linear_accel{0.0f, 0.0f};
    Range scale{1.0f, 1.0f};
    // Half the size of the box, centred on the emitter, that particles start in; zero for a point.
    Vec2 emission_extents{0.0f, 0.0f};
    // The colour at birth, blended linearly to `color_end` at the end of the lifetime.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Color color_end{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
