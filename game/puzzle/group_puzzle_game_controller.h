// The puzzle screen group "GroupPuzzleGame": it cuts a square picture into a grid of pieces, shuffles and
// turns them, flies them out of the piece counter, takes the player's swaps and turns, and on the solve runs
// the finale that unlocks the next patchwork.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"
#include "engine/input/controller_icons.h"
#include "engine/render/texture.h"
#include "game/flow/puzzle_flow_group.h"
#include "game/puzzle/pos_rot.h"
#include "game/puzzle/puzzle_sounds.h"

namespace eng {
class BaseButton;
class CanvasItem;
class CanvasLayer;
class Label;
class OffscreenView;
class RandomSource;
class Sprite;
class Tween;
struct InputEvent;
}  // namespace eng

namespace game {

class PlayCamera;
class PuzzleGamePiece;
class RotatePuzzleCamera;
class TimerLabel;
class TitleSpriteObject;

class GroupPuzzleGameController : public eng::Node2D, public PuzzleFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupPuzzleGame";
    static constexpr int PUZZLE_TEXTURE_SIZE = 1024;
    static constexpr float SCREEN_SIZE = 512.0f;
    static constexpr double INTRO_SECONDS = 2.5;
    static constexpr double SOLVED_TIME_SECONDS = 3.7;
    // A shuffle that still leaves the picture whole after this many passes gives up (it cannot happen with
    // four or more pieces, short of a broken random source).
    static constexpr int MAX_SHUFFLE_PASSES = 64;
    // Wider than this (width over height) puts the rotate buttons along the bottom.
    static constexpr float WIDE_ASPECT = 0.9f;

    GroupPuzzleGameController();
    ~GroupPuzzleGameController() override;

    // --- Scene settings ------------------------------------------------------------------------
    eng::CanvasLayer* ui = nullptr;
    eng::Node2D* group_puzzle_pieces = nullptr;
    eng::OffscreenView* sub_viewport = nullptr;
    RotatePuzzleCamera* sub_viewport_camera = nullptr;
    eng::Sprite* final_rotating_background = nullptr;
    TitleSpriteObject* puzzle_final_object = nullptr;
    std::function<std::unique_ptr<PuzzleGamePiece>()> puzzle_game_piece_scene;
    eng::BaseButton* button_back = nullptr;
    eng::CanvasItem* button_rotate_bottom = nullptr;
    eng::CanvasItem* button_rotate_puzzle = nullptr;
    eng::BaseButton* button_ok = nullptr;
    std::vector<eng::CanvasItem*> controller_help;
    eng::Label* text_congratulations_1 = nullptr;
    eng::Label* text_congratulations_2 = nullptr;
    TimerLabel* timer_label = nullptr;
    // Shown only in debug builds.
    eng::BaseButton* button_skip_puzzle = nullptr;

    // Null takes the play camera, the shared random source and the game's sounds.
    void set_camera(PlayCamera* camera) { camera_main = camera; }
    void set_random(eng::RandomSource* random) { random_ = random; }
    void set_sounds(PuzzleSounds* sounds) { sounds_ = sounds; }
    PuzzleSounds& sounds() const { return sounds_ ? *sounds_ : own_sounds_; }

    // --- State ---------------------------------------------------------------------------------
    PlayCamera* camera_main = nullptr;
    std::shared_ptr<eng::Texture> puzzle_texture;
    std::vector<PuzzleGamePiece*> puzzle_game_pieces;
    PuzzleGamePiece* current_puzzle_piece = nullptr;
    std::string puzzle_patchwork_name;
    int puzzle_pieces = 0;
    bool replay = false;
    int dim = 0;
    eng::Vec2 drag_origin{0.0f};
    int in_solved_state = -1;
    bool puzzle_solved = false;
    bool moved_any_pieces = false;
    bool playing = false;
    bool game_active() const { return playing && !puzzle_solved; }
    PosRotRef pos_rot_home = std::make_shared<PosRot>(0, 0, 0);
    double puzzle_timer = 0.0;
    int puzzle_timer_int = 0;
    // True when the last opening could not show a picture and went back to the title.
    bool open_failed() const override { return open_failed_; }

    // --- The flow controller's operations --------------------------------------------------------
    // Completes when the intro is over and play has begun.
    eng::Task show_group(std::string patchwork_name, int piece_count, bool in_replay) override;
    eng::Task hide_group() override;
    eng::Task hide_group_solved() override;
    // Poses a piece as lifted and dragged, for capture runs.
    void screenshot_show_piece_grabbed(int piece_index, eng::Vec2 drag_offset, bool rotate);

    // --- Solve and finale ----------------------------------------------------------------------
    int is_solved_check() const;
    void _on_puzzle_piece_animation_completed();
    // The finale; runs once per opening.
    eng::Task solved();

    // --- Input ---------------------------------------------------------------------------------
    void _on_pressed_rotate_clockwise();
    void _on_pressed_rotate_anticlockwise();
    void _directional_select(eng::Vec2i step);
    void _pickup_or_drop_piece();
    // The board point under a screen point.
    eng::Vec2 board_point(eng::Vec2 screen_point) const;

    // --- Buttons and notices -------------------------------------------------------------------
    void _on_pressed_back();
    void _on_pressed_ok();
    void _on_pressed_skip_puzzle();
    void _on_resolution_changed();
    void _show_hide_controller_helpers();

    void _ready() override;
    void _process(double delta) override;
    void _unhandled_input(eng::InputEvent& event) override;

  private:
    bool load_picture();
    void create_pieces();
    void shuffle();
    eng::Task intro();
    // The exchange of a dropped piece; false when it kept its cell.
    bool exchange();
    void hide_play_controls();
    void _free_puzzle_jigsaw_resources();
    // Board units of the point on screen under the piece counter's centre.
    eng::Vec2 counter_board_point() const;
    PuzzleGamePiece* piece_on(eng::Vec2i cell) const;
    std::string congratulations_line_2() const;
    void count_progress();
    bool handle_touch(eng::InputEvent& event);
    void kill_board_turn();
    eng::RandomSource& random() const;
    bool same_opening(unsigned serial) const { return serial == opening_serial_; }

    eng::RandomSource* random_ = nullptr;
    PuzzleSounds* sounds_ = nullptr;
    mutable PuzzleSounds own_sounds_;
    std::unique_ptr<PlayCamera> own_camera_;
    std::shared_ptr<eng::Tween> board_turn_;
    std::shared_ptr<eng::Tween> final_object_fade_;
    // Each opening has its own serial, so a finale or a late solve of a puzzle that was left stops.
    unsigned opening_serial_ = 0;
    bool open_failed_ = false;
};

}  // namespace game
