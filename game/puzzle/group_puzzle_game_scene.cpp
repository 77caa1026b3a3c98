/*
 * Assembles the puzzle group's node tree in code and returns it as one owned controller, whose
 * fields point at the nodes it will drive. Pieces are not created here: the controller receives a
 * factory that calls build_piece whenever it needs one. Buttons are wired straight to the
 * controller's handlers, the same ones the input code uses for turning. The back, rotate, OK and
 * skip buttons, the finale lines, the clock and the solved picture all start hidden, so each has
 * to be shown explicitly when its phase begins.
 */
#include "game/puzzle/group_puzzle_game_scene.h"

#include "engine/platform/os.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/sprite.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/v_box_container.h"
#include "game/debug/debug_buttons.h"
#include "game/debug/debug_tools.h"
#include "game/play/padded_panel.h"
#include "game/play/play_controls.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "game/puzzle/rotate_puzzle_camera.h"
#include "game/title/title_sprite_object.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/text_button.h"
#include "game/widgets/timer_label.h"

namespace game {

namespace {

using eng::Control;
using eng::Vec2;

// The two rotate buttons in a row or a column.
template <class Box>
Box* rotate_buttons(Control* parent, const char* name, GroupPuzzleGameController* g) {
    auto* box = parent->add<Box>(name);
    box->add_theme_constant_override("separation", 16);
    // The box itself takes no mouse input, so a press in the gap between the buttons is not caught
    // by it.
    box->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* anticlockwise =
        PlayControls::add_icon_button(*box, "ButtonRotateAnticlockwise", "rotate_anticlockwise");
    auto* clockwise = PlayControls::add_icon_button(*box, "ButtonRotateClockwise", "rotate_clockwise");
    ButtonMinimum::of(*anticlockwise)->connect_pressed(g, [g] { g->_on_pressed_rotate_anticlockwise(); });
    ButtonMinimum::of(*clockwise)->connect_pressed(g, [g] { g->_on_pressed_rotate_clockwise(); });
    box->hide();
    return box;
}

// Makes one hidden, centred line without text; whoever shows it has to set the words first. The
// dark outline keeps the white letters readable over bright parts of the picture.
eng::Label* finale_line(Control* parent, const char* name, int size) {
    auto* label = parent->add<eng::Label>(name);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    label->add_theme_color_override("font_outline_color", eng::Color::hex(0x1F2433FF));
    label->add_theme_constant_override("outline_size", 8);
    label->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
    label->set_mouse_filter(Control::MouseFilter::IGNORE);
    label->hide();
    return label;
}

}  // namespace

// Leaves the picture, the scales and the sounds unset: init cuts the region and fits the frame to
// the cell, and without sounds the piece turns silently. The piece must have both sprites before
// init runs, as init skips any that is null.
std::unique_ptr<PuzzleGamePiece> GroupPuzzleGameScene::build_piece() {
    auto piece = std::make_unique<PuzzleGamePiece>();
    piece->sprite = piece->add<eng::Sprite>("Sprite");
    auto* frame = piece->add<eng::Sprite>("HighlightSprite");
    frame->set_texture(PlayControls::icon("puzzle_highlight"));
    frame->hide();
    piece->highlight_sprite = frame;
    return piece;
}

std::unique_ptr<GroupPuzzleGameController> GroupPuzzleGameScene::build() {
    auto group = std::make_unique<GroupPuzzleGameController>();
    // The raw pointer stays valid after the return, because moving the unique_ptr does not move
    // the controller. The button callbacks below rely on that.
    GroupPuzzleGameController* g = group.get();
    g->puzzle_game_piece_scene = [] { return build_piece(); };

    // --- The final puzzle's picture: the collage drawn live into a target of its own ---------------------
    auto* view =
        g->add<eng::OffscreenView>("SubViewport", eng::Vec2i(GroupPuzzleGameController::PUZZLE_TEXTURE_SIZE));
    // The target starts inactive and its camera disabled, so both must be switched on before the
    // final puzzle can use this picture.
    view->set_active(false);
    // The scale below comes to 22 / 14.2, about 1.55 target pixels for each collage pixel.
    auto* collage = view->add<eng::Sprite>("FinalRotatingBackground");
    // One collage pixel covers as many target pixels as it covers board units on the title view.
    collage->set_scale(Vec2(TITLE_VIEW_SIZE / BOARD_SCALE));
    collage->hide();
    auto* camera = view->add<RotatePuzzleCamera>("SubViewportCamera");
    camera->set_enabled(false);
    g->sub_viewport = view;
    g->final_rotating_background = collage;
    g->sub_viewport_camera = camera;

    // --- The board -------------------------------------------------------------------------------------
    auto* board = g->add<eng::Node2D>("GroupPuzzlePieces");
    // Pieces compute in board units and only this node's scale turns them into world units: 1024 *
    // 14.2 is about 14541, against 22000 for the view's shorter edge. Positions handed to a piece
    // must therefore be converted to board units first.
    board->set_scale(Vec2(BOARD_SCALE));
    auto* picture = board->add<TitleSpriteObject>("PuzzleFinalObject");
    // One above the highest piece layer, 3 + 1 = 4, so the solved picture covers even a
    // highlighted or lifted piece.
    picture->set_z_index(PuzzleGamePiece::Z_TOP + 1);
    picture->hide();
    g->group_puzzle_pieces = board;
    g->puzzle_final_object = picture;

    // --- The interface ---------------------------------------------------------------------------------
    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* clear = ui->clear_panel();

    auto* back = PlayControls::add_icon_button(*clear, "ButtonBack", "back", true);
    back->set_anchors_and_offsets_preset(Control::Preset::TOP_LEFT, EDGE_MARGIN);
    ButtonMinimum::of(*back)->connect_pressed(g, [g] { g->_on_pressed_back(); });
    back->hide();
    g->button_back = back;

    // The same pair of buttons is built twice, as a row at the bottom and as a column at the side.
    // Both start hidden, so a layout can show whichever fits.
    auto* bottom = rotate_buttons<eng::HBoxContainer>(clear, "ButtonRotateBottom", g);
    bottom->set_anchors_and_offsets_preset(Control::Preset::CENTER_BOTTOM, EDGE_MARGIN);
    // Growing to both sides and upwards keeps the row centred and its lower edge on the margin
    // once the buttons give it a size.
    bottom->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BEGIN);
    g->button_rotate_bottom = bottom;
    auto* side = rotate_buttons<eng::VBoxContainer>(clear, "ButtonRotatePuzzle", g);
    side->set_anchors_and_offsets_preset(Control::Preset::BOTTOM_RIGHT, EDGE_MARGIN);
    // Anchored in the corner, the column has to grow left and up; any other direction would push
    // it off the screen.
    side->set_grow_direction(Control::GrowDirection::BEGIN, Control::GrowDirection::BEGIN);
    g->button_rotate_puzzle = side;

