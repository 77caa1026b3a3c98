// The turning title collage of an expansion: its picture, the title objects laid on it, the cover that fades
// over it, and the slides that bring one patchwork's title object upright to the middle of the screen.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/render/atlas_builder.h"
#include "engine/render/sprite.h"

namespace eng {
class ColorRect;
}

namespace game {

class TitleBackground : public eng::Sprite {
  public:
    // Degrees per second.
    static constexpr double ROTATE_SPEED_MAX = 1.25;
    // The cover's alpha while a puzzle is shown over the collage.
    static constexpr float PUZZLE_GAME_BACKGROUND_DIM = 0.75f;
    // A title object ends a slide at this many times its image's size.
    static constexpr float SLIDE_OBJECT_SCALE = 4.0f;
    static constexpr const char* COVER_PATH = "HideBackgroundControl/HideBackgroundRect";

    using Sprite::Sprite;

    // --- Scene settings ------------------------------------------------------------------------
    std::string patchwork_expansion = "bormish";
    double title_scale = 22.0;
    void set_patchwork_expansion(std::string id) { patchwork_expansion = std::move(id); }
    void set_title_scale(double scale) { title_scale = scale; }

    // --- State ---------------------------------------------------------------------------------
    bool rotate_enabled = true;
    double rotate_speed_max = ROTATE_SPEED_MAX;
    double rotate_speed = ROTATE_SPEED_MAX;
    // The title object the last slide brought to the middle; null when none.
    eng::Sprite* current_title_object() const { return current_title_object_.get(); }
    eng::ColorRect* cover() const;
    float cover_alpha() const;

    // --- Turning -------------------------------------------------------------------------------
    void rotate_start();
    // Turning off, and back to upright by the shorter way over `seconds`.
    eng::Task rotate_stop(double seconds);
    // Stops turning while reduced motion is on.
    void apply_reduced_motion(bool reduced_motion);

    // --- Cover ---------------------------------------------------------------------------------
    // The cover's colour; its alpha stays.
    void set_title_background_color(const eng::Color& color);
    eng::Task show_title_background(double seconds);
    eng::Task hide_title_background(double seconds);
    eng::Task dim_title_background(double seconds);
    eng::Task dim_title_background_from_clear(double seconds);
    eng::Task undim_title_background(double seconds);
    // Clear in the first quarter, held clear for half, covered again in the last quarter.
    eng::Task show_then_hide_title_background(double seconds);

    // --- Title objects -------------------------------------------------------------------------
    eng::Task show_title_object(double seconds);
    eng::Task hide_title_object(double seconds);
    // Slides, turns and scales the collage so the named patchwork's title object stands upright in the
    // middle at four times its image's size.
    eng::Task slide_to(std::string object_name, double seconds);
    // Back to the pose at rest; the title object fades out on the way.
    eng::Task slide_back(double seconds);

    void _ready() override;
    void _process(double delta) override;

  private:
    struct Pose {
        eng::Vec2 position{0.0f};
        float rotation = 0.0f;
        eng::Vec2 scale{1.0f};
    };
    // A pose move driven frame by frame, so that its values land after the turn's in every frame.
    struct PoseMove {
        Pose from, to;
        double seconds = 0, elapsed = 0;
        bool fade_object = false;  // slide_back fades the current title object with the pose
        eng::Signal<> done;
    };
    struct TurnBack {
        float from = 0, to = 0;
        double seconds = 0, elapsed = 0;
        eng::Signal<> done;
    };

    // In radians: the turn that moves the window's pixel farthest from the collage's middle by one pixel;
    // 0 without a window.
    float smallest_visible_turn() const;
    // A title object's image on its way from the file.
    struct TitleImage {
        eng::Ref<eng::Sprite> object;
        std::string path;
        std::unique_ptr<eng::AtlasBuilder> builder;
    };
    // Replaces any image still on its way; the object gets it once decoded and sent.
    void load_title_image(eng::Sprite& object, std::string content_path);
    void step_title_image();

    Pose global_pose() const;
    void set_global_pose(const Pose& pose);
    void step_pose_move(double delta);
    void step_turn_back(double delta);
    // One linear run of the cover's alpha; a newer fade of the cover takes over and this one stops applying.
    eng::Task cover_tween(float from, float to, double seconds, unsigned generation);
    eng::Task cover_fade(float from, float to, double seconds, bool hide_at_end);
    void set_cover_alpha(float alpha);
    void show_cover(bool shown);

    eng::Ref<eng::Sprite> current_title_object_;
    std::unique_ptr<TitleImage> title_image_;
    std::shared_ptr<TurnBack> turn_back_;
    std::shared_ptr<PoseMove> pose_move_;
    // The idle turn as it runs, and as last shown.
    float turn_ = 0.0f;
    float shown_turn_ = 0.0f;
    unsigned cover_generation_ = 0;
    unsigned object_generation_ = 0;
};

}  // namespace game
