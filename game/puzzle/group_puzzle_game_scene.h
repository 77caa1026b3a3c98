// Builds the puzzle screen group: the board with the solved picture, the render target of the final puzzle
// with its camera, and the interface layer with the back, rotate and OK buttons, the two lines of the
// finale, the replay clock and the controller prompts.
#pragma once

#include <memory>

namespace game {

class GroupPuzzleGameController;
class PuzzleGamePiece;

class GroupPuzzleGameScene {
  public:
    // World units per board unit: the 1024-unit board spans two thirds of the title view's shorter edge (view
    // size 22 over the design viewport's 1000 units), leaving room above for the finale's lines and below
    // for the rotate buttons and OK.
    static constexpr float BOARD_SCALE = 14.2f;
    // The title view's size, which pictures the collage at one collage pixel per 22 world units.
    static constexpr float TITLE_VIEW_SIZE = 22.0f;
    static constexpr float EDGE_MARGIN = 16.0f;
    static constexpr int TEXT_FONT_SIZE = 36;
    static constexpr const char* PROMPT_KEYS[] = {"PUZZLE_PROMPT_SELECT", "PUZZLE_PROMPT_PICK_UP",
                                                  "PUZZLE_PROMPT_TURN", "PLAY_PROMPT_BACK"};

    static std::unique_ptr<GroupPuzzleGameController> build();
    // One piece: the picture's region and the highlight frame over it.
    static std::unique_ptr<PuzzleGamePiece> build_piece();
};

}  // namespace game
