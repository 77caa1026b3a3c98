/*
 * Controls what the play view shows and how large the interface is drawn. The zoom is
 * orthographic_scale_, which follows the window, divided by orthographic_size_, which moves and
 * zoom steps change, so a larger size shows more of the world. start_move() records a move's two
 * ends and animate_move() carries it forward each time it is called. A resolution notice
 * recomputes the interface scale, the zoom limits during a game, and the zoom, in that order. The
 * calculations at the top touch no member state.
 */
#include "game/play/camera_main.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/play/crosshair_adaptive.h"
#include "game/play/crosshair_simple.h"
#include "game/services/resolution_monitor.h"
#include "game/services/save_data.h"
#include "game/static_scripts.h"

namespace game {

namespace {

// The tolerance is relative to the larger value: 2 and 2.00001 count as equal, 2 and 2.001 do not.
// Two zeros are equal because the comparison includes equality.
bool approx_equal(double a, double b) {
    return std::fabs(a - b) <= 1e-5 * std::max(std::fabs(a), std::fabs(b));
}

// 1 / seconds; a duration of 0 (or less) ends the move in its first frame.
double speed_of(double seconds, const char* move) {
    // An endless duration would give a speed of 0 and a move that never finishes, so it is logged
    // and ended at once instead. An ordinary 0.5 s gives a speed of 2, the share of the move
    // covered per second.
    if (std::isnan(seconds) || std::isinf(seconds)) {
        eng::logf("CameraMain: {} with a duration of {} s ends at once", move, seconds);
        return std::numeric_limits<double>::infinity();
    }
    return seconds > 0.0 ? 1.0 / seconds : std::numeric_limits<double>::infinity();
}

}  // namespace

// --- Pure calculations --------------------------------------------------------------------------------

std::optional<CameraMain::ZoomLimits> CameraMain::calculate_zoom_limits(eng::Vec2 visible_size,
                                                                        eng::Vec2 design_viewport,
                                                                        eng::Vec2i patchwork_size,
                                                                        double sprite_scale_factor) {
    const double sx = std::trunc(visible_size.x), sy = std::trunc(visible_size.y);
    const double wp = design_viewport.x, hp = design_viewport.y;
    // Written as a negated test so that NaN fails it too; it also keeps the divisions below from
    // dividing by zero.
    if (!(sx > 0.0 && sy > 0.0 && wp > 0.0 && hp > 0.0 && sprite_scale_factor > 0.0)) return std::nullopt;

    const double ex = patchwork_size.x / wp, ey = patchwork_size.y / hp;
    const double r = sx / sy;
    ZoomLimits out;
    // In landscape this rests on the visible height; multiplying by r in portrait turns it into
    // the width, so the shorter edge counts either way. With a square design viewport the zoom at
    // this size comes to sprite_scale_factor, whatever the window's size, apart from truncation.
    double lo = sy / hp / sprite_scale_factor;
    if (r < 1.0) lo *= r;
    double hi = lo;
    if (patchwork_size.x > 0 && patchwork_size.y > 0) {
        const double q = ex / ey;
        // Picks the edge of the patchwork that limits the view, then adds a tenth as a margin. For
        // a visible 2000x1000, a design of 1000x1000 and a patchwork of 3000x2000, r is 2, ex 3,
        // ey 2 and q 1.5; the height limits, so hi is 3 / 1.5 = 2, then 2.2, and 2200 units of
        // height are visible.
        hi = (ex < ey && r > q && r < 1.0) ? ey * r : ex;
        if (r > 1.0) hi /= r > q ? q : r;
        hi *= 1.1;
    }
    // A patchwork smaller than the closest view would put the maximum below the minimum. Both then
    // become equal, and so do all the steps.
    if (!(hi >= lo) || !std::isfinite(hi)) hi = lo;
    if (!std::isfinite(lo)) return std::nullopt;

    out.orthographic_min = lo;
    out.orthographic_max = hi;
    // The steps grow by a constant factor, so each one changes the picture by the same proportion.
    const double m = std::pow(hi / lo, 1.0 / ORTHOGRAPHIC_ZOOM_STEP_COUNT);
    for (int i = 0; i < ZOOM_LEVEL_COUNT; ++i) out.steps[i] = lo * std::pow(m, i);
    // The ends are set exactly, since pow() may miss them by a rounding error.
    out.steps.front() = lo;
    out.steps.back() = hi;
    return out;
}

CameraMain::InterfaceScale CameraMain::calculate_interface_scale(eng::Vec2i screen_pixels, double dpi,
                                                                 bool large_text,
                                                                 double override_longest_edge_inches) {
    if (!(dpi > 0.0) || !std::isfinite(dpi)) dpi = DEFAULT_DPI;
    const double longest = std::max(std::max(screen_pixels.x, screen_pixels.y), 0) / dpi;
    InterfaceScale out;
    // Judged by the measured edge before any clamping, so neither large text nor the override
    // changes whether the screen counts as large.
    out.large_screen = longest > MAX_INCH;
    double inches = std::clamp(longest, MIN_INCH, MAX_INCH);
    // Capping the inches raises the factor, since fewer inches mean a larger interface. The
    // override comes after this and so replaces the effect of large text.
    if (large_text) inches = std::clamp(inches, MIN_INCH, TV_INCH);
    if (override_longest_edge_inches > 0.0)
        inches = std::clamp(override_longest_edge_inches, MIN_INCH, MAX_INCH);
    // Falls in a straight line: 2 at MIN_INCH, 1.5 at one and a half times that, and 1 at twice
    // that.
    out.base_content_scale_factor = 2.0 - (inches - MIN_INCH) / MIN_INCH;
    return out;
}

eng::DisplayScaling CameraMain::choose_content_scaling(eng::Vec2i window_pixels, eng::Vec2 design_viewport,
                                                       double base_factor, bool override_in_force) {
    const double wx = window_pixels.x, wy = window_pixels.y;
    const double wp = design_viewport.x, hp = design_viewport.y;
    // An override with a factor of 2 or more gets the fitted mode even in a window that is big
    // enough. At a factor of 2 that means a window at least as large as the design viewport.
    if (override_in_force && base_factor >= 2.0 && wx >= wp * 0.5 * base_factor &&
        wy >= hp * 0.5 * base_factor) {
        return {eng::ContentScaleMode::FITTED, 2.0f};
    }
    // With a design of 1000x1000 and a factor of 1.5 the window needs 750 each way. 1200x800 gets
    // a fixed 1.5; 1200x700 is too low and gets the fitted mode with 1.5 / 0.75 = 2, a quotient
    // that is 2 for any usable factor.
    const double s = 0.5 * base_factor;
    if (wx < wp * s || wy < hp * s)
        return {eng::ContentScaleMode::FITTED, static_cast<float>(base_factor / s)};
    return {eng::ContentScaleMode::FIXED, static_cast<float>(base_factor)};
}

double CameraMain::parse_longest_edge_inches(const std::optional<std::string>& value) {
    // 0 stands for no override, both here and for a refused value; callers test for a value above
    // 0.
    if (!value) return 0.0;
    double inches = 0.0;
    const char* first = value->data();
    const char* last = first + value->size();
    while (first != last && (*first == ' ' || *first == '+')) ++first;
    const auto [end, error] = std::from_chars(first, last, inches);
    // from_chars() takes neither leading blanks nor a plus sign, hence the skipping above. The
    // negated range test also refuses NaN, which it can parse.
    if (error != std::errc() || end == first || !(inches >= MIN_LEI && inches <= MAX_LEI)) {
        eng::logf("CameraMain: --lei '{}' is no number of inches from {} to {}; the screen's own size holds",
                  *value, MIN_LEI, MAX_LEI);
        return 0.0;
    }
    return inches;
}

// --- Life cycle ---------------------------------------------------------------------------------------

CameraMain::CameraMain() : eng::Camera2D("CameraMain") {
    const eng::ProjectSettings& settings = eng::ProjectSettings::current();
    project_viewport_width_ = settings.design_viewport_width;
    project_viewport_height_ = settings.design_viewport_height;
    // These sizes serve as divisors later, so an unusable project setting must not get through.
    if (project_viewport_width_ <= 0.0 || project_viewport_height_ <= 0.0) {
        eng::logf("CameraMain: design viewport {}x{} unusable; taking 1000x1000", project_viewport_width_,
                  project_viewport_height_);
        project_viewport_width_ = project_viewport_height_ = 1000.0;
    }
    // Provisional steps from 1 up to 4 at index ORTHOGRAPHIC_ZOOM_STEP_COUNT, used until real
    // limits can be calculated.
    for (int i = 0; i < ZOOM_LEVEL_COUNT; ++i) {
        limits_.steps[i] = 1.0 * std::pow(4.0, double(i) / ORTHOGRAPHIC_ZOOM_STEP_COUNT);
    }
    // Fingers past the usual count still fit without the table growing during a play.
    touches_.reserve(16);
    apply_zoom();
}

void CameraMain::_ready() {
    // Must be read before the first resolution pass below, which already uses it for the interface
    // scale.
    override_longest_edge_inches_ = parse_longest_edge_inches(eng::Os::user_arg_value("--lei"));
    touch_down_world_position_ = INVALID_TOUCH_DOWN;
    const eng::InputMap& input = eng::InputMap::global();
    // The largest of the four directions applies to the whole stick.
    left_stick_deadzone_ = std::max(
        {input.action_get_deadzone("left_joystick_left"), input.action_get_deadzone("left_joystick_right"),
         input.action_get_deadzone("left_joystick_up"), input.action_get_deadzone("left_joystick_down")});
    eng::InputMap::global().event_observed.connect(
        this, [this](const eng::InputEvent& e) { on_input_observed(e); });
    if (ResolutionMonitor* monitor = ResolutionMonitor::get()) {
        monitor->resolution_changed.connect(this, [this] { _on_resolution_changed(); });
    } else {
        eng::log("CameraMain: no ResolutionMonitor; the view will not follow changes of the window");
    }
    // Called once by hand, because the signal reports only later changes.
    _on_resolution_changed();
    configure_crosshair_next_frame();
}

eng::Task CameraMain::configure_crosshair_next_frame() {
    // The wait gives whoever builds the scene the rest of this frame to hand over the crosshairs
    // through the setters.
    co_await eng::next_frame();
    _configure_crosshair_for_platform();
}

void CameraMain::set_crosshair_simple(CrosshairSimple* crosshair) { crosshair_simple_ = crosshair; }

void CameraMain::set_crosshair_adaptive(CrosshairAdaptive* crosshair) { crosshair_adaptive_ = crosshair; }

Crosshair* CameraMain::current_crosshair() const { return current_crosshair_.get(); }

void CameraMain::_configure_crosshair_for_platform() {
    CrosshairSimple* simple = crosshair_simple_.get();
    CrosshairAdaptive* adaptive = crosshair_adaptive_.get();
    // With either crosshair absent none is chosen, and set_crosshair_shown() then has no effect.
    if (simple == nullptr || adaptive == nullptr) return;
    if (eng::Os::has_feature("mobile")) {
        adaptive->hide();
        current_crosshair_ = simple;
    } else {
        simple->hide();
        current_crosshair_ = adaptive;
    }
}

void CameraMain::set_crosshair_shown(bool shown) {
    if (Crosshair* crosshair = current_crosshair_.get()) crosshair->set_show_crosshair(shown);
}

// --- View model ---------------------------------------------------------------------------------------

eng::Vec2 CameraMain::visible_size() const {
    const eng::Display* display = eng::Display::current();
    // Without a display the size is zero, which the zoom limits and the resolution handler both
    // turn down.
    return display ? display->visible_size() : eng::Vec2(0.0f);
}

eng::Vec2 CameraMain::design_viewport() const {
    return {static_cast<float>(project_viewport_width_), static_cast<float>(project_viewport_height_)};
}

void CameraMain::apply_zoom() {
    // Has to run after any change to either operand, or the view keeps the old zoom.
    zoom_ = orthographic_scale_ / orthographic_size_;
    set_zoom(eng::Vec2(static_cast<float>(zoom_)));
}

void CameraMain::_set_orthographic_size(double in_orthographic_size) {
    // Keeps the divisor in apply_zoom() positive and finite; a refused value leaves the view as it
    // was.
    if (!(in_orthographic_size > 0.0) || !std::isfinite(in_orthographic_size)) {
        eng::logf("CameraMain: view size {} refused; it stays {}", in_orthographic_size, orthographic_size_);
        return;
    }
    orthographic_size_ = in_orthographic_size;
    apply_zoom();
}

std::array<double, CameraMain::ZOOM_LEVEL_COUNT> CameraMain::orthographic_zoom_steps_reverse() const {
    std::array<double, ZOOM_LEVEL_COUNT> out = limits_.steps;
    std::reverse(out.begin(), out.end());
    return out;
}

void CameraMain::set_patchwork_size(eng::Vec2 in_patchwork_size_in_pixels, double in_sprite_scale_factor) {
    patchwork_size_in_pixels_ = eng::Vec2i(static_cast<int>(std::trunc(in_patchwork_size_in_pixels.x)),
                                           static_cast<int>(std::trunc(in_patchwork_size_in_pixels.y)));
    // A bad factor is replaced rather than refused, so the new patchwork size still takes effect.
    if (!(in_sprite_scale_factor > 0.0) || !std::isfinite(in_sprite_scale_factor)) {
        eng::logf("CameraMain: SPRITE_SCALE_FACTOR {} refused; it must be above 0, so 1 is taken",
                  in_sprite_scale_factor);
        in_sprite_scale_factor = 1.0;
    }
    sprite_scale_factor_ = in_sprite_scale_factor;
    // The patchwork is centred on the world's origin: 1001x600 gives corners at (-500.5, -300) and
    // (500.5, 300). Halving after the conversion to floats keeps the half unit.
    patchwork_edge_clamp_br_ = eng::Vec2(patchwork_size_in_pixels_) * 0.5f;
    patchwork_edge_clamp_tl_ = -patchwork_edge_clamp_br_;
    // Comes last, as it reads the size and factor stored above. It changes the limits only, not
    // the current view size.
    _calculate_min_and_max_orthographic_size();
}

void CameraMain::_calculate_min_and_max_orthographic_size() {
    const eng::Vec2 visible = visible_size();
    if (auto limits = calculate_zoom_limits(visible, design_viewport(), patchwork_size_in_pixels_,
                                            sprite_scale_factor_)) {
        limits_ = *limits;
    } else {
        eng::logf("CameraMain: no zoom limits for a visible area of {}x{}; the last ones stay", visible.x,
                  visible.y);
    }
}

bool CameraMain::zoom_with_delta(double zoom_delta) {
    // A step is refused during a move, so quick input does not pile up.
    if (is_moving()) return false;
    const double c = orthographic_size_;
    std::optional<double> level;
    // A positive delta zooms in to the nearest smaller size, a negative one out to the nearest
    // larger. With steps 1, 2 and 4 and a size of 2, they lead to 1 and 4. The margin of 0.01
    // keeps the current step from being chosen again through rounding.
    if (zoom_delta > 0.0) {
        for (auto it = limits_.steps.rbegin(); it != limits_.steps.rend() && !level; ++it) {
            if (*it < c - 0.01) level = *it;
        }
    } else if (zoom_delta < 0.0) {
        for (auto it = limits_.steps.begin(); it != limits_.steps.end() && !level; ++it) {
            if (*it > c + 0.01) level = *it;
        }
    }
    // Already at the end of the range, or the delta was zero.
    if (!level) return false;
    start_move(*level, position(), STEP_ZOOM_SPEED, zoom_out_in_);
    return true;
}

eng::Vec2 CameraMain::screen_to_world(eng::Vec2 screen_pos) const {
    const eng::Vec2 c = visible_size() * 0.5f;
    // The middle of the visible area shows the camera's position. At a zoom of 0.5, a point 100
    // pixels right of the middle lies 200 world units right of the camera; world_to_screen() is
    // the inverse.
    return position() + (screen_pos - c) / static_cast<float>(zoom_);
}

eng::Vec2 CameraMain::world_to_screen(eng::Vec2 world_pos) const {
    const eng::Vec2 c = visible_size() * 0.5f;
    return c + (world_pos - position()) * static_cast<float>(zoom_);
}

void CameraMain::set_clear_color(const eng::Color& color_background) {
    // Remembered even when there is no window to apply it to.
    clear_color_ = color_background;
    const eng::Display* display = eng::Display::current();
    if (display != nullptr && display->window() != nullptr) {
        display->window()->renderer().set_clear_color(color_background);
    }
}

// --- Moves --------------------------------------------------------------------------------------------

void CameraMain::start_move(double size_to, eng::Vec2 scroll_to, double speed, bool out_in) {
    zoom_timer_ = 0.0;
    // Starts from the present size and position, so a move that replaces a running one continues
    // without a jump.
    zoom_from_ = orthographic_size_;
    zoom_to_ = size_to;
    scroll_from_ = position();
    scroll_to_ = scroll_to;
    zoom_speed_ = speed;
    zoom_out_in_ = out_in;
}

void CameraMain::_do_zoom(double seconds, bool out_in) {
    start_move(limits_.orthographic_max, eng::Vec2(0.0f), speed_of(seconds, "a zoom"), out_in);
}

void CameraMain::do_zoom_in(double seconds) { _do_zoom(seconds, false); }

void CameraMain::do_zoom_out(double seconds) { _do_zoom(seconds, false); }

void CameraMain::do_zoom_out_in(double seconds) { _do_zoom(seconds, true); }

void CameraMain::do_scroll(eng::Vec2 pos, double seconds) {
    // Keeps the present size as the target, so only the position changes.
    start_move(orthographic_size_, pos, speed_of(seconds, "a scroll"), false);
}

void CameraMain::zoom_title(double seconds) { zoom_title_speed(speed_of(seconds, "the zoom to the title")); }

void CameraMain::zoom_title_intro(double seconds) {
    // Set before the move starts, because start_move() takes the current size as its beginning.
    _set_orthographic_size(TITLE_INTRO_ORTHO);
    zoom_title(seconds);
}

void CameraMain::zoom_title_speed(double speed) {
    // Zero, a negative speed or NaN would never bring the timer to its end.
    if (!(speed > 0.0)) {
        eng::logf("CameraMain: the zoom to the title at a speed of {} ends at once", speed);
        speed = std::numeric_limits<double>::infinity();
    }
    start_move(TITLE_ORTHO, eng::Vec2(0.0f), speed, false);
}

void CameraMain::animate_move(double delta) {
    if (!is_moving()) return;
    // Handled apart, since an infinite speed times a delta of 0 is NaN, which would never count as
    // ended.
    if (std::isinf(zoom_speed_)) {
        zoom_timer_ = 1.0;
    } else {
        zoom_timer_ += delta * zoom_speed_;
    }
    const bool ended = zoom_timer_ >= 1.0;
    if (ended) {
        zoom_timer_ = 1.0;
        zoom_speed_ = 1.0;
        zoom_out_in_ = false;
        // The targets are set directly, so no rounding from the easing remains and a later
        // comparison with the limits holds.
        _set_orthographic_size(zoom_to_);
        set_position(scroll_to_);
        return;
    }
    const double e = StaticScripts::ease_in_out(zoom_timer_);
    double size = zoom_from_ + (zoom_to_ - zoom_from_) * e;
    // Adds a swell on top of the eased size: 0 at the start, 20 halfway and back to 0 at the end,
    // so the view draws back and returns within one move.
    if (zoom_out_in_) size += 10.0 - 10.0 * std::cos(eng::TAU * zoom_timer_);
    _set_orthographic_size(size);
    set_position(scroll_from_ + (scroll_to_ - scroll_from_) * static_cast<float>(e));
}

// --- Resolution and interface scale -------------------------------------------------------------------

void CameraMain::_calculate_dpi() {
    const eng::Display* display = eng::Display::current();
    if (display == nullptr) {
        eng::log("CameraMain: no display service; the interface scale stays as it is");
        return;
    }
    double dpi = display->screen_dpi();
    if (!(dpi > 0.0) || !std::isfinite(dpi)) {
        eng::logf("CameraMain: screen DPI {} unusable; taking {}", dpi, DEFAULT_DPI);
        dpi = DEFAULT_DPI;
    }
    const InterfaceScale scale =
        calculate_interface_scale(display->screen_size(), dpi, large_text(), override_longest_edge_inches_);
    large_screen_ = scale.large_screen;
    base_content_scale_factor_ = scale.base_content_scale_factor;
}

bool CameraMain::large_text() const {
    // A hook, when set, takes the place of the saved setting.
    if (hooks_.large_text) return hooks_.large_text();
    const SaveData* save = SaveData::get();
    return save != nullptr && save->data != nullptr && save->data->large_text();
}

void CameraMain::_adjust_ui_scale() {
    const eng::Display* display = eng::Display::current();
    if (display == nullptr) return;
    // Chosen now from the current window; only applying it is put off, and the lambda keeps its
    // own copy of the result.
    const eng::DisplayScaling scaling =
        choose_content_scaling(display->window_size(), design_viewport(), base_content_scale_factor_,
                               override_longest_edge_inches_ > 0.0);
    auto apply = [scaling] {
        if (eng::Display* d = eng::Display::current()) d->set_content_scale(scaling.mode, scaling.factor);
    };
    eng::SceneTree* scene_tree = tree();
    if (scene_tree == nullptr) {
        apply();
        return;
    }
    // A timer fires at the start of the next frame, also while paused; several notices apply in order.
    scene_tree->add_timer(0.0, [alive = lifetime_token(), apply] {
        // The token expires with the camera, so a camera removed before the timer fires leaves the
        // scale alone. The display is looked up again at that moment as well.
        if (!alive.expired()) apply();
    });
}

void CameraMain::_on_resolution_changed() {
    const eng::Vec2 visible = visible_size();
    if (!(visible.x > 0.0f && visible.y > 0.0f)) {
        // A minimised window: nothing sensible to fit the view to until it comes back.
        eng::logf("CameraMain: resolution notice with a visible area of {}x{} ignored", visible.x, visible.y);
        return;
    }
    _calculate_dpi();
    if (game_active_) {
        // Compared with the old limits, before they are recalculated. A view resting at either end
        // then moves to the new end, while a size in between is kept. The maximum wins when both
        // limits are equal.
        const bool at_max = approx_equal(orthographic_size_, limits_.orthographic_max);
        const bool at_min = !at_max && approx_equal(orthographic_size_, limits_.orthographic_min);
        _calculate_min_and_max_orthographic_size();
        if (at_max) {
            orthographic_size_ = limits_.orthographic_max;
        } else if (at_min) {
            orthographic_size_ = limits_.orthographic_min;
        }
    }
    // The shorter visible edge against the design width: 1920x1080 with a width of 1000 gives
    // 1.08, and a view size of 2 then gives a zoom of 0.54.
    orthographic_scale_ = std::min(visible.x, visible.y) / project_viewport_width_;
    apply_zoom();
    // Relies on the factor that _calculate_dpi() updated above.
    _adjust_ui_scale();
}

}  // namespace game
