/*
 * Assembles the counter overlay in code and hands its icon and label to the controller. Everything
 * starts hidden and ignores the mouse. The icon and the "Center" node are placed from the same
 * margin and icon size, so they stay aligned.
 */
#include "game/success/group_puzzle_count_scene.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/success/group_puzzle_count_controller.h"

namespace game {

std::unique_ptr<GroupPuzzleCountController> GroupPuzzleCountScene::build() {
    using eng::Control;
    auto counter = std::make_unique<GroupPuzzleCountController>();
    GroupPuzzleCountController* c = counter.get();
    c->set_mouse_filter(Control::MouseFilter::IGNORE);

    auto* icon = c->add<eng::TextureRect>("PuzzleCountSprite");
    icon->set_texture(eng::TextureCache::load("assets/ui/puzzle_piece_white.png"));
    icon->set_expand(true);
    icon->set_mouse_filter(Control::MouseFilter::IGNORE);
    icon->set_rect({eng::Vec2(MARGIN), eng::Vec2(ICON_SIZE)});
    // The pivot is the icon's middle, 44 in from each side, so show_group grows it in place rather
    // than from a corner.
    icon->set_pivot_offset(eng::Vec2(ICON_SIZE * 0.5f));
    icon->set_modulate(PUZZLE_COLOR);
    icon->set_scale(eng::Vec2(0.0f));
    icon->hide();
    c->puzzle_count_sprite = icon;

    auto* text = c->add<eng::Label>("PuzzleCountText");
    text->add_theme_font_size_override("font_size", FONT_SIZE);
    text->add_theme_color_override("font_color", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    text->add_theme_color_override("font_outline_color", eng::Color(0.12f, 0.11f, 0.24f, 1.0f));
    text->add_theme_constant_override("outline_size", 6);
    text->set_mouse_filter(Control::MouseFilter::IGNORE);
    // Gives x = 20 + 88 + 12 = 120 and y = 20 + 44 - 30.8 = 33.2, which sets the text beside the
    // icon's middle.
    text->set_position({MARGIN + ICON_SIZE + 12.0f, MARGIN + ICON_SIZE * 0.5f - FONT_SIZE * 0.7f});
    text->hide();
    c->puzzle_count_text = text;

    auto* center = c->add<Control>("Center");
    center->set_mouse_filter(Control::MouseFilter::IGNORE);
    center->set_position(eng::Vec2(MARGIN + ICON_SIZE * 0.5f));

    c->hide();
    return counter;
}

}  // namespace game
