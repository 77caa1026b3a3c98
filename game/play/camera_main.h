// The play camera: the view over the patchwork and the title collage, its zoom limits and levels, the
// interface scale, touch, stick and key control with its springs and taps, and the scripted moves between
// plays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/platform/display_scaling.h"
#include "engine/render/camera_2d.h"
#include "game/flow/game_active_listener.h"
#include "game/play/camera_main_hooks.h"

namespace game {

class Crosshair;
class CrosshairAdaptive;
class CrosshairSimple;

class CameraMain : public eng::Camera2D, public GameActiveListener {
  public:
    // --- View model -------------------------------------------------------------------------------
    static constexpr int ORTHOGRAPHIC_ZOOM_STEP_COUNT = 5;
    static constexpr int ZOOM_LEVEL_COUNT = ORTHOGRAPHIC_ZOOM_STEP_COUNT + 1;
    static constexpr double START_ORTHOGRAPHIC_SIZE = 400.0;
    static constexpr double TITLE_ORTHO = 22.0;
    static constexpr double TITLE_INTRO_ORTHO = 500.0;
    static constexpr double STEP_ZOOM_SPEED = 16.0;
    static constexpr double MIN_INCH = 6.0;
    static constexpr double MAX_INCH = 12.0;
    static constexpr double TV_INCH = 7.0;
    // What "--lei" may give: any screen from a watch's to a wall's.
    static constexpr double MIN_LEI = 1.0;
    static constexpr double MAX_LEI = 1000.0;
    // Taken when the system reports no usable DPI.
    static constexpr double DEFAULT_DPI = 96.0;

    // --- Control ----------------------------------------------------------------------------------
    static constexpr double BASE_DRAG_THRESHOLD = 20.0;          // visible-area units
    static constexpr std::int64_t TOUCH_HOLD_IGNORE_TIME = 400;  // ms
    static constexpr double INERTIA_IGNORE_THRESHOLD = 250.0;    // patchwork units per second
    static constexpr std::int64_t DRAG_TIME_MAX = 100;           // ms
    static constexpr double LEFT_STICK_SPEED = 800.0;
    static constexpr double RIGHT_STICK_ZOOM_SPEED = 1.5;
    static constexpr double FADE_CROSSHAIR_TIME = 6.0;
    // Springs close the fraction frame time / SPRING_TIME of their gap each frame.
    static constexpr double SPRING_TIME = 0.08;
    static constexpr float INVALID_COORDINATE = std::numeric_limits<float>::infinity();
    static constexpr eng::Vec2 INVALID_TOUCH_DOWN{INVALID_COORDINATE, INVALID_COORDINATE};

    // One finger from its press to its release or cancel.
    class TouchInfo {
      public:
        TouchInfo(eng::Vec2 position, double drag_threshold, std::int64_t start_time);
        // Becomes dragging, for good, once it lies farther than the threshold from the press point.
        void update_position(eng::Vec2 position);
        // Not dragging and held for less than TOUCH_HOLD_IGNORE_TIME at `time`.
        bool is_a_tap(std::int64_t time) const;
        void mark_dragging() { is_dragging_ = true; }

        eng::Vec2 initial_position() const { return initial_position_; }
        eng::Vec2 current_position() const { return current_position_; }
        std::int64_t start_time() const { return start_time_; }
        bool is_dragging() const { return is_dragging_; }

      private:
        eng::Vec2 initial_position_;
        eng::Vec2 current_position_;
        std::int64_t start_time_;
        bool is_dragging_ = false;
        double drag_threshold_;
    };

    // A camera position of the drag track.
    struct TrackInfo {
        eng::Vec2 pos{0.0f};
        std::int64_t time = 0;
    };

    struct ZoomLimits {
        double orthographic_min = 1.0;
        double orthographic_max = 4.0;
        // Ascending; the first is the minimum, the last the maximum.
        std::array<double, ZOOM_LEVEL_COUNT> steps{};
    };

    struct InterfaceScale {
        double base_content_scale_factor = 1.0;
        bool large_screen = false;
    };

    // The limits and levels for a visible area, the design viewport, a picture and its sprite scale
    // factor; nothing when the visible area, the viewport or the factor has no positive size.
    static std::optional<ZoomLimits> calculate_zoom_limits(eng::Vec2 visible_size, eng::Vec2 design_viewport,
                                                           eng::Vec2i patchwork_size,
                                                           double sprite_scale_factor);
    // The interface scale for the screen's physical size; a DPI that is not positive counts as DEFAULT_DPI,
    // and an override of 0 or less is none.
    static InterfaceScale calculate_interface_scale(eng::Vec2i screen_pixels, double dpi, bool large_text,
                                                    double override_longest_edge_inches);
    // The content scaling that shows the interface at `base_factor` in a window of `window_pixels`.
    static eng::DisplayScaling choose_content_scaling(eng::Vec2i window_pixels, eng::Vec2 design_viewport,
                                                      double base_factor, bool override_in_force);
    // The value given after "--lei": 0 (no override) when there is none or it reads as no positive number.
    static double parse_longest_edge_inches(const std::optional<std::string>& value);

