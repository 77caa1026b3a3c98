/*
 * Assembles small pieces of interface under a parent given by the caller and returns a pointer to
 * what was added. Both builders get their pictures through icon, the one place that turns a
 * picture's name into a path. The controller panel is built from the outside in, with one call of
 * prompt per key, and is handed back hidden for the caller to show.
 */
#include "game/play/play_controls.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/v_box_container.h"
#include "game/play/direction_texture_button.h"
#include "game/play/padded_panel.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/label_localize.h"

namespace game {

namespace {

using eng::Control;
using eng::Vec2;

// One controller prompt: the pad's button and what it does, in the player's language.
Control* prompt(Control& parent, const char* picture, const char* key) {
    auto* row = parent.add<eng::HBoxContainer>(std::string("Prompt_") + key);
    row->add_theme_constant_override("separation", 6);
    row->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* image = row->add<eng::TextureRect>("Icon");
    image->set_texture(PlayControls::icon(picture));
    // Lets the picture scale to the square set below, keeping its proportions, instead of imposing
    // its own size on the row.
    image->set_expand(true);
    image->set_stretch_mode(eng::TextureRect::StretchMode::KEEP_ASPECT_CENTERED);
    image->set_custom_minimum_size({PlayControls::PROMPT_ICON_SIZE, PlayControls::PROMPT_ICON_SIZE});
    image->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* label = row->add<LabelLocalize>("Text", key);
    label->set_size_flags_vertical(Control::SIZE_SHRINK_CENTER);
    label->add_theme_font_size_override("font_size", 24);
    return row;
}

}  // namespace

std::shared_ptr<eng::Texture> PlayControls::icon(const std::string& name) {
    // The name comes without folder or ending: "back" becomes "assets/ui/back.png".
    return eng::TextureCache::load(std::string(ICONS) + name + ".png");
}

eng::TextureButton* PlayControls::add_icon_button(Control& parent, const std::string& name,
                                                  const std::string& picture, bool back) {
    eng::TextureButton* button = nullptr;
    // A back button needs two pictures: for "back" both back.png and back_rtl.png must exist under
    // ICONS.
    if (back) {
        auto* arrow = parent.add<DirectionTextureButton>(name);
        arrow->set_textures(icon(picture), icon(picture + "_rtl"));
        button = arrow;
    } else {
        button = parent.add<eng::TextureButton>(name);
        button->set_texture_normal(icon(picture));
    }
    ButtonMinimum::Settings settings;
    settings.back_button = back;
    // Focus is turned off in both places: in the attached behaviour here and on the button itself
    // below.
    settings.allow_focus = false;
    ButtonMinimum::attach(*button, settings);
    // Without this the picture's own size would count towards the button's, and pills with
    // different pictures could differ.
    button->set_ignore_texture_size(true);
    button->set_focus_mode(Control::FocusMode::NONE);
    const Vec2 size(BUTTON_WIDTH, BUTTON_HEIGHT);
    button->set_custom_minimum_size(size);
    // The minimum is only a lower bound; this gives the size at once, also under a parent that
    // does not lay out its children.
    button->set_size(size);
    return button;
}

PaddedPanel* PlayControls::add_controller_help(Control& parent, float margin,
                                               std::span<const char* const> pictures,
                                               std::span<const char* const> keys) {
    auto* prompts = parent.add<PaddedPanel>("ControllerHelp", Vec2(24.0f, 20.0f));
    auto style = std::make_shared<eng::StyleBoxFlat>();
    style->set_bg_color(eng::Color::hex(0x1F2433C8));
    style->set_corner_radius_all(18.0f);
    prompts->add_theme_stylebox_override("panel", style);
    // Set on the panel, the column, the rows and the icons one by one, so that the help does not
    // catch the pointer over the play.
    prompts->set_mouse_filter(Control::MouseFilter::IGNORE);
    prompts->set_anchors_preset(Control::Preset::CENTER_LEFT);
    prompts->set_offset(eng::SIDE_LEFT, margin);
    // The panel grows rightwards from the margin and equally up and down, so it stays centred on
    // the left edge however many prompts it holds.
    prompts->set_grow_direction(Control::GrowDirection::END, Control::GrowDirection::BOTH);
    auto* column = prompts->add<eng::VBoxContainer>("Prompts");
    column->add_theme_constant_override("separation", 8);
    column->set_mouse_filter(Control::MouseFilter::IGNORE);
    // The keys set the number of prompts, so `pictures` must have at least as many entries;
    // surplus pictures are ignored.
    for (std::size_t i = 0; i < keys.size(); ++i) prompt(*column, pictures[i], keys[i]);
    prompts->hide();
    return prompts;
}

}  // namespace game
