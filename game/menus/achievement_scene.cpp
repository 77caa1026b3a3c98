/*
 * Builds the widget tree of one achievement row in code and stores pointers to its parts in the
 * row, which Achievement then fills and lays out. The row owns the widgets; the stored pointers
 * only refer to them. Children are added from back to front: backdrop, focus frame, content. Texts
 * and progress stay empty here until the row's setup() is called.
 */
#include "game/menus/achievement_scene.h"

#include "engine/data/scene_library.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/v_box_container.h"
#include "game/menus/achievement.h"
#include "game/services/focus_manager.h"

namespace game {

namespace {

using eng::Control;

// Makes a new style on each call, so rows share no style object.
std::shared_ptr<eng::StyleBox> row_style() {
    auto style = std::make_shared<eng::StyleBoxFlat>();
    style->set_bg_color(AchievementScene::ROW_COLOR);
    style->set_corner_radius_all(16.0f);
    return style;
}

// The buttons' focus frame, drawn inside the row: a list cuts whatever stands outside its rows.
std::shared_ptr<eng::StyleBox> focus_style() {
    // The cast gives null when the loaded style is missing or is not a flat one; both cases fall
    // back to the frame set up below.
    auto shared = std::dynamic_pointer_cast<eng::StyleBoxFlat>(
        eng::StyleBox::load_content(FocusManager::FOCUS_STYLE_PATH));
    // Works on a copy, because the margin change further down would otherwise reach every other
    // user of the loaded style.
    auto style =
        shared ? std::make_shared<eng::StyleBoxFlat>(*shared) : std::make_shared<eng::StyleBoxFlat>();
    if (!shared) {
        style->set_draw_center(false);
        style->set_border_width_all(4.0f);
        style->set_border_color(eng::Color(1.0f, 0.78f, 0.24f, 1.0f));
        style->set_corner_radius_all(18.0f);
    }
    // Applies to the copied and the fallback style alike, so neither draws past the row's edge.
    style->set_expand_margin_all(0.0f);
    return style;
}

// Labels ignore the mouse so that the pointer reaches the row behind them.
eng::Label* text(Control* parent, const char* name, int font_size, eng::Color color) {
    auto* label = parent->add<eng::Label>(name);
    label->add_theme_font_size_override("font_size", font_size);
    label->add_theme_color_override("font_color", color);
    label->set_mouse_filter(Control::MouseFilter::IGNORE);
    return label;
}

}  // namespace

std::unique_ptr<Achievement> AchievementScene::build() {
    auto row = std::make_unique<Achievement>("Achievement");
    Achievement* r = row.get();
    // The row alone takes the pointer; the widgets inside it are set to IGNORE.
    r->set_mouse_filter(Control::MouseFilter::STOP);
    // No minimum width is set here: the list decides how wide a row is.
    r->set_custom_minimum_size({0.0f, ROW_HEIGHT});

    auto* background = r->add<eng::Panel>("Background");
    background->add_theme_stylebox_override("panel", row_style());
    background->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* frame = r->add<eng::Panel>("FocusPanel");
    frame->add_theme_stylebox_override("panel", focus_style());
    frame->set_mouse_filter(Control::MouseFilter::IGNORE);
    // Starts hidden, and Achievement shows it when focus arrives in controller mode.
    frame->hide();
    r->focus_panel = frame;

    auto* content = r->add<eng::HBoxContainer>("Content");
    content->add_theme_constant_override("separation", 16);
    content->set_mouse_filter(Control::MouseFilter::IGNORE);
    r->content = content;

    auto* icon = content->add<eng::TextureRect>("AchievementTexture");
    icon->set_expand(true);
    icon->set_stretch_mode(eng::TextureRect::StretchMode::KEEP_ASPECT_CENTERED);
    icon->set_custom_minimum_size(eng::Vec2(ICON_SIZE));
    // Keeps the icon at its own height in the middle. At the minimum row height the padding leaves
    // 136 - 16 = 120, so the 80 high icon has 20 free above and below.
    icon->set_size_flags_vertical(Control::SIZE_SHRINK_CENTER);
    icon->set_mouse_filter(Control::MouseFilter::IGNORE);
    r->achievement_texture = icon;

    auto* texts = content->add<eng::VBoxContainer>("Texts");
    // The texts take the width the others leave. In a row 600 wide the content has 584; less the
    // icon, the percentage and two gaps of 16, that is 392.
    texts->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
    texts->set_alignment(eng::BoxContainer::Alignment::CENTER);
    texts->add_theme_constant_override("separation", 2);
    texts->set_mouse_filter(Control::MouseFilter::IGNORE);
    r->name_label = text(texts, "NameLabel", NAME_FONT_SIZE, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    r->description_label = text(texts, "DescriptionLabel", DESCRIPTION_FONT_SIZE, DESCRIPTION_COLOR);
    // Only the description wraps, so a long title is not broken into lines.
    r->description_label->set_autowrap(true);

    r->progress_label =
        text(content, "ProgressLabel", PROGRESS_FONT_SIZE, eng::Color(1.0f, 0.78f, 0.24f, 1.0f));
    // A fixed least width keeps "5%" and "74%" from shifting the text column between rows that
    // show a percentage.
    r->progress_label->set_custom_minimum_size({PROGRESS_WIDTH, 0.0f});
    r->progress_label->set_horizontal_alignment(eng::HorizontalAlignment::RIGHT);
    r->progress_label->set_vertical_alignment(eng::Label::VerticalAlignment::CENTER);

    // Set at build time, since update() falls back to this texture for every row not yet reached.
    r->empty_texture = eng::TextureCache::load(EMPTY_TEXTURE_PATH);
    return row;
}

// Callers get the row as a plain node, and each call of the factory builds a new one.
void AchievementScene::register_scene() {
    eng::SceneLibrary::register_factory(
        PATH, [] { return std::unique_ptr<eng::Node>(build()); }, "Achievement");
}

}  // namespace game
