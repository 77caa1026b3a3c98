// The piece counter overlay "GroupPuzzleCount": the pieces held and, while patchworks are locked, the cost of
// the next unlock; won pieces fly into its "Center" and puzzle pieces start from it.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/flow/puzzle_count_flow_group.h"
#include "game/flow/puzzle_count_group_protocol.h"

namespace eng {
class Label;
class TextureRect;
}  // namespace eng

namespace game {

class GroupPuzzleCountController : public eng::Control,
                                   public PuzzleCountGroupProtocol,
                                   public PuzzleCountFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupPuzzleCount";
    static constexpr double GROW_SECONDS = 0.25;

    explicit GroupPuzzleCountController(std::string name = NODE_NAME);

    // --- Scene settings ------------------------------------------------------------------------
    eng::TextureRect* puzzle_count_sprite = nullptr;
    eng::Label* puzzle_count_text = nullptr;
    // The icon's tint as the scene gives it; taken when the counter enters the scene.
    eng::Color puzzle_color{1.0f, 1.0f, 1.0f, 1.0f};

    // "7" once the game is complete, else "3/9": held pieces and the next entry's cost (0 when none).
    static std::string count_text(int held, int next_cost, bool game_complete);

    // Grows in over 0.25 s; nothing once the game is complete or while it is shown.
    eng::Task show_group() override;
    // Shrinks away over 0.25 s; nothing while it is hidden.
    eng::Task hide_group() override;
    void update_puzzle_count() override;
    // Black while high-contrast text is on, the scene's tint otherwise.
    void apply_high_contrast(bool high_contrast);

    void _ready() override;

  private:
    eng::Task scale_icon(float from, float to);
};

}  // namespace game
