// A player's hands on a running tree, a frame at a time: runs of frames, and clicks, keys, taps, pad buttons
// and actions as the events a player's devices give, a frame apart. The fixture says what a frame is: its
// length, and what it steps or draws besides the tree.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/ui/control.h"

namespace test {

class PlayerDriver {
  public:
    virtual ~PlayerDriver() = default;
    PlayerDriver(const PlayerDriver&) = delete;
    PlayerDriver& operator=(const PlayerDriver&) = delete;

    // One frame of the fixture's length.
    virtual void step() = 0;

    // Frames for as long as `seconds`.
    void run(double seconds) {
        for (long i = 0, n = std::lround(seconds / frame_); i < n; ++i) step();
    }
    // Frames until `done` holds, for `max_seconds` at the most; whether it came to hold.
    bool run_until(const std::function<bool()>& done, double max_seconds) {
        for (long i = 0, n = std::lround(max_seconds / frame_); i < n; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // An event for the next frame to handle.
    void push(std::unique_ptr<eng::InputEvent> event) { driven_tree().push_input(std::move(event)); }
    // The pointer moved over a point of the visible area, pressed and released there: a frame each.
    void click(eng::Vec2 at) {
        auto move = std::make_unique<eng::InputEventMouseMotion>();
        move->position = at;
        push(std::move(move));
        step();
        press_and_release<eng::InputEventMouseButton>([&](auto& e) { e.position = at; });
    }
    // A click on the middle of a control.
    void click(const eng::Control& control) { click(control.global_rect().center()); }
    // A key pressed and released, a frame each, by its SDL keycode.
    void key(int keycode) {
        press_and_release<eng::InputEventKey>([&](auto& e) { e.keycode = keycode; });
    }
    // A short touch of finger 0 at a point of the visible area: two frames down, two up.
    void tap(eng::Vec2 at) {
        press_and_release<eng::InputEventScreenTouch>([&](auto& e) { e.position = at; }, 2);
    }
    // A controller's button pressed and released, a frame each (an SDL game controller button).
    void pad_button(int button) {
        press_and_release<eng::InputEventJoypadButton>([&](auto& e) { e.button = button; });
    }
    // A named action pressed and released, a frame each, as a key or a controller button gives it.
    void press_action(const std::string& action) {
        press_and_release<eng::InputEventAction>([&](auto& e) { e.action = action; });
    }

  protected:
    explicit PlayerDriver(double frame) : frame_(frame) {}

    // The tree the player's events go to.
    virtual eng::SceneTree& driven_tree() = 0;

  private:
    // The event `fill` describes, pressed and then released, each followed by `frames` frames.
    template <class Event, class Fill>
    void press_and_release(Fill fill, int frames = 1) {
        for (bool pressed : {true, false}) {
            auto event = std::make_unique<Event>();
            fill(*event);
            event->pressed = pressed;
            push(std::move(event));
            for (int i = 0; i < frames; ++i) step();
        }
    }

    double frame_;
};

}  // namespace test
