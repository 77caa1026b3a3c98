/*
 * Drives keyboard focus through buttons and checks who holds it after each direction, grab,
 * release or accept. The tests place buttons in a grid or a row, give one of them the focus and
 * send actions through the fixture, comparing the owner's name or the notices and presses that
 * were counted. Focus belongs to the global Gui, so there is one owner at a time, and a sequence
 * of steps depends on where the step before it ended.
 */
#include <SDL.h>

#include <map>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "ui_fixture.h"

namespace {

class FocusTest : public UiFixture {
  protected:
    // Buttons 100x40 in a grid with 20 units between them, named "r<row>c<column>".
    void make_grid(int rows, int columns) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                std::string name = "r" + std::to_string(r) + "c" + std::to_string(c);
                auto* b = layer->add<eng::Button>(name);
                // With a pitch of 120 by 60, "r1c2" lies at x = 100 + 2 * 120 = 340 and y = 100 +
                // 60 = 160.
                b->set_rect(eng::Rect2(100.0f + c * 120.0f, 100.0f + r * 60.0f, 100.0f, 40.0f));
                buttons[name] = b;
            }
        }
    }
    std::string focused() const {
        eng::Control* owner = eng::Gui::global().focus_owner();
        // No owner gives "none", so a lost focus shows up in a comparison instead of as a null
        // dereference.
        return owner ? owner->name() : "none";
    }
    std::map<std::string, eng::Button*> buttons;
};

TEST_F(FocusTest, DirectionsMoveToTheNearestControlInAGrid) {
    make_grid(3, 3);
    struct Step {
        const char* action;
        const char* expected;
    };
    // One walk, not separate cases: each step starts from the control the previous one reached, so
    // inserting or removing a step changes what the later ones expect.
    const Step steps[] = {
        {"ui_right", "r0c1"}, {"ui_right", "r0c2"}, {"ui_right", "r0c2"},  // the edge: focus stays
        {"ui_down", "r1c2"},  {"ui_down", "r2c2"},  {"ui_down", "r2c2"},  {"ui_left", "r2c1"},
        {"ui_up", "r1c1"},    {"ui_left", "r1c0"},  {"ui_up", "r0c0"},    {"ui_up", "r0c0"},
    };
    buttons["r0c0"]->grab_focus();
    for (const Step& step : steps) {
        action(step.action);
        EXPECT_EQ(focused(), step.expected) << "after " << step.action;
    }
}

TEST_F(FocusTest, NavigationSkipsControlsThatRefuseOrAreHiddenAndHonoursExplicitNeighbours) {
    make_grid(2, 3);
    buttons["r0c1"]->set_focus_mode(eng::Control::FocusMode::NONE);
    buttons["r1c0"]->hide();
    // Only the bottom side of this one button is linked; its other directions still go by
    // position.
    buttons["r1c2"]->set_focus_neighbor(eng::SIDE_BOTTOM, buttons["r0c0"]);
    struct Step {
        const char* action;
        const char* expected;
    };
    const Step steps[] = {
        {"ui_right", "r0c2"},  // past the refusing one
        {"ui_down", "r1c2"},
        {"ui_down", "r0c0"},  // the explicit neighbour, though it lies above
        {"ui_down", "r1c1"},  // the one below is hidden: the nearest beyond it diagonally
    };
    buttons["r0c0"]->grab_focus();
    for (const Step& step : steps) {
        action(step.action);
        EXPECT_EQ(focused(), step.expected) << "after " << step.action;
    }
}

TEST_F(FocusTest, ARowRightToLeftStartsOnTheRight) {
    eng::Gui::global().set_default_rtl(true);
    auto* row = layer->add<eng::HBoxContainer>("Row");
    row->set_rect(eng::Rect2(0.0f, 0.0f, 600.0f, 50.0f));
    for (const char* name : {"first", "second", "third"}) {
        row->add<eng::Button>(name)->set_custom_minimum_size({100.0f, 40.0f});
    }
    // The positions read below exist only once the container has placed its children.
    settle();
    auto* first = row->find_as<eng::Button>("first");
    EXPECT_FLOAT_EQ(first->position().x, 500.0f);  // reading starts at the right edge
    first->grab_focus();
    struct Step {
        const char* action;
        const char* expected;
    };
    // Left and right go by the place on the screen, not by the order of the children. The first
    // child is at the right edge, so "ui_right" finds nothing there and the focus stays.
    const Step steps[] = {
        {"ui_right", "first"}, {"ui_left", "second"},  {"ui_left", "third"},
        {"ui_left", "third"},  {"ui_right", "second"},
    };
    for (const Step& step : steps) {
        action(step.action);
        EXPECT_EQ(focused(), step.expected) << "after " << step.action;
    }
}

TEST_F(FocusTest, GrabReleaseAndTheirNotices) {
    make_grid(1, 2);
    std::vector<std::string> log;
    for (auto& [name, b] : buttons) {
        // Each handler outlives its turn of the loop and so keeps its own copy of the name.
        std::string n = name;
        b->focus_entered.connect([&log, n] { log.push_back(n + " in"); });
        b->focus_exited.connect([&log, n] { log.push_back(n + " out"); });
    }
    buttons["r0c0"]->grab_focus();
    buttons["r0c0"]->grab_focus();  // already has it: no second notice
    buttons["r0c1"]->grab_focus();
    EXPECT_TRUE(buttons["r0c1"]->has_focus());
    EXPECT_FALSE(buttons["r0c0"]->has_focus());
    buttons["r0c1"]->release_focus();
    buttons["r0c0"]->set_focus_mode(eng::Control::FocusMode::NONE);
    buttons["r0c0"]->grab_focus();  // refused
    buttons["r0c1"]->grab_focus();
    buttons["r0c1"]->hide();  // hiding gives the focus up
    // The move from one button to the other reports the loss before the gain. Releasing and hiding
    // each add an "out"; the repeated grab and the refused one add nothing.
    EXPECT_EQ(
        log, (std::vector<std::string>{"r0c0 in", "r0c0 out", "r0c1 in", "r0c1 out", "r0c1 in", "r0c1 out"}));
    EXPECT_EQ(focused(), "none");
    buttons["r0c1"]->grab_focus();  // hidden: refused
    EXPECT_EQ(focused(), "none");
}

TEST_F(FocusTest, AcceptPressesTheFocusedButtonOnly) {
    make_grid(1, 2);
    int left = 0, right = 0;
    buttons["r0c0"]->pressed.connect([&] { ++left; });
    buttons["r0c1"]->pressed.connect([&] { ++right; });
    action("ui_accept");  // nothing focused: nobody is pressed
    buttons["r0c1"]->grab_focus();
    action("ui_accept");
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    // A held accept key: one press at release, however many repeats come between.
    auto key = [&](bool pressed, bool echo) {
        // A fresh event each time, since sending gives it away. It is built by hand because
        // pressed and echo have to be set separately.
        auto e = std::make_unique<eng::InputEventKey>();
        e->keycode = SDLK_RETURN;
        e->pressed = pressed;
        e->echo = echo;
        send(std::move(e));
    };
    key(true, false);
    key(true, true);
    key(true, true);
    // Still the one press from the action above: neither the key going down nor its two repeats
    // count.
    EXPECT_EQ(right, 1);
    key(false, false);
    EXPECT_EQ(right, 2);
    buttons["r0c1"]->set_disabled(true);
    action("ui_accept");
    // A disabled button ignores the accept, so the count stays where the held key left it.
    EXPECT_EQ(right, 2);
}

}  // namespace
