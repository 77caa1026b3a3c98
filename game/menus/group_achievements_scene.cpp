/*
 * Puts together the node tree of the achievements list and gives the controller pointers to the
 * three nodes it works with: the layer, the row box and OK. The box is left empty, as the
 * controller fills it when the expansion switches. The parents own the nodes, so those pointers
 * hold only while the tree does.
 */
#include "game/menus/group_achievements_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/v_box_container.h"
#include "game/menus/achievement_scene.h"
#include "game/menus/group_achievements_controller.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/label_localize.h"
#include "game/widgets/raised_panel.h"

namespace game {

namespace {

using eng::Control;

std::shared_ptr<eng::StyleBox> panel_style() {
    auto style = std::make_shared<eng::StyleBoxFlat>();
    style->set_bg_color(GroupAchievementsScene::PANEL_COLOR);
    style->set_corner_radius_all(24.0f);
    return style;
}

// The backdrop and the OK button both take their place from this one shape, so a change of its
// size or raise moves them together.
constexpr RaisedPanel PANEL{GroupAchievementsScene::PANEL_WIDTH, GroupAchievementsScene::PANEL_HEIGHT,
                            GroupAchievementsScene::PANEL_RAISE};

}  // namespace

std::unique_ptr<GroupAchievementsController> GroupAchievementsScene::build() {
    // The controller loads the row scene by its path in _ready, so the registration has to come
    // before the group enters a tree.
    AchievementScene::register_scene();
    auto group = std::make_unique<GroupAchievementsController>();
    GroupAchievementsController* g = group.get();

    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* backdrop = panel->add<eng::Panel>("Backdrop");
    backdrop->add_theme_stylebox_override("panel", panel_style());
    backdrop->set_anchors_preset(Control::Preset::CENTER);
    backdrop->set_rect(PANEL.rect());
    backdrop->set_mouse_filter(Control::MouseFilter::IGNORE);

    auto* column = backdrop->add<eng::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT, PANEL_MARGIN);
    column->add_theme_constant_override("separation", 10);
    column->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* heading = column->add<LabelLocalize>("Heading", "ACHIEVEMENTS");
    heading->add_theme_font_size_override("font_size", HEADING_FONT_SIZE);
    heading->add_theme_color_override("font_color", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    heading->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
    heading->set_mouse_filter(Control::MouseFilter::IGNORE);

    auto* scroll = column->add<eng::ScrollContainer>("ScrollContainer");
    // The list takes the height the heading leaves: 450 less two margins of 20 gives 410 for the
    // heading, the gap of 10 and the list.
    scroll->set_size_flags_vertical(Control::SIZE_EXPAND_FILL);
    scroll->set_follow_focus(true);
    auto* rows = scroll->add<eng::VBoxContainer>("ScrollVBox");
    rows->add_theme_constant_override("separation", ROW_SEPARATION);
    rows->set_mouse_filter(Control::MouseFilter::PASS);
    g->scroll_vbox = rows;

    // The handler captures the raw pointer because the unique_ptr is handed to the caller. The
    // controller keeps its address through that move.
    g->button_ok = PANEL.add_ok_below(*panel, g, [g] { g->_on_pressed_ok(); });
    return group;
}

}  // namespace game
