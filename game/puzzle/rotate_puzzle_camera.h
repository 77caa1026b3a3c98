// The final puzzle's render-target camera: it turns slowly over the title collage's picture, and at the solve
// turns and zooms until its view follows the live collage's turn and scale.
#pragma once

#include <functional>

#include "engine/core/task.h"
#include "engine/render/camera_2d.h"

namespace game {

class RotatePuzzleCamera : public eng::Camera2D {
  public:
    // Radians per second of the free turn.
    static constexpr double TURN_SPEED = 0.05;
    static constexpr double MATCH_SECONDS = 3.7;
    static constexpr float RESET_ZOOM = 0.8f;
    // The title view's size: a collage at this title_scale is matched at zoom 1.
    static constexpr double TITLE_VIEW_SIZE = 22.0;

    // What the camera follows of the live collage.
    struct Collage {
        double turn = 0.0;
        double title_scale = TITLE_VIEW_SIZE;
    };

    explicit RotatePuzzleCamera(std::string name = "RotatePuzzleCamera");

    double initial_match = 0.0;
    double match_background = 0.0;
    double match_background_solved_rotation = 0.0;
    eng::Vec2 initial_zoom{RESET_ZOOM, RESET_ZOOM};

    // The collage to follow and the reduced-motion setting; by default the title group's collage and the
    // save's setting.
    std::function<Collage()> read_collage;
    std::function<bool()> read_reduced_motion;

    // Free turning again at zoom 0.8; the turn carries on from where it is.
    void reset();
    // Completes when the match has run its 3.7 s; the camera then keeps following the collage.
    eng::Task match_background_rotation(double solved_rotation);

    void _process(double delta) override;

  private:
    Collage collage() const;
    bool reduced_motion() const;
    void follow(double delta);

    // The wrapped difference at the match's start, and how far the collage has turned since, unwrapped.
    double start_difference_ = 0.0;
    double followed_turn_ = 0.0;
    double last_collage_turn_ = 0.0;
    unsigned match_serial_ = 0;
};

}  // namespace game
