/*
 * Builds the success screen's node tree and wires it to its controller. The backdrop, the list of
 * sliding rows, the won piece and the OK button all hang from one panel and take their places from
 * the same panel width, height and raise. The labels are stored by index in the order show_group
 * fills them. Texts that depend on the play are left empty here, and the piece and its sparkles
 * stay hidden until a win shows them.
 */
#include "game/success/group_success_scene.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "game/success/group_success_controller.h"
#include "game/success/success_puzzle_piece.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/black_background.h"
#include "game/widgets/label_localize.h"
#include "game/widgets/particle_scale.h"
#include "game/widgets/raised_panel.h"
#include "game/widgets/slide_container.h"

namespace game {

namespace {

using eng::Control;

// Makes a white label without text. The award label gets its own colour later, when show_group
// knows the result.
eng::Label* text(Control* parent, const char* name, int size) {
    auto* label = parent->add<eng::Label>(name);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    label->set_mouse_filter(Control::MouseFilter::IGNORE);
    return label;
}

// One row of the list: a caption and its value, side by side.
eng::HBoxContainer* row(SlideContainer* list, const char* name) {
    // Each row is wrapped in a slide item of its own, named after it: "TimeRow" sits in
    // "TimeRowItem". Callers get the inner box, so captions and values line up inside the wrapper.
    auto* item = list->add<SlideItem>(std::string(name) + "Item");
    item->set_mouse_filter(Control::MouseFilter::IGNORE);
    item->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    auto* box = item->add<eng::HBoxContainer>(name);
    box->add_theme_constant_override("separation", 24);
    box->set_mouse_filter(Control::MouseFilter::IGNORE);
    return box;
}

// Shared by the list and the OK button, so both follow the panel constants that also size the
// backdrop.
constexpr RaisedPanel PANEL{GroupSuccessScene::PANEL_WIDTH, GroupSuccessScene::PANEL_HEIGHT,
                            GroupSuccessScene::PANEL_RAISE};

}  // namespace

std::unique_ptr<GroupSuccessController> GroupSuccessScene::build() {
    auto group = std::make_unique<GroupSuccessController>();
    GroupSuccessController* g = group.get();
    g->award_color = {AWARD_EXCELLENT, AWARD_NICE, AWARD_OK};

    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* backdrop = panel->add<BlackBackground>("BlackBackground", PANEL_COLOR);
    backdrop->target_width = PANEL_WIDTH;
    backdrop->minimum_height = PANEL_HEIGHT;
    // The preset comes first because it sets the offsets too and would undo the raise. Equal top
    // and bottom offsets then lift the centre point without adding height, and growing both ways
    // spreads the backdrop evenly around it.
    backdrop->set_anchors_and_offsets_preset(Control::Preset::CENTER);
    backdrop->set_offset(eng::SIDE_TOP, -PANEL_RAISE);
    backdrop->set_offset(eng::SIDE_BOTTOM, -PANEL_RAISE);
    backdrop->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BOTH);
    backdrop->set_mouse_filter(Control::MouseFilter::IGNORE);
    backdrop->hide();
    g->black_background = backdrop;

    auto* list = panel->add<SlideContainer>("SlideVBoxContainer");
    // As large as the panel, so its rows centre in it whatever their minimum sizes.
    list->set_anchors_preset(Control::Preset::CENTER);
    list->set_rect(PANEL.rect());
    list->set_alignment(eng::BoxContainer::Alignment::CENTER);
    list->add_theme_constant_override("separation", 20);
    list->set_mouse_filter(Control::MouseFilter::IGNORE);
    g->slide_vbox_container = list;
    eng::HBoxContainer* time = row(list, "TimeRow");
    g->success_label[0] = text(time, "TimeCaption", TEXT_FONT_SIZE);
    g->success_label[1] = text(time, "Time", TEXT_FONT_SIZE);
    eng::HBoxContainer* figure = row(list, "FigureRow");
    g->success_label[2] = text(figure, "FigureCaption", TEXT_FONT_SIZE);
    g->success_label[3] = text(figure, "Figure", TEXT_FONT_SIZE);
    eng::HBoxContainer* award = row(list, "AwardRow");
    g->success_label[4] = text(award, "Award", AWARD_FONT_SIZE);
    eng::HBoxContainer* won = row(list, "YouWonRow");
    auto* you_won = won->add<LabelLocalize>("YouWon", "YOU_WON_A_PUZZLE_PIECE");
    you_won->add_theme_font_size_override("font_size", TEXT_FONT_SIZE - 4);
    you_won->add_theme_color_override("font_color", AWARD_EXCELLENT);
    you_won->set_mouse_filter(Control::MouseFilter::IGNORE);
    // show_group switches the nodes in this list by the win flag, so the line appears only with a
    // won piece.
    g->you_won_nodes.push_back(you_won);

    // The won piece stands at the panel's right, where the sparkles burst from.
    auto* piece = panel->add<SuccessPuzzlePiece>();
    piece->set_texture(eng::TextureCache::load("assets/ui/puzzle_piece.png"));
    piece->set_expand(true);
    piece->set_mouse_filter(Control::MouseFilter::IGNORE);
    piece->set_anchors_preset(Control::Preset::CENTER);
    // Measured from the panel's centre: the piece is centred on the right edge, with a quarter of
    // its height above the top edge. A piece of size 100 would have 25 above that edge and 75
    // below it.
    piece->set_rect(
        {{PANEL_WIDTH * 0.5f - PIECE_SIZE * 0.5f, -PANEL_HEIGHT * 0.5f - PANEL_RAISE - PIECE_SIZE * 0.25f},
         eng::Vec2(PIECE_SIZE)});
    piece->hide();
    g->success_puzzle_piece = piece;
    // A child of the piece, placed at its middle, so the sparkles move with it and need it
    // visible.
    auto* sparkles = piece->add<ParticleScale>("PuzzleCompletionParticle", 40, 1.2);
    sparkles->set_position(eng::Vec2(PIECE_SIZE * 0.5f));
    sparkles->set_texture(eng::TextureCache::load("assets/ui/sparkle.png"));
    eng::ParticleSettings& s = sparkles->settings();
    s.explosiveness = 0.6f;
    // Y grows downward here, so -1 points up while the positive gravity below pulls the sparkles
    // back down.
    s.direction = {0.0f, -1.0f};
    s.spread = 3.14159f;
    s.gravity = {0.0f, 260.0f};
    s.initial_velocity = {160.0f, 340.0f};
    s.scale = {0.4f, 1.0f};
    s.emission_extents = {PIECE_SIZE * 0.3f, PIECE_SIZE * 0.3f};
    s.color = AWARD_EXCELLENT;
    // The end colour has alpha 0, so a sparkle fades out instead of vanishing at full strength.
    s.color_end = eng::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // Idle until show_group shows, restarts and switches on the emitter after a win.
    sparkles->set_emitting(false);
    sparkles->hide();
    g->puzzle_completion_particle = sparkles;

    // The callback keeps the plain pointer g, which stays valid after the return: handing on the
    // unique_ptr does not move the controller itself.
    g->button_ok = PANEL.add_ok_below(*panel, g, [g] { g->_on_pressed_ok(); });
    return group;
}

}  // namespace game
