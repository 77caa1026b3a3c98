/*
 * Sends mouse and touch input through the fixture and checks which control hears it, in what
 * order, and what is kept from the controls behind and from the game. The pointer tests record a
 * button's signals as words in a log; the pop-up tests count closings and presses of the button
 * behind. Hover, held buttons and open pop-ups carry over from one event to the next, so the step
 * tables are sequences whose order matters.
 */
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/popup_panel.h"
#include "ui_fixture.h"

namespace {

// Hears the touches that the interface leaves to the game.
struct TouchListener : eng::Node {
    using Node::Node;
    void _unhandled_input(eng::InputEvent& e) override {
        // The cast gives null for other kinds of event. Presses and releases both count.
        if (e.as<eng::InputEventScreenTouch>()) ++touches;
    }
    int touches = 0;
};

class PointerTest : public UiFixture {
  public:
    void SetUp() override {
        UiFixture::SetUp();
        button = layer->add<eng::Button>("OK");
        button->set_rect(eng::Rect2(100.0f, 100.0f, 200.0f, 50.0f));
        // All five signals write to one log, so a test can check their order as well as their
        // presence.
        button->pressed.connect([this] { log.push_back("pressed"); });
        button->button_down.connect([this] { log.push_back("down"); });
        button->button_up.connect([this] { log.push_back("up"); });
        button->mouse_entered.connect([this] { log.push_back("enter"); });
        button->mouse_exited.connect([this] { log.push_back("exit"); });
    }
    eng::Button* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerTest, HoverPressAndRelease) {
    struct Step {
        const char* what;
        std::function<void(PointerTest&)> act;
        std::vector<std::string> log;
        bool over;
    };
    // One continuous gesture: each step takes over the pointer position and the held button from
    // the one before. A press counts only when it is released over the button, and "up" comes
    // before "pressed".
    const Step steps[] = {
        {"move beside",
         [](PointerTest& t) {
             t.mouse_move({50, 50});
         },
         {},
         false},
        {"move onto",
         [](PointerTest& t) {
             t.mouse_move({150, 120});
         },
         {"enter"},
         true},
        {"press",
         [](PointerTest& t) {
             t.mouse_button({150, 120}, true);
         },
         {"down"},
         true},
        {"release inside",
         [](PointerTest& t) {
             t.mouse_button({160, 125}, false);
         },
         {"up", "pressed"},
         true},
        {"press again",
         [](PointerTest& t) {
             t.mouse_button({160, 125}, true);
         },
         {"down"},
         true},
        {"drag out",
         [](PointerTest& t) {
             t.mouse_move({400, 400});
         },
         {"exit"},
         false},
        {"release outside",
         [](PointerTest& t) {
             // The button that was pressed still hears the release far outside its rect, but this
             // is no press.
             t.mouse_button({400, 400}, false);
         },
         {"up"},
         false},
        {"right button",
         [](PointerTest& t) {
             // The move brings the "enter"; pressing and releasing button 3 adds nothing to the
             // log.
             t.mouse_move({150, 120});
             t.mouse_button({150, 120}, true, 3);
             t.mouse_button({150, 120}, false, 3);
         },
         {"enter"},
         true},
    };
    for (const Step& step : steps) {
        // Emptied first, so that each expected list holds this step's signals alone.
        log.clear();
        step.act(*this);
        EXPECT_EQ(log, step.log) << step.what;
        EXPECT_EQ(button->is_pointer_over(), step.over) << step.what;
    }
}

TEST_F(PointerTest, ACoveringControlTakesThePointerUnlessItLetsItPass) {
    // Added after the button and as large as the visible area, so it lies on top of it.
    auto* cover = layer->add<eng::Panel>("Cover");
    cover->set_rect(eng::Rect2(0.0f, 0.0f, 1280.0f, 720.0f));
    click({150, 120});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(button->is_pointer_over());  // over it all the same, as a matter of geometry
    cover->set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    click({150, 120});
    // The "enter" comes only now: while the cover took the pointer, the button was never entered,
    // although the pointer was above it.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "pressed"}));
}

TEST_F(PointerTest, TouchesOnControlsAreKeptFromTheGame) {
    auto* listener = tree->root()->add<TouchListener>("Game");
    auto touch = [&](eng::Vec2 at, bool pressed, int index = 0) {
        auto e = std::make_unique<eng::InputEventScreenTouch>();
        e->position = at;
        e->pressed = pressed;
        // The index tells one finger from another, so a release can be matched to the press that
        // began it.
        e->index = index;
        send(std::move(e));
    };
    touch({150, 120}, true);     // on the button
    touch({600, 600}, false);    // its release, wherever it ends, stays with the interface
    touch({600, 600}, true, 1);  // on nothing
    touch({600, 600}, false, 1);
    // Both come from the touch with index 1. The other touch ends at the same spot without being
    // heard, because what counts is where it began.
    EXPECT_EQ(listener->touches, 2);
}

class PopupTest : public UiFixture {
  public:
    void SetUp() override {
        UiFixture::SetUp();
        popup = layer->add<eng::PopupPanel>("Popup");
        inside = popup->add<eng::Button>("Inside");
        inside->set_custom_minimum_size({200.0f, 60.0f});
        behind = layer->add<eng::Button>("Behind");
        // Lies in the corner, clear of a centred pop-up, so a click at (50, 50) is both outside
        // the pop-up and on this button.
        behind->set_rect(eng::Rect2(0.0f, 0.0f, 100.0f, 100.0f));
        popup->popup_hide.connect([this] { ++closed; });
    }
    eng::PopupPanel* popup = nullptr;
    eng::Button* inside = nullptr;
    eng::Button* behind = nullptr;
    int closed = 0;
};

TEST_F(PopupTest, ClosedNoticeComesOncePerRealClose) {
    struct Case {
        const char* how;
        std::function<void(PopupTest&)> close;
    };
    const Case cases[] = {
        {"close", [](PopupTest& t) { t.popup->close(); }},
        {"hidden twice",
         [](PopupTest& t) {
             t.popup->hide();
             t.popup->hide();
         }},
        {"press beside it",
         [](PopupTest& t) {
             t.click({50, 50});
         }},
        {"its parent hides",
         [](PopupTest& t) {
             // Hiding the layer and then the pop-up itself must add up to one notice. The layer is
             // shown again so that the next case can open the pop-up.
             t.layer->hide();
             t.popup->hide();
             t.layer->show();
         }},
        {"closed, then closed again",
         [](PopupTest& t) {
             t.popup->close();
             t.popup->close();
         }},
    };
    for (const Case& c : cases) {
        // The pop-up is reused for all cases, so the count starts afresh while the pop-up has to
        // be left closed by each of them.
        closed = 0;
        popup->popup_centered({300.0f, 120.0f});
        popup->popup();  // already open: nothing changes
        EXPECT_TRUE(popup->is_open()) << c.how;
        c.close(*this);
        EXPECT_EQ(closed, 1) << c.how;
        EXPECT_FALSE(popup->is_open()) << c.how;
    }
    popup->hide();  // never opened since: no notice
    // Still the 1 from the last case.
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, WhileOpenNothingBehindItTakesThePointerOrTheFocus) {
    int behind_pressed = 0;
    behind->pressed.connect([&] { ++behind_pressed; });
    // The button behind has the focus before the pop-up opens and accepts it, so its later silence
    // is due to the pop-up alone.
    behind->grab_focus();
    popup->popup_centered({300.0f, 120.0f});
    settle();
    inside->grab_focus();
    action("ui_up");  // the button behind lies up and left, but outside the pop-up
    EXPECT_TRUE(inside->has_focus());
    // Read after the layout has settled, as the container decides where the button lies.
    eng::Rect2 r = inside->global_rect();
    click(r.center());
    EXPECT_TRUE(popup->is_open());
    click({50, 50});  // closes the pop-up; the button behind is not pressed
    EXPECT_FALSE(popup->is_open());
    EXPECT_EQ(behind_pressed, 0);
    click({50, 50});
    // The same click now gets through, which shows that the open pop-up was what had kept it back.
    EXPECT_EQ(behind_pressed, 1);
}

}  // namespace
