/*
 * Checks that the type of icons shown follows the device used last. One sequence of events runs
 * through an input map that the icons follow, so each expectation depends on the steps before it.
 */
#include "engine/input/controller_icons.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/input_map.h"

namespace {

TEST(ControllerIconsTest, FollowsTheLastDeviceUsed) {
    using T = eng::InputType;
    auto key = std::make_unique<eng::InputEventKey>();
    auto click = std::make_unique<eng::InputEventMouseButton>();
    auto touch = std::make_unique<eng::InputEventScreenTouch>();
    auto pad = std::make_unique<eng::InputEventJoypadButton>();
    auto drift = std::make_unique<eng::InputEventJoypadMotion>();
    // Too small a deflection to count as use, so a resting stick does not switch the icons.
    drift->axis_value = 0.1f;
    auto push = std::make_unique<eng::InputEventJoypadMotion>();
    push->axis_value = -0.8f;
    auto injected = std::make_unique<eng::InputEventAction>();
    struct Step {
        const eng::InputEvent* event;
        T type;
    };
    // Touch counts as keyboard and mouse, and an injected action leaves the type unchanged.
    const Step steps[] = {
        {key.get(), T::KEYBOARD_MOUSE},   {pad.get(), T::CONTROLLER},  {click.get(), T::KEYBOARD_MOUSE},
        {drift.get(), T::KEYBOARD_MOUSE}, {push.get(), T::CONTROLLER}, {injected.get(), T::CONTROLLER},
        {touch.get(), T::KEYBOARD_MOUSE},
    };
    eng::InputMap map;
    eng::ControllerIcons icons;
    icons.follow(map);
    std::vector<T> changes;
    icons.input_type_changed.connect([&](T t) { changes.push_back(t); });
    for (const Step& step : steps) {
        map.observe(*step.event);
        EXPECT_EQ(icons.last_input_type(), step.type);
    }
    // Seven events give four signals, since only a real change is signalled.
    EXPECT_EQ(changes, (std::vector<T>{T::CONTROLLER, T::KEYBOARD_MOUSE, T::CONTROLLER, T::KEYBOARD_MOUSE}));
}

}  // namespace
