// The hint: plans the spotlight's wandering path onto an object's box and drives it over 40 s (10 s with
// fast hints) while the hole shrinks to the object.
#pragma once

#include <array>
#include <memory>

#include "engine/core/node_2d.h"

namespace eng {
class RandomSource;
class Tween;
}  // namespace eng

namespace game {

class PlayServices;
class Spotlight;

class Hint : public eng::Node2D {
  public:
    static constexpr double HINT_TIME_SECONDS = 40.0;
    static constexpr double FAST_HINT_TIME_SECONDS = 10.0;
    static constexpr int STAGES = 4;
    static constexpr float MAXIMUM_RADIUS = 1450.0f;
    static constexpr float MAXIMUM_STAGE_RADIUS = 0.55f * MAXIMUM_RADIUS;

    Hint();

    Spotlight* spotlight = nullptr;
    // Reads the fast-hints setting.
    PlayServices* services = nullptr;
    // Null takes the shared source.
    eng::RandomSource* random = nullptr;

    std::array<eng::Vec2, STAGES + 1> hint_position{};
    float hint_end_radius = 0.0f;
    eng::Vec2 patchwork_size{0.0f};

    // Starts a hint on the box; ignored while one is set, running or run out.
    void show_hint(eng::Vec2 bounding_box_tl, eng::Vec2 bounding_box_br);
    // Ends the hint, running or finished, and fades the spotlight out.
    void hide_hint();
    void set_patchwork_size(eng::Vec2 in_size) { patchwork_size = in_size; }
    bool showing() const { return zoom_tween_ != nullptr; }
    // One point of the path: p runs from 0 to STAGES.
    void stage_step(double p);

  private:
    std::shared_ptr<eng::Tween> zoom_tween_;
};

}  // namespace game
