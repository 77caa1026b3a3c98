// One square piece of the puzzle: the region of the picture it shows, its current cell and turn, its four
// correct placements, and its own lifting, dragging, gliding, springing back, turning and shrinking.
#pragma once

#include <array>
#include <memory>

#include "engine/core/node_2d.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "game/puzzle/pos_rot.h"

namespace eng {
class Sprite;
class Tween;
}  // namespace eng

namespace game {

class PuzzleSounds;

class PuzzleGamePiece : public eng::Node2D {
  public:
    static constexpr int Z_REST = 0;
    static constexpr int Z_SPRINGING = 2;
    static constexpr int Z_TOP = 3;
    static constexpr double LIFT_SECONDS = 0.08;
    static constexpr double TURN_SECONDS = 0.25;
    static constexpr double HIDE_SECONDS = 0.5;
    // Progress per second of a glide (0.25 s) and of a spring-back (0.5 s).
    static constexpr double GLIDE_RATE = 4.0;
    static constexpr double SPRING_RATE = 2.0;

    explicit PuzzleGamePiece(std::string name = "PuzzleGamePiece");
    ~PuzzleGamePiece() override;

    // --- Scene settings ------------------------------------------------------------------------
    eng::Sprite* sprite = nullptr;
    eng::Sprite* highlight_sprite = nullptr;
    // Null plays nothing.
    PuzzleSounds* sounds = nullptr;

    // --- State ---------------------------------------------------------------------------------
    float size = 0.0f;
    int dim = 0;
    PosRotRef current_pos_rot;
    std::array<PosRotRef, 4> correct_pos_rot;
    int is_in_correct_position = -1;
    eng::Vec2i dragged_pos{0, 0};
    eng::Vec2 drag_origin{0.0f};
    eng::Vec2 drag_scale{1.10f, 1.10f};
    bool dragging = false;
    bool highlighted = false;
    bool rotating = false;

    // At the end of every spring-back, and of every turn that ends while the piece is not lifted.
    eng::Signal<> animation_completed;

    // Sets the piece up for region (x, y) of `picture`, upright on its correct cell.
    void init(int in_dim, float half_board_side, int x, int y, std::shared_ptr<eng::Texture> picture);
    // The cutting step of init.
    void create_piece(int in_dim, float half_board_side, int x, int y, std::shared_ptr<eng::Texture> picture);
    void set_highlight(bool on);
    // Lifts the piece if it lies on `cell`.
    bool start_drag(eng::Vec2i cell);
    // Closes half the gap to the lift point plus `offset`, once per call.
    void drag(eng::Vec2 offset);
    // Glides a lifted piece to the centre of `cell` in 0.25 s; putting it down ends the glide where it is.
    eng::Task drag_to_pos(eng::Vec2i cell);
    // Puts the piece down and names the placement it snaps to: a copy of its own with the nearest cell, when
    // that lies within about half a cell's side, else unchanged. Not lifted: its own placement object.
    PosRotRef drag_end();
    // To the centre of the current cell at full size in 0.5 s; a new lift stops it where it is.
    eng::Task spring_back();
    // A quarter turn; a request while one runs is dropped.
    eng::Task rotate_piece(bool clockwise);
    // Takes the turn of the current placement at once.
    void update_initial_rotation();
    int is_in_correct_position_check() const;
    // Shrinks away from full size in 0.5 s, then hides.
    eng::Task hide_piece();

  private:
    double frame_time() const;
    void kill_lift();

    std::shared_ptr<eng::Tween> lift_tween_;
    // A newer glide or spring-back takes over the position; the older one stops stepping.
    unsigned motion_serial_ = 0;
};

}  // namespace game
