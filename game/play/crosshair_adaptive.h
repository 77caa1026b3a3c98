// The crosshair of desktop and controller builds: a ring drawn by a shader that turns dark over a light
// picture and light over a dark one.
#pragma once

#include <memory>

#include "game/play/crosshair.h"

namespace eng {
class ShaderMaterial;
}

namespace game {

class CrosshairAdaptive : public Crosshair {
  public:
    static constexpr const char* SHADER_PATH = "shaders/crosshair_adaptive";

    explicit CrosshairAdaptive(std::string name = "CrosshairAdaptive");

    float luminance_threshold() const { return luminance_threshold_; }
    void set_luminance_threshold(float threshold);
    float luminance_feather() const { return luminance_feather_; }
    void set_luminance_feather(float feather);

    void _draw(eng::Canvas& canvas) override;

  protected:
    void start() override;
    void fade_stepped() override;
    void settings_changed() override;
    void resized_rect() override;

  private:
    void pass_shader_parameters();

    float luminance_threshold_ = 0.5f;
    float luminance_feather_ = 0.08f;
};

}  // namespace game
