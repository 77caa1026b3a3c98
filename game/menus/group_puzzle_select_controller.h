// The replay size select "GroupPuzzleSelect": a button per puzzle size, the larger ones opening as replays
// of the largest open size are solved; a press replays a patchwork that a puzzle unlocked, drawn at random.
#pragma once

#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"
#include "game/flow/menu_flow_group.h"

namespace eng {
class BaseButton;
class Button;
class CanvasLayer;
class Label;
class RandomSource;
}  // namespace eng

namespace game {

class GroupPuzzleSelectController : public eng::Node2D, public MenuFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupPuzzleSelect";

    GroupPuzzleSelectController();
    ~GroupPuzzleSelectController() override;

    // --- Scene settings ------------------------------------------------------------------------
    eng::CanvasLayer* ui = nullptr;
    eng::BaseButton* button_ok = nullptr;
    eng::Label* text_puzzle_size = nullptr;
    // The size buttons in order, and the piece count each press passes on.
    std::vector<eng::Button*> button_puzzle;
    std::vector<int> button_puzzle_pieces;

    // How many size buttons show for a stored hardest grid side: at least one, at most all of them.
    static int sizes_open(int hardest_puzzle_completed, int buttons);

    // --- The flow controller's operations --------------------------------------------------------
    // The first open sizes, the caption and OK; the first size takes the focus.
    eng::Task show_group() override;
    eng::Task hide_group() override;

    // --- Handlers ------------------------------------------------------------------------------
    void _on_puzzle_button_pressed(int pieces);
    void _on_pressed_ok();

    // Tests draw from their own source; the game's is the global one.
    void set_random(eng::RandomSource* random) { random_ = random; }

    void _ready() override;

  private:
    eng::RandomSource* random_ = nullptr;
};

}  // namespace game
