// A 2D particle emitter node: a particle simulation moved by the frame clock, drawn at the node.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/node_2d.h"
#include "engine/core/signal.h"
#include "engine/particles/particle_simulation.h"
#include "engine/render/texture.h"

namespace eng {

class ParticleEmitter : public Node2D {
  public:
    explicit ParticleEmitter(std::string name = "ParticleEmitter", int amount = 8, double lifetime = 1.0);

    void set_amount(int amount) { simulation_.set_amount(amount); }
    int amount() const { return simulation_.amount(); }
    void set_lifetime(double seconds) { simulation_.set_lifetime(seconds); }
    double lifetime() const { return simulation_.lifetime(); }
    void set_one_shot(bool one_shot) { simulation_.set_one_shot(one_shot); }
    bool one_shot() const { return simulation_.one_shot(); }

    // Ranges, direction, gravity and colours; changes apply to particles emitted after them.
    ParticleSettings& settings() { return simulation_.settings(); }
    const ParticleSettings& settings() const { return simulation_.settings(); }

    // Particles in flight live on when emission is turned off.
    void set_emitting(bool emitting) { simulation_.set_emitting(emitting); }
    bool is_emitting() const { return simulation_.emitting(); }
    // Drops every particle and emits again from the start of a cycle.
    void restart() { simulation_.restart(); }
    void set_seed(uint64_t seed) { simulation_.set_seed(seed); }

    // Each particle draws the texture centred on itself at its scale, tinted by its colour;
    // with no texture, a disc `untextured_size` units across at scale 1.
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_untextured_size(float size) { untextured_size_ = size; }
    float untextured_size() const { return untextured_size_; }

    const ParticleSimulation& simulation() const { return simulation_; }

    // The last particle died and no more are coming (after a one-shot, or once emission stopped).
    Signal<> finished;

    void _process(double delta) override;
    void _draw(Canvas& canvas) override;

  private:
    ParticleSimulation simulation_;
    std::shared_ptr<Texture> texture_;
    float untextured_size_ = 4.0f;
};

}  // namespace eng
