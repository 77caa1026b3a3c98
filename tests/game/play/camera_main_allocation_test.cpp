// The camera's frame work allocates nothing, whatever the hands are doing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/clock.h"
#include "tests/game/play/camera_main_allocation_counter.h"
#include "tests/game/play/camera_main_fixture.h"

namespace {

using camera_test::CameraMainFixture;

class CameraAllocations : public CameraMainFixture {
  public:
    // Frames of camera work alone: its events handed to it directly, then its frame update.
    std::int64_t allocations_over_frames(int count, const std::function<void(int)>& events) {
        const std::int64_t before = camera_alloc::allocations();
        for (int i = 0; i < count; ++i) {
            eng::clock::advance(FRAME);
            events(i);
            camera->_process(FRAME);
        }
        return camera_alloc::allocations() - before;
    }
    void drag_directly(int index, eng::Vec2 at) {
        drag_event.index = index;
        drag_event.position = at;
        drag_event.handled = false;
        camera->_unhandled_input(drag_event);
    }
    eng::InputEventScreenDrag drag_event;
};

TEST_F(CameraAllocations, NoneInAnyFrameOfCameraWork) {
    // The counter is live in this program, so a zero below means something.
    const std::int64_t before = camera_alloc::allocations();
    int* volatile probe = new int(1);
    delete probe;
    ASSERT_EQ(camera_alloc::allocations() - before, 1);

    start_play();
    const struct {
        const char* name;
        std::function<void()> set_up;
        std::function<void(CameraAllocations&, int)> each_frame;
    } cases[] = {
        {"two_fingers_pinching_and_dragging",
         [&] {
             press(0, {800, 500});
             press(1, {1200, 500});
             frame();
         },
         [](CameraAllocations& t, int i) {
             t.drag_directly(0, {800.0f - i, 500.0f + i});
             t.drag_directly(1, {1200.0f + i, 500.0f + i});
         }},
        {"one_finger_dragging",
         [&] {
             press(0, {800, 500});
             frame();
         },
         [](CameraAllocations& t, int i) {
             t.drag_directly(0, {800.0f - 3 * i, 500.0f});
         }},
        {"stick_scrolling_and_zoom_axis",
         [&] {
             hold("left_joystick_right", 0.7f);
             hold("zoom_out_axis", 0.5f);
         },
         [](CameraAllocations&, int) {}},
        {"scripted_move", [&] { camera->do_zoom_out_in(4.0); }, [](CameraAllocations&, int) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->_on_game_active(false);
        camera->_on_game_active(true);
        c.set_up();
        // The drag track fills over its first 100 ms and then only turns over.
        allocations_over_frames(10, [&](int i) { c.each_frame(*this, i); });
        EXPECT_EQ(allocations_over_frames(120, [&](int i) { c.each_frame(*this, 10 + i); }), 0);
        eng::InputMap::global().release_all();
    }
}

}  // namespace