    auto* lines = clear->add<eng::VBoxContainer>("Congratulations");
    lines->set_anchors_and_offsets_preset(Control::Preset::CENTER_TOP, EDGE_MARGIN);
    lines->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::END);
    lines->add_theme_constant_override("separation", 0);
    lines->set_mouse_filter(Control::MouseFilter::IGNORE);
    g->text_congratulations_1 = finale_line(lines, "TextCongratulations1", TEXT_FONT_SIZE);
    // The second line is smaller, 36 - 10 = 26.
    g->text_congratulations_2 = finale_line(lines, "TextCongratulations2", TEXT_FONT_SIZE - 10);

    eng::Button* ok =
        add_text_button(*clear, "ButtonOk", {.translation_key = "OK"}, g, [g] { g->_on_pressed_ok(); });
    // OK shares the bottom centre with the rotate row, only 32 units up instead of 16, so the two
    // should not be visible together.
    ok->set_anchors_and_offsets_preset(Control::Preset::CENTER_BOTTOM, EDGE_MARGIN * 2.0f);
    ok->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BEGIN);
    ok->hide();
    g->button_ok = ok;

    auto* clock = clear->add<TimerLabel>("TimerLabel", TimerLabel::format_time(0));
    clock->add_theme_font_size_override("font_size", 36);
    clock->add_theme_color_override("font_color", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    clock->add_theme_color_override("font_outline_color", eng::Color::hex(0x1F2433FF));
    clock->add_theme_constant_override("outline_size", 6);
    clock->set_mouse_filter(Control::MouseFilter::IGNORE);
    clock->set_anchors_and_offsets_preset(Control::Preset::TOP_RIGHT, EDGE_MARGIN);
    // Growing leftwards keeps the clock's right edge on the margin when the text gets longer.
    clock->set_grow_direction(Control::GrowDirection::BEGIN, Control::GrowDirection::END);
    clock->hide();
    g->timer_label = clock;

    // Pictures and PROMPT_KEYS are paired by position, the first with the first and so on, so both
    // lists must keep the same length and order.
    const char* pictures[] = {"prompt_dpad", "prompt_a", "prompt_shoulders", "prompt_b"};
    g->controller_help.push_back(
        PlayControls::add_controller_help(*clear, EDGE_MARGIN, pictures, PROMPT_KEYS));

    // Built only where it stays: the strip releases itself, with its buttons, outside debug builds.
    if (eng::Os::is_debug_build()) {
        add_debug_readout(*clear, Control::Preset::CENTER_TOP);
        DebugButtons* strip = add_debug_buttons(*clear);
        // Moves the strip's top below a button in the top row: one button height plus a margin
        // above and below it.
        strip->set_offset(eng::SIDE_TOP, PlayControls::BUTTON_HEIGHT + 2.0f * EDGE_MARGIN);
        eng::Button* skip = add_debug_button(*strip, "ButtonSkipPuzzle", "skip");
        skip->pressed.connect(g, [g] { g->_on_pressed_skip_puzzle(); });
        skip->hide();
        // Assigned only in debug builds, so code that uses this button must allow for it being
        // absent.
        g->button_skip_puzzle = skip;
    }
    return group;
}

}  // namespace game
