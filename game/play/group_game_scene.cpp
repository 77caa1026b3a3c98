/*
 * Builds the whole play screen in code and hands it over as one GroupGameController. build() adds
 * the picture, hint and sounds directly under the group, then the interface layer with its
 * buttons, object list, countdown, prompts, miss marker and find label, storing a pointer to each
 * part in the controller's public fields. No button is connected to a controller handler here:
 * _ready does that from those fields, so they must be filled before it runs.
 */
#include "game/play/group_game_scene.h"

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/canvas_layer.h"
#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/debug/debug_buttons.h"
#include "game/debug/debug_tools.h"
#include "game/play/found_object_audio.h"
#include "game/play/found_object_label.h"
#include "game/play/group_game_controller.h"
#include "game/play/hint.h"
#include "game/play/mistake.h"
#include "game/play/object_list.h"
#include "game/play/object_list_item.h"
#include "game/play/padded_panel.h"
#include "game/play/patchwork_split.h"
#include "game/play/play_controls.h"
#include "game/play/spotlight.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/timer_label.h"

namespace game {

namespace {

using eng::Control;
using eng::Vec2;

// The result can be null, so callers that must not store an empty stream test it first.
std::shared_ptr<eng::AudioStream> sound(const char* name) {
    return eng::AudioStream::load(
        eng::content_file(std::string(GroupGameScene::SOUNDS) + name + ".ogg").string());
}

std::shared_ptr<eng::StyleBoxFlat> rounded(eng::Color fill, eng::Color border, float radius,
                                           float border_width) {
    auto style = std::make_shared<eng::StyleBoxFlat>();
    style->set_bg_color(fill);
    style->set_border_color(border);
    style->set_border_width_all(border_width);
    style->set_corner_radius_all(radius);
    return style;
}

// A pill icon button in a corner, `offset` from where the corner puts it.
eng::TextureButton* icon_button(Control* parent, const char* name, const char* picture,
                                Control::Preset corner, Vec2 offset, bool back = false) {
    // The preset places the button against its corner and sets its position, so the offset has to
    // be added afterwards; applied earlier, it would be overwritten.
    eng::TextureButton* button = PlayControls::add_icon_button(*parent, name, picture, back);
    button->set_anchors_and_offsets_preset(corner, GroupGameScene::EDGE_MARGIN);
    button->set_position(button->position() + offset);
    return button;
}

}  // namespace

// The caller receives ownership of the group, while services and camera are only pointed at and
// must outlive it. Either may be null, in which case the controller's _ready looks for the frame's
// own.
std::unique_ptr<GroupGameController> GroupGameScene::build(PlayServices* services, PlayCamera* camera) {
    auto group = std::make_unique<GroupGameController>();
    GroupGameController* g = group.get();
    g->set_services(services);
    g->set_camera(camera);

    // --- In the patchwork's world -----------------------------------------------------------------------
    g->patchwork_split = g->add<PatchworkSplit>();
    auto* hint = g->add<Hint>();
    hint->spotlight = hint->add<Spotlight>();
    g->hint_node = hint;
    auto* audio = g->add<FoundObjectAudio>();
    // A sound that does not load is left out, so the list holds only usable streams and may have
    // fewer than three.
    for (const char* name : {"found_1", "found_2", "found_3"}) {
        if (auto s = sound(name)) audio->found.push_back(std::move(s));
    }
    audio->found_final = sound("found_final");
    g->found_object_audio = audio;

    // --- The interface layer: what it holds moves into its safe area's clear panel when it is ready -------
    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui_layer = ui;
    Control* clear = ui->clear_panel();

    // One button height plus a gap of 12. The right-hand column uses multiples of it: hint at 0,
    // zoom in at one step, zoom out at two. If the height were 60, the offsets would be 0, 72 and
    // 144.
    const float step = PlayControls::BUTTON_HEIGHT + 12.0f;
    g->button_back = icon_button(clear, "ButtonBack", "back", Control::Preset::TOP_LEFT, {0.0f, 0.0f}, true);
    g->button_hint = icon_button(clear, "ButtonHint", "hint", Control::Preset::TOP_RIGHT, {0.0f, 0.0f});
    g->button_zoom_in =
        icon_button(clear, "ButtonZoomIn", "zoom_in", Control::Preset::TOP_RIGHT, {0.0f, step});
    g->button_zoom_out =
        icon_button(clear, "ButtonZoomOut", "zoom_out", Control::Preset::TOP_RIGHT, {0.0f, 2.0f * step});
    // Built only where it stays: the strip releases itself, with its buttons, outside debug builds.
    if (eng::Os::is_debug_build()) {
        add_debug_readout(*clear, Control::Preset::CENTER_TOP);
        DebugButtons* strip = add_debug_buttons(*clear);
        strip->set_offset(eng::SIDE_TOP, step);
        // Outside debug builds button_cheat stays null, which the controller's connection and
        // visibility code accepts.
        g->button_cheat = add_debug_button(*strip, "ButtonCheat", "find");
    }

    // The list runs along the bottom edge and grows upward as its rows wrap.
    auto* list = clear->add<ObjectList>();
    // Both vertical anchors sit on the bottom edge and both vertical offsets are equal, so the box
    // starts with no height, one margin above the edge. Growth toward BEGIN then extends it upward
    // only: in a panel 720 high with a margin of 20, content 90 high would span 610 to 700.
    list->set_anchor(eng::SIDE_LEFT, 0.0f);
    list->set_anchor(eng::SIDE_RIGHT, 1.0f);
    list->set_anchor(eng::SIDE_TOP, 1.0f);
    list->set_anchor(eng::SIDE_BOTTOM, 1.0f);
    list->set_offset(eng::SIDE_LEFT, EDGE_MARGIN);
    list->set_offset(eng::SIDE_RIGHT, -EDGE_MARGIN);
    list->set_offset(eng::SIDE_TOP, -EDGE_MARGIN);
    list->set_offset(eng::SIDE_BOTTOM, -EDGE_MARGIN);
    list->set_grow_direction(Control::GrowDirection::BOTH, Control::GrowDirection::BEGIN);
    list->set_alignment(eng::FlowContainer::Alignment::CENTER);
    list->add_theme_constant_override("h_separation", 10);
    list->add_theme_constant_override("v_separation", 10);
    // The list spans the full width, so it ignores the pointer to let taps between the names reach
    // the picture behind it.
    list->set_mouse_filter(Control::MouseFilter::IGNORE);
    // Items take the theme's panel and label: white outlined names on dark panels read over any picture.
    list->object_list_item_scene = [] {
        // A factory instead of a finished node: every call makes a separate item and passes its
        // ownership to the caller.
        auto item = std::make_unique<ObjectListItem>();
        item->label()->add_theme_font_size_override("font_size", LIST_FONT_SIZE);
        return item;
    };
    g->object_list = list;

    // A child of the list, so the countdown flows and wraps together with the names instead of
    // needing a place of its own.
    auto* timer_panel = list->add<PaddedPanel>(ObjectList::TIMER_PANEL, Vec2(32.0f, 12.0f));
    timer_panel->add_theme_stylebox_override(
        "panel", rounded(eng::Color::hex(0x2B5883F0), eng::Color::hex(0xFFFFFFFF), 16.0f, 3.0f));
    timer_panel->set_mouse_filter(Control::MouseFilter::STOP);  // the countdown is a pill of the list too
    auto* countdown = timer_panel->add<TimerLabel>("TimerLabel", TimerLabel::format_time(0));
    countdown->add_theme_font_size_override("font_size", 30);
    countdown->add_theme_color_override("font_color", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Starts hidden because only a speed play updates the countdown; the controller's show_timer
    // reveals it.
    timer_panel->hide();
    g->timer_container = timer_panel;
    g->timer_label = countdown;

    // The prompts stand in a column along the left edge, under the back button.
    const char* pictures[] = {"prompt_a", "prompt_stick_l", "prompt_stick_r", "prompt_y", "prompt_b"};
    // The whole column is added as a single entry, so the controller shows and hides all the
    // prompts at once.
    g->controller_help.push_back(
        PlayControls::add_controller_help(*clear, EDGE_MARGIN, pictures, PROMPT_KEYS));

    // These two stay in the layer itself: they are placed at screen points, whatever the margins.
    auto* mistake = ui->add<Mistake>();
    // Membership has to be in place before the layer becomes ready, since that is when its other
    // children are moved into the clear panel.
    mistake->add_to_group(BaseUiReparent::IGNORE_GROUP);
    auto* marker = mistake->add<eng::TextureRect>("Marker");
    marker->set_texture(PlayControls::icon("miss"));
    marker->set_expand(true);
    marker->set_mouse_filter(Control::MouseFilter::IGNORE);
    // Centred on the parent's origin, so the middle of the marker falls on the tapped point: a
    // size of 64 would put its corner at (-32, -32).
    marker->set_rect({Vec2(-MARKER_SIZE * 0.5f), Vec2(MARKER_SIZE)});
    // Without the sound file the stream is left unset, and the marker is still built.
    if (auto miss = sound("miss")) mistake->audio()->set_stream(std::move(miss));
    g->mistake_node = mistake;

    // Placed by the controller at each find, so it gets only its styling here; the outline keeps
    // white text readable over bright parts of the picture.
    auto* label = ui->add<FoundObjectLabel>();
    label->add_to_group(BaseUiReparent::IGNORE_GROUP);
    label->add_theme_font_size_override("font_size", FOUND_LABEL_FONT_SIZE);
    label->add_theme_color_override("font_color", eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    label->add_theme_color_override("font_outline_color", eng::Color::hex(0x1F2433FF));
    label->add_theme_constant_override("outline_size", 6);
    g->found_object_label = label;

    return group;
}

}  // namespace game
