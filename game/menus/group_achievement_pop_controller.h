// The achievement pop-up "GroupAchievementPop" in the overlay's safe area: achievements just reached, one at
// a time from a queue, each spinning in with a crash and a burst, held, then faded out.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/flow/achievement_pop_group_protocol.h"

namespace eng {
class BaseButton;
class ParticleEmitter;
class Texture;
class TextureRect;
}  // namespace eng

namespace game {

class GroupAchievementPopController : public eng::Control, public AchievementPopGroupProtocol {
  public:
    static constexpr const char* NODE_NAME = "GroupAchievementPop";
    static constexpr double SPIN_SECONDS = 1.8;
    static constexpr double HOLD_SECONDS = 3.0;
    static constexpr double FADE_SECONDS = 1.0;
    // Four and a half turns, clockwise on screen, ending upright.
    static constexpr float SPIN_DEGREES = -1620.0f;
    // What the debug test button queues.
    static constexpr const char* TEST_ACHIEVEMENT_ID = "4_piece_puzzle";

    GroupAchievementPopController();
    ~GroupAchievementPopController() override;

    // --- Scene settings ------------------------------------------------------------------------
    eng::TextureRect* achievement_texture = nullptr;
    eng::ParticleEmitter* achievement_particle = nullptr;
    // Released when ready in a build that is not a debug build.
    eng::BaseButton* test_button = nullptr;

    // --- State ---------------------------------------------------------------------------------
    // Ids waiting to be shown, first in first out.
    std::deque<std::string> achievement_queue;
    // True while no pop-up runs.
    bool ready_to_show = true;

    void pop_achievement(const std::string& achievement_id) override;
    // The spin's progress: turned and shrunk away at 0, upright at full size at 1.
    void set_spin(float p);
    void _on_pressed_test();

    void _ready() override;
    void _process(double delta) override;

  private:
    // The icon of the first queued id the current table holds; ids it lacks are logged and dropped.
    bool take_next(std::shared_ptr<eng::Texture>& texture);
    eng::Task show_achievement(std::shared_ptr<eng::Texture> texture);
};

}  // namespace game
