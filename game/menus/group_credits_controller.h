// The credits group "GroupCredits": a backdrop opens, the credit lines slide on one after another,
// particles play, and OK leads back to the title.
#pragma once

#include <cstdint>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"
#include "game/flow/menu_flow_group.h"

namespace eng {
class BaseButton;
class CanvasLayer;
class ParticleEmitter;
}  // namespace eng

namespace game {

class BlackBackground;
class SlideContainer;

class GroupCreditsController : public eng::Node2D, public MenuFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupCredits";
    // The particles in flight stay on screen this long after the credits close.
    static constexpr double HIDE_DELAY_SECONDS = 3.0;

    GroupCreditsController();
    ~GroupCreditsController() override;

    // --- Scene settings ------------------------------------------------------------------------
    BlackBackground* credits_background = nullptr;
    SlideContainer* slide_vbox_container = nullptr;
    // Optional.
    eng::ParticleEmitter* puzzle_completion_particle = nullptr;
    eng::BaseButton* button_ok = nullptr;
    eng::CanvasLayer* ui = nullptr;

    // --- The flow controller's operations --------------------------------------------------------
    // Completes when the backdrop is open and the lines have slid on.
    eng::Task show_group() override;
    // Completes when the lines have slid off and the backdrop has closed; the group itself goes 3.0 s later,
    // unless the credits have opened again meanwhile.
    eng::Task hide_group() override;

    void _on_pressed_ok();
    void _ready() override;

  private:
    eng::Task deactivate_particles_then_hide(std::uint64_t opening);

    // Counts the openings, so a delayed hide knows whether one came after it.
    std::uint64_t opening_ = 0;
};

}  // namespace game
