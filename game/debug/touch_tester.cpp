/*
 * Turns touch and drag events into marker positions in the world, with the finger index choosing
 * the marker. A press shows the marker, a drag moves it, and a release or cancel hides it.
 * Position and scale both depend on the current camera, so they are worked out again at each event
 * that shows a marker.
 */
#include "game/debug/touch_tester.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/platform/display.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "game/debug/debug_mode_follower.h"

namespace game {

TouchTester::TouchTester() : eng::Node2D("TouchTester") {}

eng::Vec2 TouchTester::world_point(eng::Vec2 screen_point) {
    eng::Display* display = eng::Display::current();
    eng::Vec2 half = display != nullptr ? display->visible_size() * 0.5f : eng::Vec2(0.0f);
    eng::Camera2D* camera = eng::Camera2D::current_of(nullptr);
    if (camera == nullptr) return screen_point - half;
    // The screen centre maps to the camera's position. With an 800 x 600 view, zoom 2 and the
    // camera at (100, 50), the point (600, 300) gives (200, 0) / 2 + (100, 50) = (200, 50).
    return (screen_point - half) / camera->zoom().x + camera->global_position();
}

void TouchTester::_ready() {
    if (!follow_debug_mode(*this)) return;
    if (touches.size() != FINGERS) eng::log("exactly 5 touch nodes need to be defined in touches variable");
    for (eng::Node2D* marker : touches)
        if (marker != nullptr) marker->hide();
}

void TouchTester::_unhandled_input(eng::InputEvent& event) {
    int index = -1;
    eng::Vec2 point{0.0f};
    bool show = false;
    if (const auto* touch = event.as<eng::InputEventScreenTouch>()) {
        index = touch->index;
        point = touch->position;
        show = touch->pressed && !touch->canceled;
    } else if (const auto* drag = event.as<eng::InputEventScreenDrag>()) {
        index = drag->index;
        point = drag->position;
        show = true;
    } else {
        return;
    }
    if (!is_visible_in_tree()) return;
    // A finger past the markers has none.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size() || touches[index] == nullptr) return;
    eng::Node2D* marker = touches[index];
    marker->set_visible(show);
    if (show) {
        // The lift is taken off in screen units before the conversion, so the gap to the finger
        // looks the same at any zoom.
        marker->set_global_position(world_point(point - eng::Vec2(0.0f, LIFT)));
        // The same size on screen whatever the camera's zoom.
        eng::Camera2D* camera = eng::Camera2D::current_of(nullptr);
        // Zoom 2 gives scale 0.5. The test also keeps a zero zoom out of the division.
        if (camera != nullptr && camera->zoom().x > 0.0f)
            marker->set_scale(eng::Vec2(1.0f / camera->zoom().x));
    }
    // Reached only when a marker took the event; events for other fingers are left unhandled.
    if (eng::SceneTree* t = tree()) t->set_input_as_handled();
}

TouchMarker::TouchMarker() : eng::Node2D("TouchMarker") {}

void TouchMarker::_draw(eng::Canvas& canvas) {
    canvas.draw_circle({0.0f, 0.0f}, RADIUS, eng::Color(1.0f, 0.25f, 0.4f, 0.8f));
}

}  // namespace game