    CameraMain();

    void set_hooks(CameraMainHooks hooks) { hooks_ = std::move(hooks); }
    // The two crosshairs of the scene; the camera picks one a frame after it starts.
    void set_crosshair_simple(CrosshairSimple* crosshair);
    void set_crosshair_adaptive(CrosshairAdaptive* crosshair);
    // The crosshair in use, or null.
    Crosshair* current_crosshair() const;

    // --- View model -------------------------------------------------------------------------------
    // A new picture: its extent (fractions dropped) and sprite scale factor. Recomputes the limits and
    // levels; neither moves the camera nor changes the view size.
    void set_patchwork_size(eng::Vec2 in_patchwork_size_in_pixels, double in_sprite_scale_factor);
    // One zoom level in (positive) or out (negative) as a 1/16 s move; false when none was started.
    bool zoom_with_delta(double zoom_delta);
    eng::Vec2 screen_to_world(eng::Vec2 screen_pos) const;
    eng::Vec2 world_to_screen(eng::Vec2 world_pos) const;
    // The colour the renderer clears to, seen wherever no picture piece is drawn.
    void set_clear_color(const eng::Color& color_background);
    const eng::Color& clear_color() const { return clear_color_; }
    bool large_screen() const { return large_screen_; }

    double _get_orthographic_size() const { return orthographic_size_; }
    // Writes the view size and the zoom; a size that is not a positive finite number is refused.
    void _set_orthographic_size(double in_orthographic_size);
    double orthographic_scale() const { return orthographic_scale_; }
    // Visible-area units per patchwork unit.
    double zoom_value() const { return zoom_; }
    double orthographic_min() const { return limits_.orthographic_min; }
    double orthographic_max() const { return limits_.orthographic_max; }
    const std::array<double, ZOOM_LEVEL_COUNT>& orthographic_zoom_steps() const { return limits_.steps; }
    std::array<double, ZOOM_LEVEL_COUNT> orthographic_zoom_steps_reverse() const;
    eng::Vec2i patchwork_size_in_pixels() const { return patchwork_size_in_pixels_; }
    eng::Vec2 patchwork_edge_clamp_tl() const { return patchwork_edge_clamp_tl_; }
    eng::Vec2 patchwork_edge_clamp_br() const { return patchwork_edge_clamp_br_; }
    double sprite_scale_factor() const { return sprite_scale_factor_; }
    double base_content_scale_factor() const { return base_content_scale_factor_; }
    double override_longest_edge_inches() const { return override_longest_edge_inches_; }

    // --- The running move -------------------------------------------------------------------------
    // Exactly 1 while no move runs.
    double zoom_timer() const { return zoom_timer_; }
    double zoom_speed() const { return zoom_speed_; }
    bool zoom_out_in() const { return zoom_out_in_; }
    bool is_moving() const { return zoom_timer_ != 1.0; }

    // --- Scripted moves (each replaces a running move and returns at once) -------------------------
    void do_zoom_in(double seconds);
    void do_zoom_out(double seconds);
    // The zoom out and in again between two plays: 20 more view size half-way.
    void do_zoom_out_in(double seconds);
    void do_scroll(eng::Vec2 pos, double seconds);
    void zoom_title(double seconds);
    // Starts from view size 500, whatever the view was.
    void zoom_title_intro(double seconds);
    void zoom_title_speed(double speed);

    // --- Control ----------------------------------------------------------------------------------
    // The flow controller's game_active: control works only during a play.
    void _on_game_active(bool active) override;
    bool game_active() const { return game_active_; }
    // A tap at a point of the visible area (or ui_accept at its centre).
    eng::Signal<eng::Vec2> single_tap_event;
    eng::Signal<> hint_event;

    // The fling velocity of the drag track, patchwork units per second.
    eng::Vec2 get_inertia_from_drag_track() const;
    eng::Vec2 inertia() const { return inertia_; }
    double drag_threshold() const { return drag_threshold_; }
    double left_stick_curve_exponent() const { return left_stick_curve_exponent_; }
    // Response curve of the scroll axis, 1 to 4.
    void set_left_stick_curve_exponent(double exponent);
    double left_stick_deadzone() const { return left_stick_deadzone_; }
    void set_left_stick_deadzone(double deadzone) { left_stick_deadzone_ = deadzone; }
    double fade_crosshair_timer() const { return fade_crosshair_timer_; }
    // The touch of a finger index, or null.
    const TouchInfo* touch(int index) const;
    int touch_count() const { return static_cast<int>(touches_.size()); }
    eng::Vec2 touch_down_world_position() const { return touch_down_world_position_; }
    double touch_down_size() const { return touch_down_size_; }
    int drag_track_size() const { return track_count_; }

