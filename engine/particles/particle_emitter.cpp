#include "engine/particles/particle_emitter.h"

namespace eng {

ParticleEmitter::ParticleEmitter(std::string name, int amount, double lifetime)
    : Node2D(std::move(name)), simulation_(amount, lifetime) {}

void ParticleEmitter::_process(double delta) {
    if (simulation_.update(delta)) finished.emit();
}

}  // namespace eng
