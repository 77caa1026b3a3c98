/*
 * Draws the crosshair as a rectangle under a shader material, which is handed the size, ring and
 * luminance values again whenever one of them changes. The fade travels apart from these, as the
 * alpha of the rectangle's colour, so a fade step passes no parameters.
 */
#include "game/play/crosshair_adaptive.h"

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/shader_material.h"

namespace game {

CrosshairAdaptive::CrosshairAdaptive(std::string name) : Crosshair(std::move(name)) {}

void CrosshairAdaptive::set_luminance_threshold(float threshold) {
    luminance_threshold_ = threshold;
    pass_shader_parameters();
}

void CrosshairAdaptive::set_luminance_feather(float feather) {
    luminance_feather_ = feather;
    pass_shader_parameters();
}

void CrosshairAdaptive::start() {
    // A material set beforehand is kept; the shader is loaded only when there is none.
    if (!material()) {
        if (auto shader = eng::Shader::load(SHADER_PATH)) {
            set_material(std::make_shared<eng::ShaderMaterial>(std::move(shader)));
        } else {
            eng::logf("CrosshairAdaptive: no shader '{}'; the crosshair stays invisible", SHADER_PATH);
        }
    }
    pass_shader_parameters();
}

void CrosshairAdaptive::pass_shader_parameters() {
    const std::shared_ptr<eng::ShaderMaterial>& m = material();
    // Setters and resizes can come before start() has made the material. Their values stay in the
    // fields, and start() passes them all together.
    if (!m) return;
    m->set_shader_parameter("rect_size", size());
    m->set_shader_parameter("radius_px", ring_radius_px());
    m->set_shader_parameter("line_width_px", line_width_px());
    m->set_shader_parameter("luminance_threshold", luminance_threshold_);
    m->set_shader_parameter("luminance_feather", luminance_feather_);
}

void CrosshairAdaptive::fade_stepped() {
    // The base _draw() skips the rectangle at alpha 0, so this colour also decides whether
    // anything is drawn.
    set_color(eng::Color(1.0f, 1.0f, 1.0f, static_cast<float>(fade())));
}

void CrosshairAdaptive::settings_changed() { pass_shader_parameters(); }

void CrosshairAdaptive::resized_rect() { pass_shader_parameters(); }

void CrosshairAdaptive::_draw(eng::Canvas& canvas) {
    // Without its shader the rectangle would show as a plain white square.
    if (!material()) return;
    Crosshair::_draw(canvas);
}

}  // namespace game
