/*
 * Advances a particle simulation by the frame time, signals when it reports its end, and draws the
 * live particles as textures or plain discs.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/render/canvas.h"

namespace eng {

ParticleEmitter::ParticleEmitter(std::string name, int amount, double lifetime)
    : Node2D(std::move(name)), simulation_(amount, lifetime) {}

void ParticleEmitter::_process(double delta) {
    if (simulation_.update(delta)) finished.emit();
}

void ParticleEmitter::_draw(Canvas& canvas) {
    for (const Particle& p : simulation_.particles()) {
        if (!p.alive) continue;
        const Color color = simulation_.color_of(p);
        if (texture_) {
            const Vec2 size = texture_->size() * p.scale;
            canvas.draw_texture_rect(*texture_, Rect2{p.position - size * 0.5f, size}, color);
        } else {
            // The last factor pair gives a radius: 4 units across at scale 1 makes 2.
            canvas.draw_circle(p.position, 0.5f * untextured_size_ * p.scale, color);
        }
    }
}

}  // namespace eng
