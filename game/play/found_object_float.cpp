/*
 * Throws a sprite upward with random drift and spin, then moves, turns and enlarges it each frame
 * under constant gravity until it queues its own deletion.
 */
#include "game/play/found_object_float.h"

#include "engine/data/random_source.h"

namespace game {

FoundObjectFloat::FoundObjectFloat(eng::RandomSource* random)
    : eng::Sprite("FoundObjectFloat"), random_(random) {}

void FoundObjectFloat::_ready() {
    eng::RandomSource& random = random_ != nullptr ? *random_ : eng::RandomSource::global();
    // Replaces any speed set before the node became ready; negative y is upward.
    speed = {static_cast<float>(random.randf_range(-MAX_DRIFT, MAX_DRIFT)), -RISE_SPEED};
    rotation_speed = random.randf_range(MIN_SPIN, MAX_SPIN);
    set_z_index(DRAW_LAYER);
}

void FoundObjectFloat::_process(double delta) {
    const float dt = static_cast<float>(delta);
    speed.y += GRAVITY * dt;
    set_position(position() + speed * dt);
    set_rotation(rotation() + static_cast<float>(rotation_speed * delta));
    set_scale(scale() * (1.0f + GROWTH * dt));
    // Removal goes by falling speed, not position: from -400 at 1150 per second squared, 5000 is
    // passed after about 4.7 seconds.
    if (speed.y > GONE_SPEED && !is_queued_for_deletion()) queue_free();
}

}  // namespace game
