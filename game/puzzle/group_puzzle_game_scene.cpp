#include "game/puzzle/group_puzzle_game_scene.h"

#include "engine/platform/os.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/v_box_container.h"
#include "game/debug/debug_buttons.h"
#include "game/debug/debug_tools.h"
#include "game/play/direction_texture_button.h"
#include "game/play/padded_panel.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/puzzle_game_piece.h"
#include "game/puzzle/rotate_puzzle_camera.h"
#include "game/title/title_sprite_object.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/label_localize.h"
#include "game/widgets/timer_label.h"

namespace game {

namespace {

using eng::Control;
using eng::Vec2;

std::shared_ptr<eng::Texture> icon(const char* name) {
    return eng::TextureCache::load(std::string(GroupPuzzleGameScene::ICONS) + name + ".png");
}

std::shared_ptr<eng::StyleBoxFlat> rounded(eng::Color fill, float radius) {
    auto style = std::make_shared<eng::StyleBoxFlat>();
    style->set_bg_color(fill);
    style->set_corner_radius_all(radius);
    return style;
}

// A pill icon button with the game's button behaviour. It never takes the focus: the accept action and the
// directions stay the board's.
eng::TextureButton* icon_button(Control* parent, const char* name, const char* picture, bool back = false) {
    eng::TextureButton* button = nullptr;
    if (back) {
        auto* arrow = parent->add<DirectionTextureButton>(name);
        arrow->set_textures(icon(picture), icon((std::string(picture) + "_rtl").c_str()));
        button = arrow;
    } else {
        button = parent->add<eng::TextureButton>(name);
        button->set_texture_normal(icon(picture));
    }
    ButtonMinimum::Settings settings;
    settings.back_button = back;
    settings.allow_focus = false;
    ButtonMinimum::attach(*button, settings);
    button->set_ignore_texture_size(true);
    button->set_focus_mode(Control::FocusMode::NONE);
    const Vec2 size(GroupPuzzleGameScene::BUTTON_WIDTH, GroupPuzzleGameScene::BUTTON_HEIGHT);
    button->set_custom_minimum_size(size);
    button->set_size(size);
    return button;
}

// The two rotate buttons in a row or a column.
template <class Box>
Box* rotate_buttons(Control* parent, const char* name, GroupPuzzleGameController* g) {
    auto* box = parent->add<Box>(name);
    box->add_theme_constant_override("separation", 16);
    box->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* anticlockwise = icon_button(box, "ButtonRotateAnticlockwise", "rotate_anticlockwise");
    auto* clockwise = icon_button(box, "ButtonRotateClockwise", "rotate_clockwise");
    for (auto [button, cw] : {std::pair{anticlockwise, false}, std::pair{clockwise, true}}) {
        ButtonMinimum* behaviour = ButtonMinimum::of(*button);
        auto press = [g, cw = cw] {
            if (cw) {
                g->_on_pressed_rotate_clockwise();
            } else {
                g->_on_pressed_rotate_anticlockwise();
            }
        };
        behaviour->pressed_mouse.connect(g, press);
        behaviour->pressed_controller.connect(g, press);
    }
    box->hide();
    return box;
}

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

Control* prompt(Control* parent, const char* picture, const char* key) {
    auto* row = parent->add<eng::HBoxContainer>(std::string("Prompt_") + key);
    row->add_theme_constant_override("separation", 6);
    row->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* image = row->add<eng::TextureRect>("Icon");
    image->set_texture(icon(picture));
    image->set_expand(true);
    image->set_stretch_mode(eng::TextureRect::StretchMode::KEEP_ASPECT_CENTERED);
    image->set_custom_minimum_size(
        {GroupPuzzleGameScene::PROMPT_ICON_SIZE, GroupPuzzleGameScene::PROMPT_ICON_SIZE});
    image->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* label = row->add<LabelLocalize>("Text", key);
    label->set_size_flags_vertical(Control::SIZE_SHRINK_CENTER);
    label->add_theme_font_size_override("font_size", 24);
    return row;
}

}  // namespace

std::unique_ptr<PuzzleGamePiece> GroupPuzzleGameScene::build_piece() {
    auto piece = std::make_unique<PuzzleGamePiece>();
    piece->sprite = piece->add<eng::Sprite>("Sprite");
    auto* frame = piece->add<eng::Sprite>("HighlightSprite");
    frame->set_texture(icon("puzzle_highlight"));
    frame->hide();
    piece->highlight_sprite = frame;
    return piece;
}

std::unique_ptr<GroupPuzzleGameController> GroupPuzzleGameScene::build() {
    auto group = std::make_unique<GroupPuzzleGameController>();
    GroupPuzzleGameController* g = group.get();
    g->puzzle_game_piece_scene = [] { return build_piece(); };

    // --- The final puzzle's picture: the collage drawn live into a target of its own ---------------------
    auto* view =
        g->add<eng::OffscreenView>("SubViewport", eng::Vec2i(GroupPuzzleGameController::PUZZLE_TEXTURE_SIZE));
    view->set_active(false);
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
    board->set_scale(Vec2(BOARD_SCALE));
    auto* picture = board->add<TitleSpriteObject>("PuzzleFinalObject");
    picture->set_z_index(PuzzleGamePiece::Z_TOP + 1);
    picture->hide();
    g->group_puzzle_pieces = board;
    g->puzzle_final_object = picture;

    // --- The interface ---------------------------------------------------------------------------------
    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* clear = ui->clear_panel();

    auto* back = icon_button(clear, "ButtonBack", "back", true);
    back->set_anchors_and_offsets_preset(Control::Preset::TOP_LEFT, EDGE_MARGIN);
    ButtonMinimum* back_behaviour = ButtonMinimum::of(*back);
    back_behaviour->pressed_mouse.connect(g, [g] { g->_on_pressed_back(); });
    back_behaviour->pressed_controller.connect(g, [g] { g->_on_pressed_back(); });
    back->hide();
    g->button_back = back;

    auto* bottom = rotate_buttons<eng::HBoxContainer>(clear, "ButtonRotateBottom", g);
    bottom->set_anchors_and_offsets_preset(Control::Preset::CENTER_BOTTOM, EDGE_MARGIN);
    bottom->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BEGIN);
    g->button_rotate_bottom = bottom;
    auto* side = rotate_buttons<eng::VBoxContainer>(clear, "ButtonRotatePuzzle", g);
    side->set_anchors_and_offsets_preset(Control::Preset::BOTTOM_RIGHT, EDGE_MARGIN);
    side->set_grow_direction(Control::GrowDirection::BEGIN, Control::GrowDirection::BEGIN);
    g->button_rotate_puzzle = side;

