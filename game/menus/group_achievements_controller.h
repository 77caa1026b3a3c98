// The achievements list "GroupAchievements": a row for every achievement of the current expansion, in table
// order, in a list that scrolls to the focused row, and OK back to the title.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"
#include "game/flow/achievements_group_protocol.h"
#include "game/flow/menu_flow_group.h"

namespace eng {
class BaseButton;
class CanvasLayer;
class Control;
class Scene;
}  // namespace eng

namespace game {

class Achievement;

class GroupAchievementsController : public eng::Node2D,
                                    public AchievementsGroupProtocol,
                                    public MenuFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupAchievements";

    GroupAchievementsController();
    ~GroupAchievementsController() override;

    // --- Scene settings ------------------------------------------------------------------------
    // The box that holds the rows.
    eng::Control* scroll_vbox = nullptr;
    eng::BaseButton* button_ok = nullptr;
    eng::CanvasLayer* ui = nullptr;

    // The current rows, in table order; children of scroll_vbox.
    std::vector<Achievement*> achievements;

    // The row name for an achievement of an expansion: "Achievement" and the two joined in Pascal case.
    static std::string row_name(const std::string& expansion, const std::string& achievement_id);

    // --- The flow controller's operations --------------------------------------------------------
    void switched_expansion() override;
    void update_achievements() override;
    // Refreshes the rows; one frame later OK shows and the first row takes the focus.
    eng::Task show_group() override;
    // Completes one frame after OK is hidden.
    eng::Task hide_group() override;

    void _on_pressed_ok();
    void _ready() override;

  private:
    void release_rows();
    void focus_first_row();

    std::shared_ptr<eng::Scene> row_scene_;
};

}  // namespace game
