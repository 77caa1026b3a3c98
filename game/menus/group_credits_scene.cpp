/*
 * Builds the credits and lays them out for the size of the screen. Each entry of the line table
 * becomes a sliding item with a label, and the label is kept beside its full font size. One
 * closure works out the letter size, the backdrop width, the list area and the sparkle source; it
 * runs once at the end of the build and again whenever the panel is resized. Positions that depend
 * on the screen belong in that closure, since values set only during the build would go stale.
 */
#include "game/menus/group_credits_scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/canvas_layer.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/menus/group_credits_controller.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/black_background.h"
#include "game/widgets/label_localize.h"
#include "game/widgets/particle_scale.h"
#include "game/widgets/slide_container.h"
#include "game/widgets/text_button.h"

namespace game {

namespace {

using eng::Control;
using Kind = GroupCreditsScene::Kind;

// TEXT leaves the switch for the final return, which also covers a value outside the enum. With no
// default label, compilers can warn about a kind that is added without a case.
int font_size(Kind kind) {
    switch (kind) {
        case Kind::HEADING:
            return GroupCreditsScene::HEADING_FONT_SIZE;
        case Kind::NAMES:
            return GroupCreditsScene::NAMES_FONT_SIZE;
        case Kind::TEXT:
            break;
    }
    return GroupCreditsScene::TEXT_FONT_SIZE;
}

// The label sits inside a slide item, which is what the container gets as its child. The index
// only makes the names distinct, from "Line0" to "Line5". The font size is not set here, as the
// layout closure applies it.
eng::Label* line_label(SlideContainer* list, int index, const GroupCreditsScene::Line& line) {
    auto* item = list->add<SlideItem>("Line" + std::to_string(index));
    item->set_mouse_filter(Control::MouseFilter::IGNORE);
    eng::Label* label = item->add<LabelLocalize>("Text", line.translation_key);
    label->set_autowrap(true);
    label->set_horizontal_alignment(eng::HorizontalAlignment::CENTER);
    label->set_mouse_filter(Control::MouseFilter::IGNORE);
    if (line.kind == Kind::NAMES)
        label->add_theme_color_override("font_color", GroupCreditsScene::NAMES_COLOR);
    return label;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order on the screen.
const std::vector<GroupCreditsScene::Line>& GroupCreditsScene::lines() {
    // Names, licences and links stand inside the translated lines, as they are in every language.
    static const std::vector<Line> list = {
        {Kind::HEADING, "CREDITS"},    {Kind::TEXT, "CREDITS_MADE_BY"}, {Kind::TEXT, "CREDITS_PICTURES"},
        {Kind::TEXT, "CREDITS_NAMES"}, {Kind::TEXT, "CREDITS_FONTS"},   {Kind::NAMES, "CREDITS_LIBRARIES"},
    };
    return list;
}

std::unique_ptr<GroupCreditsController> GroupCreditsScene::build() {
    auto group = std::make_unique<GroupCreditsController>();
    GroupCreditsController* g = group.get();

    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    // A band down the middle of the screen that opens sideways.
    auto* backdrop = panel->add<BlackBackground>("CreditsBackground", PANEL_COLOR);
    // Both side anchors sit at the middle, so the band has no width of its own. Its width comes
    // from the custom minimum size, and growth in both directions keeps it centred.
    backdrop->set_anchor(eng::SIDE_LEFT, 0.5f);
    backdrop->set_anchor(eng::SIDE_RIGHT, 0.5f);
    backdrop->set_anchor(eng::SIDE_TOP, 0.0f);
    backdrop->set_anchor(eng::SIDE_BOTTOM, 1.0f);
    backdrop->set_offset(eng::SIDE_TOP, EDGE_MARGIN);
    backdrop->set_offset(eng::SIDE_BOTTOM, -EDGE_MARGIN);
    backdrop->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BOTH);
    backdrop->set_mouse_filter(Control::MouseFilter::IGNORE);
    backdrop->hide();
    g->credits_background = backdrop;

    auto* list = panel->add<SlideContainer>("SlideVBoxContainer");
    list->set_alignment(eng::BoxContainer::Alignment::CENTER);
    list->add_theme_constant_override("separation", 6);
    list->set_mouse_filter(Control::MouseFilter::IGNORE);
    // Holds the unscaled size of each label. Scaling a label's current size instead would shrink
    // it further with every resize.
    std::vector<std::pair<eng::Label*, int>> sized;
    int index = 0;
    for (const Line& line : lines())
        sized.emplace_back(line_label(list, index++, line), font_size(line.kind));
    g->slide_vbox_container = list;

    eng::Button* ok = add_text_button(*panel, "ButtonOk", {.translation_key = "OK", .back_button = true}, g,
                                      [g] { g->_on_pressed_ok(); });
    ok->set_anchors_preset(Control::Preset::CENTER_BOTTOM);
    ok->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BEGIN);
    // Equal top and bottom offsets give a box of no height, 32 above the screen's lower edge. The
    // button's minimum height then grows upwards from there.
    ok->set_offset(eng::SIDE_TOP, -EDGE_MARGIN * 2.0f);
    ok->set_offset(eng::SIDE_BOTTOM, -EDGE_MARGIN * 2.0f);
    ok->hide();
    g->button_ok = ok;

