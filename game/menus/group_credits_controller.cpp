/*
 * Runs the credits as a chain of awaited steps: the backdrop opens, the lines slide on, the
 * particles start and OK comes last. Closing stops the particles, slides the lines off and closes
 * the backdrop, then leaves the final hide to a delayed task. The opening count links the two, so
 * a late hide can't close credits that were opened again.
 */
#include "game/menus/group_credits_controller.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/base_button.h"
#include "game/flow/flow_controller.h"
#include "game/widgets/black_background.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/slide_container.h"

namespace game {

GroupCreditsController::GroupCreditsController() : eng::Node2D(NODE_NAME) {}

GroupCreditsController::~GroupCreditsController() = default;

void GroupCreditsController::_ready() {
    hide();
    if (ui) ui->hide();
    // Run by itself as the main scene, the credits open at once.
    eng::SceneTree* scene_tree = tree();
    if (scene_tree && parent() == scene_tree->root()) show_group();
}

eng::Task GroupCreditsController::show_group() {
    // Counted before the first await, so a delayed hide that is still waiting sees the new opening
    // even while the backdrop is moving.
    ++opening_;
    show();
    if (ui) ui->show();
    // The lines and OK may still be showing from an earlier opening, so both are put away until
    // their turn comes.
    if (slide_vbox_container) slide_vbox_container->hide();
    if (button_ok) button_ok->hide();
    if (credits_background) co_await credits_background->show_background();
    if (slide_vbox_container) {
        slide_vbox_container->show();
        co_await slide_vbox_container->slide_items_on();
    }
    if (eng::ParticleEmitter* particles = puzzle_completion_particle) {
        particles->show();
        particles->set_emitting(true);
        particles->restart();
    }
    if (button_ok) {
        button_ok->show();
        if (button_ok->is_visible_in_tree()) button_ok->grab_focus();
    }
}

eng::Task GroupCreditsController::hide_group() {
    if (button_ok && button_ok->is_visible()) ButtonMinimum::hide_button(button_ok);
    // This only stops new particles. The node stays visible so that those in flight can finish.
    if (puzzle_completion_particle) puzzle_completion_particle->set_emitting(false);
    if (slide_vbox_container) co_await slide_vbox_container->slide_items_off();
    if (credits_background) co_await credits_background->hide_background();
    if (ui) ui->hide();
    // Not awaited, so the caller can go on without the three seconds. The count is passed by value
    // and keeps the number of the opening being closed.
    deactivate_particles_then_hide(opening_);
}

eng::Task GroupCreditsController::deactivate_particles_then_hide(std::uint64_t opening) {
    // If opening 1 closes and the credits open again during this wait, opening_ is 2 while the
    // argument is still 1, and the task ends without hiding anything.
    co_await eng::wait(HIDE_DELAY_SECONDS);
    // Opened again meanwhile: the new opening owns the screen.
    if (opening != opening_) co_return;
    if (puzzle_completion_particle) puzzle_completion_particle->hide();
    hide();
}

void GroupCreditsController::_on_pressed_ok() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_title(NODE_NAME);
}

}  // namespace game
