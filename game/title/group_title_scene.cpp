#include "game/title/group_title_scene.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "game/title/button_play_vbox.h"
#include "game/title/group_title_controller.h"
#include "game/title/title_debug_tools.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/button_minimum.h"

namespace game {

namespace {

using eng::Control;

eng::Button* menu_button(Control* parent, const char* name, const char* key) {
    auto* button = parent->add<eng::Button>(name);
    button->set_focus_mode(Control::FocusMode::ALL);
    ButtonMinimum::Settings settings;
    settings.translation_key = key;
    ButtonMinimum::attach(*button, settings);
    button->hide();
    return button;
}

// Both ways of pressing do the same.
template <class Handler>
void on_press(eng::Button* button, GroupTitleController* group, Handler handler) {
    ButtonMinimum::of(*button)->connect_pressed(group, [group, handler] { (group->*handler)(); });
}

// Where the menu row would meet Quit in a bottom corner (a narrow window, long words, Replay unlocked), the
// column stands on Quit instead of beside it. Worked out from the sizes the two ask for rather than where
// the last layout put them, which a resize has not moved yet.
void keep_column_clear_of(Control& column, Control& row, Control& quit, Control& panel, eng::Node* owner) {
    // The interface is torn down piece by piece: a piece may speak after another has gone.
    auto place = [column = eng::Ref<Control>(&column), row = eng::Ref<Control>(&row),
                  quit = eng::Ref<Control>(&quit), panel = eng::Ref<Control>(&panel)] {
        if (!column || !row || !quit || !panel) return;
        constexpr float MARGIN = GroupTitleScene::EDGE_MARGIN;
        constexpr float GAP = GroupTitleScene::COLUMN_SEPARATION;
        float bottom = -MARGIN * 2;
        if (quit->is_visible()) {
            const eng::Vec2 quit_size = quit->get_combined_minimum_size();
            // The row stands in the middle, Quit in the left corner or, mirrored, the right.
            const float beside_row = (panel->size().x - row->get_combined_minimum_size().x) * 0.5f;
            if (beside_row < MARGIN + quit_size.x + GAP)
                bottom = std::min(bottom, -(MARGIN + quit_size.y + GAP));
        }
        if (column->offset(eng::SIDE_BOTTOM) == bottom) return;
        column->set_offset(eng::SIDE_TOP, bottom);
        column->set_offset(eng::SIDE_BOTTOM, bottom);
    };
    row.minimum_size_changed.connect(owner, place);
    quit.minimum_size_changed.connect(owner, place);
    quit.visibility_changed.connect(owner, place);
    panel.resized.connect(owner, place);
}

}  // namespace

std::unique_ptr<GroupTitleController> GroupTitleScene::build() {
    auto group = std::make_unique<GroupTitleController>();
    GroupTitleController* g = group.get();

    // --- In the world, seen through the title view ------------------------------------------------------
    g->title_background_root = g->add<eng::Node2D>("TitleBackgroundRoot");
    auto* holder = g->add<eng::Node2D>("LogoHolder");
    holder->set_scale(eng::Vec2(LOGO_HOLDER_SCALE));
    g->logo = holder->add<eng::Sprite>("Logo");
    g->logo->set_scale(eng::Vec2(LOGO_SCALE));

    // --- The interface layer --------------------------------------------------------------------------
    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* column = panel->add<eng::VBoxContainer>("BottomColumn");
    column->set_mouse_filter(Control::MouseFilter::IGNORE);
    column->add_theme_constant_override("separation", COLUMN_SEPARATION);
    // Stands on the bottom edge and grows upward and about its middle as its buttons show.
    column->set_anchors_preset(Control::Preset::CENTER_BOTTOM);
    column->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BEGIN);
    column->set_offset(eng::SIDE_TOP, -EDGE_MARGIN * 2);
    column->set_offset(eng::SIDE_BOTTOM, -EDGE_MARGIN * 2);

