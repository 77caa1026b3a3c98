/*
 * Nests full-screen panels in a canvas layer and sorts the scene's own children into them. The
 * constructor builds the outer panel, the safe area within it and the clear panel within that;
 * _ready then moves the children once the scene has attached them. Ordinary children land inside
 * the safe area, those of the full-screen group in the outer panel, and those of the ignore group
 * stay on the layer.
 */
#include "game/widgets/base_ui_reparent.h"

#include <memory>
#include <vector>

#include "engine/data/random_source.h"
#include "engine/platform/os.h"
#include "engine/ui/style_box_empty.h"

namespace game {

namespace {

// The layout panels cover the screen but neither draw nor take the pointer from what lies behind them.
template <class T>
T* see_through(T* control) {
    control->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
    control->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    return control;
}

}  // namespace

BaseUiReparent::BaseUiReparent(std::string name) : eng::CanvasLayer(std::move(name)) {
    // One empty style box serves both panels, so neither paints a background.
    auto empty = std::make_shared<eng::StyleBoxEmpty>();
    full_screen_panel_ = see_through(add<eng::Panel>("Panel"));
    full_screen_panel_->add_theme_stylebox_override("panel", empty);
    safe_area_ = see_through(full_screen_panel_->add<SafeArea>("SafeArea"));
    clear_panel_ = see_through(safe_area_->add<eng::Panel>("ClearPanel"));
    clear_panel_->add_theme_stylebox_override("panel", empty);
    auto* label = clear_panel_->add<eng::Label>("SceneLabel");
    label->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    scene_label_ = label;
}

void BaseUiReparent::_ready() {
    // A second _ready would shift the label again and sort anew, so the work is done once.
    if (moved_) return;
    moved_ = true;
    if (eng::Label* label = scene_label_.get()) {
        if (eng::Os::is_debug_build()) {
            label->set_text(parent() ? parent()->name() : name());
            eng::RandomSource& random = eng::RandomSource::global();
            double dx = random.randf_range(0.0, SCENE_LABEL_JITTER);
            double dy = random.randf_range(0.0, SCENE_LABEL_JITTER);
            // The random offset is added to the label's present position, up to SCENE_LABEL_JITTER
            // on each axis.
            label->set_position(label->position() +
                                eng::Vec2(static_cast<float>(dx), static_cast<float>(dy)));
        } else {
            label->queue_free();
        }
    }
    move_children();
}

void BaseUiReparent::move_children() {
    // Gathered first and moved afterwards, because reparenting changes the list of children being
    // walked.
    std::vector<eng::Node*> to_clear_panel;
    std::vector<eng::Node*> to_full_screen;
    for (const auto& child : children()) {
        eng::Node* node = child.get();
        // The outer panel is itself a child of the layer and must not be moved into its own
        // descendant.
        if (node == full_screen_panel_) continue;
        // Tested first, so a node in both groups counts as full screen.
        if (node->is_in_group(FULL_SCREEN_GROUP)) {
            to_full_screen.push_back(node);
        } else if (!node->is_in_group(IGNORE_GROUP)) {
            to_clear_panel.push_back(node);
        }
    }
    // Each list keeps the scene's order, so siblings are moved in the order they had.
    for (eng::Node* node : to_clear_panel) node->reparent(clear_panel_, false);
    for (eng::Node* node : to_full_screen) node->reparent(full_screen_panel_, false);
}

}  // namespace game
