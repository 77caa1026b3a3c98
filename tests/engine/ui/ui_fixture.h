// A tree with the interface attached, the default actions, and helpers that send pointer and action events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/ui/gui.h"

// Gui::global() is one object for the whole process, while the tree and the map are made anew for
// each test. TearDown therefore has to unhook it from both.
class UiFixture : public testing::Test {
  public:
    void SetUp() override {
        tree = std::make_unique<eng::SceneTree>(eng::TreeOptions{true});
        map.load_default_actions();
        map.attach(*tree);
        eng::Gui& gui = eng::Gui::global();
        gui.reset();
        gui.set_input_map(&map);
        gui.set_default_rtl(false);
        gui.set_default_theme(nullptr);
        gui.set_visible_size({1280.0f, 720.0f});
        gui.attach(*tree);
        layer = tree->root()->add<eng::CanvasLayer>("UI");
    }
    void TearDown() override {
        // The interface and the map let go while the tree still exists; only then is the tree
        // destroyed.
        eng::Gui::global().detach();
        map.detach();
        tree.reset();
        eng::Gui::global().reset();
        // The interface was given a plain pointer to a map that dies with this fixture, so it must
        // not keep it for the next test.
        eng::Gui::global().set_input_map(nullptr);
        eng::Gui::global().set_default_rtl(false);
    }
    void settle() { eng::Gui::global().flush_layout(); }
    // Takes ownership of the event and steps the tree once, so a test can check the result
    // straight after the call.
    template <class E>
    void send(std::unique_ptr<E> event) {
        tree->push_input(std::move(event));
        tree->step();
    }
    void mouse_move(eng::Vec2 at) {
        auto e = std::make_unique<eng::InputEventMouseMotion>();
        e->position = at;
        send(std::move(e));
    }
    void mouse_button(eng::Vec2 at, bool pressed, int button = 1) {
        auto e = std::make_unique<eng::InputEventMouseButton>();
        e->position = at;
        e->pressed = pressed;
        e->button = button;
        send(std::move(e));
    }
    void click(eng::Vec2 at) {
        // The pointer moves onto the target before the press. A click therefore takes three steps
        // of the tree: move, press and release.
        mouse_move(at);
        mouse_button(at, true);
        mouse_button(at, false);
    }
    // A press of the action and its release, the way the stick translator sends them.
    void action(const std::string& name) {
        eng::InputMap::send_action(*tree, name);
        tree->step();
    }

    std::unique_ptr<eng::SceneTree> tree;
    eng::InputMap map;
    eng::CanvasLayer* layer = nullptr;
};