    auto* play = column->add<eng::Button>("ButtonPlay");
    play->set_focus_mode(Control::FocusMode::ALL);
    play->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    ButtonMinimum::attach(*play, ButtonMinimum::Settings{});
    play->hide();
    g->button_play = play;
    auto* lines = play->add<ButtonPlayVbox>();
    lines->set_mouse_filter(Control::MouseFilter::IGNORE);
    lines->add_theme_constant_override("separation", 0);
    lines->button_play = play;
    lines->label_big = lines->add<eng::Label>("LabelBig");
    lines->label_big->add_theme_font_size_override("font_size", PLAY_FONT_SIZE);
    lines->label_small = lines->add<eng::Label>("LabelSmall");
    lines->label_small->add_theme_font_size_override("font_size", PROGRESS_FONT_SIZE);
    for (eng::Label* label : {lines->label_big, lines->label_small}) {
        label->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
        label->set_mouse_filter(Control::MouseFilter::IGNORE);
    }
    g->button_play_vbox = lines;
    on_press(play, g, &GroupTitleController::_on_pressed_play);

    auto* row = column->add<eng::HBoxContainer>("MenuRow");
    row->set_mouse_filter(Control::MouseFilter::IGNORE);
    row->add_theme_constant_override("separation", 16);
    row->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    g->button_options = menu_button(row, "ButtonOptions", "OPTIONS");
    g->button_achievements = menu_button(row, "ButtonAchievements", "ACHIEVEMENTS");
    g->button_language = menu_button(row, "ButtonLanguage", "LANGUAGE");
    g->button_replay_puzzle = menu_button(row, "ButtonReplay", "REPLAY");
    on_press(static_cast<eng::Button*>(g->button_options), g, &GroupTitleController::_on_pressed_options);
    on_press(static_cast<eng::Button*>(g->button_achievements), g,
             &GroupTitleController::_on_pressed_achievements);
    on_press(static_cast<eng::Button*>(g->button_language), g, &GroupTitleController::_on_pressed_language);
    on_press(static_cast<eng::Button*>(g->button_replay_puzzle), g,
             &GroupTitleController::_on_pressed_replay_puzzle);

    auto* quit = menu_button(panel, "ButtonQuit", "QUIT");
    quit->set_anchors_preset(Control::Preset::BOTTOM_LEFT);
    quit->set_grow_direction(Control::GrowDirection::END, Control::GrowDirection::BEGIN);
    quit->set_offset(eng::SIDE_LEFT, EDGE_MARGIN);
    quit->set_offset(eng::SIDE_BOTTOM, -EDGE_MARGIN);
    quit->set_offset(eng::SIDE_TOP, -EDGE_MARGIN);
    g->button_quit = quit;
    keep_column_clear_of(*column, *row, *quit, *panel, g);
    ButtonMinimum* quit_behaviour = ButtonMinimum::of(*quit);
    quit_behaviour->pressed_mouse.connect(g, [g] { g->_on_pressed_quit(false); });
    quit_behaviour->pressed_controller.connect(g, [g] { g->_on_pressed_quit(true); });

    // The expansion switch is a debug tool of builds that carry both expansions; its press is wired with
    // the debug tools.
    auto* expansion = menu_button(panel, "ButtonExpansion", "EXPANSION");
    expansion->set_anchors_preset(Control::Preset::TOP_RIGHT);
    expansion->set_grow_direction(Control::GrowDirection::BEGIN, Control::GrowDirection::END);
    expansion->set_offset(eng::SIDE_RIGHT, -EDGE_MARGIN);
    expansion->set_offset(eng::SIDE_TOP, EDGE_MARGIN);
    g->button_expansion = expansion;
    ButtonMinimum::of(*expansion)->connect_pressed(g, [g] { g->_on_pressed_expansion(); });

    add_title_debug_tools(*g, *panel);

    return group;
}

}  // namespace game
