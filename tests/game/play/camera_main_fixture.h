// A play camera in a headless tree: a 2000x1000 visible area (view size 1 shows one patchwork unit per
// visible unit), the default input map, and helpers that send touches and actions through the tree.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "game/play/camera_main.h"
#include "game/services/resolution_monitor.h"

namespace camera_test {

class CameraMainFixture : public ::testing::Test {
  protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        eng::Os::set_user_args(user_args());
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::InputMap& input = eng::InputMap::global();
        input.load_default_actions();
        input.release_all();
        input.attach(tree);
        display.begin_frame();
        tree.root()->add<game::ResolutionMonitor>();
        camera = tree.root()->add<game::CameraMain>();
        camera->set_hooks({[this](std::string_view key, float pitch) {
                               sounds.push_back(std::string(key) + "@" + std::to_string(pitch).substr(0, 3));
                           },
                           [this] { return large_text; }});
        camera->single_tap_event.connect([this](eng::Vec2 at) { taps.push_back(at); });
        camera->hint_event.connect([this] { ++hints; });
        tree.step(FRAME);
    }
    void TearDown() override {
        eng::InputMap::global().release_all();
        eng::InputMap::global().detach();
        eng::Os::set_user_args({});
        eng::Os::set_features_override(std::nullopt);
    }
    virtual std::vector<std::string> user_args() const { return {}; }

    // A play on a 4000x3000 picture: limits 1.0 and 3.3 in this visible area.
    void start_play(eng::Vec2 picture = {4000, 3000}, double view_size = 2.0) {
        camera->set_patchwork_size(picture, 1.0);
        camera->_set_orthographic_size(view_size);
        camera->set_position({0, 0});
        camera->_on_game_active(true);
    }

    void send(std::unique_ptr<eng::InputEvent> event) { tree.push_input(std::move(event)); }
    void touch(int index, eng::Vec2 at, bool pressed, bool canceled = false) {
        auto e = std::make_unique<eng::InputEventScreenTouch>();
        e->index = index;
        e->position = at;
        e->pressed = pressed;
        e->canceled = canceled;
        send(std::move(e));
    }
    void press(int index, eng::Vec2 at) { touch(index, at, true); }
    void release(int index, eng::Vec2 at) { touch(index, at, false); }
    void cancel(int index, eng::Vec2 at) { touch(index, at, false, true); }
    void drag(int index, eng::Vec2 at) {
        auto e = std::make_unique<eng::InputEventScreenDrag>();
        e->index = index;
        e->position = at;
        send(std::move(e));
    }
    void action(const std::string& name, bool pressed = true) {
        auto e = std::make_unique<eng::InputEventAction>();
        e->action = name;
        e->pressed = pressed;
        e->strength = pressed ? 1.0f : 0.0f;
        send(std::move(e));
    }
    // Holds an action as a stick or key would, without an event.
    void hold(const std::string& name, float strength) {
        eng::InputMap::global().action_press(name, strength);
    }

    // One frame of `seconds`; queued events arrive at its start, after the clock has moved on.
    void frame(double seconds = FRAME) { tree.step(seconds); }
    void frames(int count, double seconds = FRAME) {
        for (int i = 0; i < count; ++i) tree.step(seconds);
    }

    eng::SceneTree tree{eng::TreeOptions{.manual_clock = true}};
    eng::Display display{nullptr, {2000, 1000}};
    game::CameraMain* camera = nullptr;
    std::vector<eng::Vec2> taps;
    std::vector<std::string> sounds;
    int hints = 0;
    bool large_text = false;
};

}  // namespace camera_test
