/*
 * Fills the achievements list from the save data and shows, refreshes and hides it. A switch of
 * expansion first removes the old rows, then instantiates one row for each non-null table entry,
 * and showing the group updates those rows. The pointer vector and the children of scroll_vbox
 * stand for the same rows, so they must change together. The row scene is loaded when the node
 * becomes ready, so a switch before that leaves the list empty.
 */
#include "game/menus/group_achievements_controller.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/scene_library.h"
#include "engine/ui/base_button.h"
#include "game/flow/flow_controller.h"
#include "game/menus/achievement.h"
#include "game/menus/achievement_scene.h"
#include "game/services/save_data.h"
#include "game/static_scripts.h"
#include "game/widgets/button_minimum.h"

namespace game {

GroupAchievementsController::GroupAchievementsController() : eng::Node2D(NODE_NAME) {}

GroupAchievementsController::~GroupAchievementsController() = default;

// The two parts are joined in snake case before the conversion: "sea" and "first_win" give
// "sea_first_win", then "AchievementSeaFirstWin".
std::string GroupAchievementsController::row_name(const std::string& expansion,
                                                  const std::string& achievement_id) {
    return "Achievement" + StaticScripts::snake_to_pascal(expansion + "_" + achievement_id);
}

void GroupAchievementsController::_ready() {
    hide();
    if (ui) ui->hide();
    if (button_ok) button_ok->hide();
    row_scene_ = eng::SceneLibrary::load(AchievementScene::PATH);
    if (!row_scene_)
        eng::logf("GroupAchievements: no row scene '{}'; the list stays empty", AchievementScene::PATH);
}

// The plain pointers are dropped first, since they would dangle once their nodes are freed. The
// loop then empties the whole box, so anything else put into scroll_vbox goes too.
void GroupAchievementsController::release_rows() {
    achievements.clear();
    if (scroll_vbox == nullptr) return;
    // Out of the box at once, so that the new rows take their names; freed at the end of the frame.
    auto released = std::make_shared<std::vector<std::unique_ptr<eng::Node>>>();
    while (scroll_vbox->child_count() > 0) {
        released->push_back(scroll_vbox->remove_child(scroll_vbox->child(scroll_vbox->child_count() - 1)));
    }
    // The lambda shares ownership, which keeps the removed rows alive until the deferred call
    // clears them. Without a tree, the last owner ends with this function and the rows are freed
    // on return.
    if (eng::SceneTree* scene_tree = tree()) scene_tree->call_deferred([released] { released->clear(); });
}

void GroupAchievementsController::switched_expansion() {
    release_rows();
    SaveData* save = SaveData::get();
    // The old rows are already gone here, so a missing save, table, box or row scene leaves an
    // empty list, not the rows of the previous expansion.
    if (save == nullptr || !save->data || !save->data->current_achievements || scroll_vbox == nullptr ||
        !row_scene_)
        return;
    const std::string& expansion = save->data->current_expansion();
    for (const auto& entry : save->data->current_achievements->array) {
        if (!entry) continue;
        std::unique_ptr<Achievement> row = row_scene_->instantiate_as<Achievement>();
        if (!row) {
            eng::logf("GroupAchievements: the row scene '{}' did not give a row", AchievementScene::PATH);
            return;
        }
        // The id and the name are set before the row joins the box, while this function still owns
        // it. After the move only the pointer returned by add_child may be used.
        row->setup(entry->id);
        row->set_name(row_name(expansion, entry->id));
        achievements.push_back(static_cast<Achievement*>(scroll_vbox->add_child(std::move(row))));
    }
}

void GroupAchievementsController::update_achievements() {
    for (Achievement* row : achievements) row->update();
}

eng::Task GroupAchievementsController::show_group() {
    show();
    if (ui) ui->show();
    update_achievements();
    co_await eng::next_frame();
    if (button_ok) button_ok->show();
    focus_first_row();
}

void GroupAchievementsController::focus_first_row() {
    // An empty table leaves no row to focus: OK takes it, so keys and controllers still find the way back.
    eng::Control* first = achievements.empty() ? static_cast<eng::Control*>(button_ok) : achievements.front();
    // Focus is taken only by a control that is visible in the tree, so show_group has to show the
    // group, its layer and OK before it calls this.
    if (first && first->is_visible_in_tree()) first->grab_focus();
}

eng::Task GroupAchievementsController::hide_group() {
    if (button_ok && button_ok->is_visible()) ButtonMinimum::hide_button(button_ok);
    co_await eng::next_frame();
    if (ui) ui->hide();
    hide();
}

void GroupAchievementsController::_on_pressed_ok() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_title(NODE_NAME);
}

}  // namespace game