    // --- Internal steps, public for the scene and tests --------------------------------------------
    void _calculate_min_and_max_orthographic_size();
    void _calculate_dpi();
    void _adjust_ui_scale();
    void _on_resolution_changed();
    void _configure_crosshair_for_platform();
    void _clamp_camera_position(int finger_count, double delta);

    void _ready() override;
    void _process(double delta) override;
    void _unhandled_input(eng::InputEvent& event) override;

  private:
    struct TouchEntry {
        int index;
        TouchInfo info;
        // Its release went by without reaching the camera (a control took it, or the game was paused).
        bool release_pending = false;
    };
    // The last DRAG_TIME_MAX ms of camera positions, one per frame, in a ring that never allocates.
    static constexpr int TRACK_CAPACITY = 128;

    eng::Vec2 visible_size() const;
    eng::Vec2 design_viewport() const;
    std::int64_t now_msec() const;
    TouchEntry* find_touch(int index);
    void erase_touch(int index);
    void reset_touch_state();
    void on_input_observed(const eng::InputEvent& event);
    void drop_undelivered_releases();

    void play_control(double delta);
    bool scroll_step(double delta);
    bool analogue_zoom_step(double delta);
    void zoom_springs(int finger_count, double delta);
    void animate_move(double delta);
    void start_move(double size_to, eng::Vec2 scroll_to, double speed, bool out_in);
    void _do_zoom(double seconds, bool out_in);
    void apply_zoom();
    void play_sound(std::string_view key, float pitch) const;
    bool large_text() const;
    void set_crosshair_shown(bool shown);
    eng::Task configure_crosshair_next_frame();

    void track_clear() { track_start_ = track_count_ = 0; }
    void track_push(eng::Vec2 pos, std::int64_t time);
    void track_drop_until(std::int64_t time);
    const TrackInfo& track_at(int i) const { return track_[(track_start_ + i) % TRACK_CAPACITY]; }

    CameraMainHooks hooks_;
    eng::Ref<CrosshairSimple> crosshair_simple_;
    eng::Ref<CrosshairAdaptive> crosshair_adaptive_;
    eng::Ref<Crosshair> current_crosshair_;

    // View model
    double project_viewport_width_ = 1000.0;
    double project_viewport_height_ = 1000.0;
    double orthographic_size_ = START_ORTHOGRAPHIC_SIZE;
    double orthographic_scale_ = 1.0;
    double zoom_ = 1.0 / START_ORTHOGRAPHIC_SIZE;
    eng::Vec2i patchwork_size_in_pixels_{0, 0};
    eng::Vec2 patchwork_edge_clamp_tl_{0.0f};
    eng::Vec2 patchwork_edge_clamp_br_{0.0f};
    double sprite_scale_factor_ = 1.0;
    ZoomLimits limits_;
    eng::Color clear_color_{0.0f, 0.0f, 0.0f, 1.0f};
    bool large_screen_ = false;
    double base_content_scale_factor_ = 1.0;
    double override_longest_edge_inches_ = 0.0;

    // The running move
    double zoom_timer_ = 1.0;
    double zoom_from_ = 0.0;
    double zoom_to_ = 0.0;
    eng::Vec2 scroll_from_{0.0f};
    eng::Vec2 scroll_to_{0.0f};
    double zoom_speed_ = 1.0;
    bool zoom_out_in_ = false;

    // Control
    bool game_active_ = false;
    std::vector<TouchEntry> touches_;
    bool touch_state_changed_ = false;
    // A finger change that came during a move, taken up once the move has ended.
    bool finger_change_during_move_ = false;
    int last_finger_count_ = 0;
    eng::Vec2 touch_down_world_position_ = INVALID_TOUCH_DOWN;
    double touch_down_size_ = 0.0;
    std::array<TrackInfo, TRACK_CAPACITY> track_{};
    int track_start_ = 0;
    int track_count_ = 0;
    eng::Vec2 inertia_{0.0f};
    double drag_threshold_ = BASE_DRAG_THRESHOLD;
    double left_stick_curve_exponent_ = 2.0;
    double left_stick_deadzone_ = 0.0;
    double fade_crosshair_timer_ = 0.0;
};

}  // namespace game
