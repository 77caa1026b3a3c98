/*
 * Dims the picture around a round hole by driving the parameters of one shader material on a very
 * large rectangle. _ready creates the material, set_spotlight places the hole, and the two fade
 * tasks move `progress` between 0 and 1 through set_progress. Both fades share show_tween_, which
 * is empty when no fade is under way.
 */
#include "game/play/spotlight.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "engine/render/shader.h"
#include "engine/render/shader_material.h"
#include "engine/ui/color_rect.h"

namespace game {

Spotlight::Spotlight() : eng::Node2D("Spotlight") {
    overlay_ = add<eng::ColorRect>("Overlay", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    overlay_->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    // The rectangle is centred on the node's origin, so patchwork point (0, 0) falls on the middle
    // of the overlay, 0.5 in its own 0 to 1 coordinates. set_spotlight relies on this.
    overlay_->set_position({-OVERLAY_SIZE * 0.5f, -OVERLAY_SIZE * 0.5f});
    overlay_->set_size({OVERLAY_SIZE, OVERLAY_SIZE});
    overlay_->set_z_index(1);
    // Hidden until the first hint: nothing else hides it before the first fade-out.
    hide();
}

void Spotlight::_ready() {
    set_position({0.0f, 0.0f});
    if (!material_) {
        std::shared_ptr<eng::Shader> shader = eng::Shader::load(SHADER_PATH);
        if (shader) material_ = std::make_shared<eng::ShaderMaterial>(std::move(shader));
    }
    if (material_) {
        // `alpha` is handed over here and nowhere else, so it has to be set before the node
        // becomes ready.
        material_->set_shader_parameter("alpha", alpha);
        material_->set_shader_parameter("progress", progress_);
        overlay_->set_material(material_);
    } else {
        // Without its shader the cover would hide the whole picture.
        overlay_->hide();
    }
}

bool Spotlight::fading() const { return show_tween_ && show_tween_->is_running(); }

void Spotlight::set_progress(float progress) {
    progress_ = progress;
    if (material_) material_->set_shader_parameter("progress", progress_);
}

eng::Task Spotlight::show_spotlight() {
    if (show_tween_) show_tween_->kill();
    show();
    show_tween_ = create_tween();
    show_tween_->tween_method<float>([this](const float& p) { set_progress(p); }, 0.0f, 1.0f, FADE_DURATION);
    // The local pointer keeps this tween alive while the task waits, even if another fade replaces
    // show_tween_ in the meantime.
    std::shared_ptr<eng::Tween> fade = show_tween_;
    co_await fade->finished;
    set_progress(1.0f);
    show_tween_.reset();
}

eng::Task Spotlight::hide_spotlight() {
    if (show_tween_) show_tween_->kill();
    show_tween_ = create_tween();
    show_tween_->tween_method<float>([this](const float& p) { set_progress(p); }, 1.0f, 0.0f,
                                     FADE_DURATION * 0.5);
    std::shared_ptr<eng::Tween> fade = show_tween_;
    co_await fade->finished;
    set_progress(0.0f);
    show_tween_.reset();
    hide();
}

// Converts patchwork units into fractions of the overlay. The point (1024, 0) becomes 0.5 + 0.5 *
// 0.0625 = 0.53125 across, which is (1024 + 16384) / 32768. The material must exist by now, since
// a call before _ready stores nothing.
void Spotlight::set_spotlight(eng::Vec2 in_pixels_position, float in_radius_pixels) {
    eng::Vec2 w = in_pixels_position / PATCHWORK_RADIUS;
    // A hole of no size would make the edge's width infinite.
    float wr = std::max(in_radius_pixels, 1e-3f) / PATCHWORK_RADIUS;
    float radius = wr * SAFE_RADIUS;
    // Dividing by the hole's size keeps the soft edge equally wide for different holes: a radius
    // of 512 gives wr 0.25 and falloff 0.1, so the edge reaches 51.2 patchwork units to either
    // side.
    float falloff = edge_tightness / wr;
    float inner = radius - radius * falloff;
    float outer = radius + radius * falloff;
    if (!material_) return;
    material_->set_shader_parameter("center_pos", eng::Vec2(0.5f, 0.5f) + w * SAFE_RADIUS);
    // Both limits are passed as squares, not as distances.
    material_->set_shader_parameter("inner", inner * inner);
    material_->set_shader_parameter("outer", outer * outer);
}

}  // namespace game
