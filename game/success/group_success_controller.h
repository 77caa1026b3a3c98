// The success screen group "GroupSuccess": it scores the finished play, awards and pops a won piece, counts
// the play's achievements, saves, and on OK leads to the next play.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"
#include "game/flow/success_flow_group.h"
#include "game/success/success_scoring.h"

namespace eng {
class BaseButton;
class CanvasItem;
class CanvasLayer;
class Label;
class ParticleEmitter;
class RandomSource;
}  // namespace eng

namespace game {

class BlackBackground;
class SlideContainer;
class SuccessPuzzlePiece;

class GroupSuccessController : public eng::Node2D, public SuccessFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupSuccess";
    static constexpr double HIDE_DELAY_SECONDS = 3.0;
    static constexpr int MOST_PIECES = 99;

    GroupSuccessController();
    ~GroupSuccessController() override;

    // --- Scene settings ------------------------------------------------------------------------
    eng::CanvasLayer* ui = nullptr;
    BlackBackground* black_background = nullptr;
    SlideContainer* slide_vbox_container = nullptr;
    eng::ParticleEmitter* puzzle_completion_particle = nullptr;
    eng::BaseButton* button_ok = nullptr;
    // 0 the time caption, 1 the time, 2 the figure's caption, 3 the figure, 4 the award.
    std::array<eng::Label*, 5> success_label{};
    std::vector<eng::CanvasItem*> you_won_nodes;
    SuccessPuzzlePiece* success_puzzle_piece = nullptr;
    // One per award: excellent, nice, OK.
    std::array<eng::Color, 3> award_color{};
    // Null takes the shared source.
    void set_random(eng::RandomSource* random) { random_ = random; }

    int award = SuccessScoring::OK;

    // --- The flow controller's operations --------------------------------------------------------
    eng::Task show_group() override;
    eng::Task collect_puzzle() override;
    eng::Task hide_group() override;
    // Hides the particles and the group 3 s on, unless the screen has opened again since `opening`.
    eng::Task deactivate_particles_then_hide(std::uint64_t opening);

    void _on_pressed_ok();
    void _ready() override;

  private:
    eng::RandomSource* random_ = nullptr;
    // Counts the openings, so a delayed hide knows whether one came after it.
    std::uint64_t opening_ = 0;
};

}  // namespace game