    // The sparkles have a layer of their own: they drift on for a while after the interface has closed.
    auto* sparkle_layer = g->add<eng::CanvasLayer>("ParticleLayer");
    sparkle_layer->set_layer(PARTICLE_LAYER);
    auto* area = sparkle_layer->add<Control>("ParticleArea");
    area->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
    area->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto* sparkles = area->add<ParticleScale>("PuzzleCompletionParticle", 48, 7.0);
    sparkles->set_texture(eng::TextureCache::load("assets/ui/sparkle.png"));
    eng::ParticleSettings& s = sparkles->settings();
    // The vertical axis points down, so the direction and the gravity both carry the sparkles down
    // the screen.
    s.direction = {0.0f, 1.0f};
    s.spread = 0.5f;
    s.gravity = {0.0f, 18.0f};
    s.initial_velocity = {50.0f, 110.0f};
    s.scale = {0.3f, 0.8f};
    s.color = eng::Color(1.0f, 0.86f, 0.45f, 1.0f);
    // The alpha ends at zero, so a sparkle fades out and does not vanish at full strength.
    s.color_end = eng::Color(0.56f, 0.77f, 1.0f, 0.0f);
    sparkles->set_emitting(false);
    sparkles->hide();
    g->puzzle_completion_particle = sparkles;

    // Everything follows the width of the screen: the backdrop is as wide as it allows, the lines wrap
    // inside.
    auto fit = [panel, backdrop, list, sparkles, sized] {
        const eng::Vec2 size = panel->size();
        // A short screen (a phone held sideways, large text) takes smaller letters, so every line still fits.
        const float scale = std::clamp(size.y / FULL_SIZE_HEIGHT, MIN_TEXT_SCALE, 1.0f);
        // Sizes are rounded to the nearest whole number. A height of 600 gives a scale of about
        // 0.77, so 18 becomes 14; a height of 400 would give 0.51 but is held at 0.6, so 18
        // becomes 11.
        for (const auto& [label, base] : sized)
            label->add_theme_font_size_override("font_size", static_cast<int>(std::lround(base * scale)));
        const float width = std::min(PANEL_WIDTH, size.x - 2.0f * EDGE_MARGIN);
        // An open backdrop follows at once; one that is opening or closing takes the width with its next
        // step.
        const bool open = backdrop->custom_minimum_size().x >= backdrop->target_width;
        // The test above has to read the old target first. Against a new, wider target, a fully
        // open backdrop would count as still opening and would not be resized here.
        backdrop->target_width = width;
        if (open) backdrop->set_custom_minimum_size({width, backdrop->minimum_height});
        // On a screen 800 wide the backdrop gets 768 and the text 712, which puts the list's left
        // edge at 44. At 1280 the backdrop stops at 1000.
        const float text_width = width - 2.0f * TEXT_PADDING;
        // A height of 600 gives the list 464, from 32 to 496. OK has its lower edge at 568, which
        // leaves the 72 of OK_ROOM between them. The lower bound of zero keeps a very low screen
        // from giving a negative height.
        list->set_rect({{(size.x - text_width) * 0.5f, EDGE_MARGIN * 2.0f},
                        {text_width, std::max(0.0f, size.y - EDGE_MARGIN * 4.0f - OK_ROOM)}});
        // The source sits 24 above the top edge, so sparkles appear from outside the screen. From
        // the centre, half the width to either side covers all of it.
        sparkles->set_position({size.x * 0.5f, -24.0f});
        sparkles->settings().emission_extents = {size.x * 0.5f, 8.0f};
    };
    // The closure holds its pointers and the size list by value, because it is called long after
    // build has returned. The direct call below gives the first layout without waiting for a
    // resize.
    panel->resized.connect(g, fit);
    fit();
    return group;
}

}  // namespace game
