/*
 * Lays out a bottom-anchored box twice, before and after its child doubles in height, and checks
 * where the extra room goes for each vertical grow direction. Every case builds its own tree and
 * attaches it to the one global Gui, which is reset before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "engine/ui/v_box_container.h"

namespace {

// A free-standing box anchored to the bottom of its parent grows upward, or about its middle, when what it
// holds needs more room, and keeps its anchored edge where it was.
TEST(ContainerGrowth, FreeStandingBoxGrowsByItsGrowDirectionWhenAChildGrows) {
    struct Case {
        eng::Control::GrowDirection grow;
        float top, bottom;
    };
    // The parent is 400 high and the offsets put the box at 350..400. The child then needs 50
    // more: BEGIN moves the top up to 300, BOTH moves each edge by 25, END moves the bottom to
    // 450.
    const Case cases[] = {
        {eng::Control::GrowDirection::BEGIN, 300.0f, 400.0f},
        {eng::Control::GrowDirection::BOTH, 325.0f, 425.0f},
        {eng::Control::GrowDirection::END, 350.0f, 450.0f},
    };
    for (const Case& c : cases) {
        eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
        eng::Gui::global().reset();
        eng::Gui::global().set_visible_size({800, 400});
        eng::Gui::global().attach(tree);
        auto* layer = tree.root()->add<eng::CanvasLayer>("UI");
        auto* parent = layer->add<eng::Control>("Parent");
        parent->set_anchors_and_offsets_preset(eng::Control::Preset::FULL_RECT);
        auto* box = parent->add<eng::VBoxContainer>("Box");
        box->set_anchors_and_offsets_preset(eng::Control::Preset::CENTER_BOTTOM);
        box->set_grow_direction(eng::Control::GrowDirection::BOTH, c.grow);
        // Set after the preset, which writes the offsets too.
        box->set_offset(eng::SIDE_TOP, -50.0f);
        box->set_offset(eng::SIDE_BOTTOM, 0.0f);
        auto* child = box->add<eng::Control>("Child");
        child->set_custom_minimum_size({100.0f, 50.0f});
        // Settles the box at its first height, so that the second pass is real growth.
        tree.step();
        eng::Gui::global().flush_layout();
        child->set_custom_minimum_size({100.0f, 100.0f});
        tree.step();
        eng::Gui::global().flush_layout();
        EXPECT_FLOAT_EQ(box->position().y, c.top) << static_cast<int>(c.grow);
        EXPECT_FLOAT_EQ(box->position().y + box->size().y, c.bottom) << static_cast<int>(c.grow);
        // The tree dies at the end of this iteration, so the global Gui must let go of it first.
        eng::Gui::global().detach();
        eng::Gui::global().reset();
    }
}

}  // namespace