    auto* lines = clear->add<eng::VBoxContainer>("Congratulations");
    lines->set_anchors_and_offsets_preset(Control::Preset::CENTER_TOP, EDGE_MARGIN);
    lines->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::END);
    lines->add_theme_constant_override("separation", 0);
    lines->set_mouse_filter(Control::MouseFilter::IGNORE);
    g->text_congratulations_1 = finale_line(lines, "TextCongratulations1", TEXT_FONT_SIZE);
    g->text_congratulations_2 = finale_line(lines, "TextCongratulations2", TEXT_FONT_SIZE - 10);

    auto* ok = clear->add<eng::Button>("ButtonOk");
    ok->set_focus_mode(Control::FocusMode::ALL);
    ButtonMinimum::Settings settings;
    settings.translation_key = "OK";
    ButtonMinimum* ok_behaviour = ButtonMinimum::attach(*ok, settings);
    ok_behaviour->pressed_mouse.connect(g, [g] { g->_on_pressed_ok(); });
    ok_behaviour->pressed_controller.connect(g, [g] { g->_on_pressed_ok(); });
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
    clock->set_grow_direction(Control::GrowDirection::BEGIN, Control::GrowDirection::END);
    clock->hide();
    g->timer_label = clock;

    auto* prompts = clear->add<PaddedPanel>("ControllerHelp", Vec2(24.0f, 20.0f));
    prompts->add_theme_stylebox_override("panel", rounded(eng::Color::hex(0x1F2433C8), 18.0f));
    prompts->set_mouse_filter(Control::MouseFilter::IGNORE);
    prompts->set_anchors_preset(Control::Preset::CENTER_LEFT);
    prompts->set_offset(eng::SIDE_LEFT, EDGE_MARGIN);
    prompts->set_grow_direction(Control::GrowDirection::END, Control::GrowDirection::BOTH);
    auto* column = prompts->add<eng::VBoxContainer>("Prompts");
    column->add_theme_constant_override("separation", 8);
    column->set_mouse_filter(Control::MouseFilter::IGNORE);
    const char* pictures[] = {"prompt_dpad", "prompt_a", "prompt_shoulders", "prompt_b"};
    for (std::size_t i = 0; i < std::size(PROMPT_KEYS); ++i) prompt(column, pictures[i], PROMPT_KEYS[i]);
    prompts->hide();
    g->controller_help.push_back(prompts);

    // Built only where it stays: the strip releases itself, with its buttons, outside debug builds.
    if (eng::Os::is_debug_build()) {
        add_debug_readout(*clear, Control::Preset::CENTER_TOP);
        DebugButtons* strip = add_debug_buttons(*clear);
        strip->set_offset(eng::SIDE_TOP, BUTTON_HEIGHT + 2.0f * EDGE_MARGIN);
        eng::Button* skip = add_debug_button(*strip, "ButtonSkipPuzzle", "skip");
        skip->pressed.connect(g, [g] { g->_on_pressed_skip_puzzle(); });
        skip->hide();
        g->button_skip_puzzle = skip;
    }
    return group;
}

}  // namespace game
