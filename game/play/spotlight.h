// The hint's overlay: a translucent cover over the picture with a soft round hole, drawn by the spotlight
// shader, faded in and out.
#pragma once

#include <memory>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"

namespace eng {
class ColorRect;
class ShaderMaterial;
class Tween;
}  // namespace eng

namespace game {

class Spotlight : public eng::Node2D {
  public:
    static constexpr float OVERLAY_SIZE = 32768.0f;
    static constexpr float PATCHWORK_RADIUS = 2048.0f;
    static constexpr float SAFE_RADIUS = PATCHWORK_RADIUS / OVERLAY_SIZE;
    static constexpr double FADE_DURATION = 0.5;
    static constexpr const char* SHADER_PATH = "shaders/spotlight";

    Spotlight();

    // Width of the soft edge, in units of PATCHWORK_RADIUS.
    float edge_tightness = 0.025f;
    // Opacity of the cover at full strength.
    float alpha = 0.75f;

    // Each fade stops the one running; a task waiting for the stopped one is never resumed.
    eng::Task show_spotlight();
    eng::Task hide_spotlight();
    // The hole's centre (patchwork point) and radius (patchwork units).
    void set_spotlight(eng::Vec2 in_pixels_position, float in_radius_pixels);

    eng::ColorRect* overlay() const { return overlay_; }
    const std::shared_ptr<eng::ShaderMaterial>& material() const { return material_; }
    float progress() const { return progress_; }
    bool fading() const;

    void _ready() override;

  private:
    void set_progress(float progress);

    eng::ColorRect* overlay_;
    std::shared_ptr<eng::ShaderMaterial> material_;
    std::shared_ptr<eng::Tween> show_tween_;
    float progress_ = 0.0f;
};

}  // namespace game
