// The confirm dialog by itself: its signals for each way it closes, handlers that close or disconnect while
// the dialog emits, the texts and focus of a second opening, and its working through a pause.
#include "game/menus/group_confirm_controller.h"

#include <gtest/gtest.h>

#include "engine/core/notification.h"
#include "game/menus/group_confirm_scene.h"
#include "tests/game/widgets/widget_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Opens the confirm dialog in a widget tree and records its two signals in the order they arrive,
// so a test can compare the whole sequence after a close. Closing is what emits cancel, whichever
// way it happens; the Confirm button emits confirm first and then closes, which gives both. A
// caller therefore has to treat cancel as "the dialog has closed" and not as a refusal. The
// recording handlers stay connected for the whole test and count in the connection totals.
struct GroupConfirmTest : WidgetFixture {
    game::GroupConfirmController* dialog = nullptr;
    Lines signals;

    void SetUp() override {
        WidgetFixture::SetUp();
        dialog = static_cast<game::GroupConfirmController*>(
            tree->root()->add_child(game::GroupConfirmScene::build()));
        dialog->pressed_confirm.connect([this] { signals.push_back("confirm"); });
        dialog->pressed_cancel.connect([this] { signals.push_back("cancel"); });
        tree->step();
    }
    // Steps and settles after opening, so the pop-up is laid out and focused before a test presses
    // anything.
    void ask() {
        dialog->show_confirm("Quit to the title?", "Quit", "Cancel");
        tree->step();
        settle();
    }
};

TEST_F(GroupConfirmTest, StartsHiddenAndAsksWithTheCallersTexts) {
    EXPECT_FALSE(dialog->is_visible());
    EXPECT_FALSE(dialog->is_open());
    ask();
    EXPECT_TRUE(dialog->popup->is_visible_in_tree());
    EXPECT_EQ(dialog->label_message->text(), "Quit to the title?");
    EXPECT_TRUE(dialog->button_cancel->has_focus());
    // A second opening replaces the texts and gives Cancel the focus again.
    dialog->button_confirm->grab_focus();
    dialog->show_confirm("Quit to the desktop?", "Leave", "Stay");
    EXPECT_EQ(dialog->label_message->text(), "Quit to the desktop?");
    EXPECT_EQ(dialog->button_confirm->text(), "Leave");
    EXPECT_EQ(dialog->button_cancel->text(), "Stay");
    EXPECT_TRUE(dialog->button_cancel->has_focus());
    EXPECT_TRUE(signals.empty()) << "opening an open dialog closes nothing";
}

TEST_F(GroupConfirmTest, EveryCloseSaysCancelOnceAndConfirmComesFirst) {
    const struct {
        const char* what;
        std::function<void()> close;
        Lines signals;
    } cases[] = {
        {"confirm", [&] { dialog->button_confirm->press(); }, {"confirm", "cancel"}},
        {"cancel", [&] { dialog->button_cancel->press(); }, {"cancel"}},
        {"a click beside the pop-up",
         [&] {
             click({5.0f, 5.0f});
         },
         {"cancel"}},
        {"the cancel action", [&] { action("ui_cancel"); }, {"cancel"}},
        {"the system back request",
         [&] { tree->propagate_notification(eng::NOTIFICATION_WM_GO_BACK_REQUEST); },
         {"cancel"}},
        {"hide_group", [&] { dialog->hide_group(); }, {"cancel"}},
        {"hide_group twice",
         [&] {
             // The second call finds the dialog closed and must stay silent, so one cancel is
             // expected and not two.
             dialog->hide_group();
             dialog->hide_group();
         },
         {"cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ask();
        // Clears after opening, so the comparison covers what the close emits and nothing from
        // before it.
        signals.clear();
        c.close();
        tree->step();
        EXPECT_EQ(signals, c.signals);
        EXPECT_FALSE(dialog->is_open());
        EXPECT_FALSE(dialog->is_visible());
        // A modal left behind would go on catching input meant for what lies under the dialog.
        EXPECT_EQ(eng::Gui::global().top_modal(), nullptr);
    }
}

TEST_F(GroupConfirmTest, HandlersThatCloseOrDisconnectWhileTheDialogEmits) {
    // The way the quit-to-title answer runs: the confirm handler closes the dialog, whose close emits cancel,
    // whose handler disconnects both handlers and closes it once more.
    Lines calls;
    // Declared ahead of the handlers because the cancel handler captures both by reference and
    // uses them to disconnect itself and its partner.
    eng::Connection on_confirm, on_cancel;
    on_confirm = dialog->pressed_confirm.connect([&] {
        calls.push_back("confirm handler");
        dialog->hide_group();
        calls.push_back("confirm handler after the close");
    });
    on_cancel = dialog->pressed_cancel.connect([&] {
        calls.push_back("cancel handler");
        dialog->pressed_confirm.disconnect(on_confirm);
        // The handler removes itself while its own signal is still emitting, so the signal has to
        // bear a change to its connections in mid-emit.
        dialog->pressed_cancel.disconnect(on_cancel);
        dialog->hide_group();
    });
    ask();
    dialog->button_confirm->press();
    EXPECT_EQ(signals, (Lines{"confirm", "cancel"}));
    // The calls nest: hide_group inside the confirm handler runs the cancel handler to its end
    // before the confirm handler goes on. The cancel handler's own hide_group adds no second
    // cancel.
    EXPECT_EQ(calls, (Lines{"confirm handler", "cancel handler", "confirm handler after the close"}));
    // The one connection left on each signal is the fixture's recorder.
    EXPECT_EQ(dialog->pressed_confirm.connection_count(), 1);
    EXPECT_EQ(dialog->pressed_cancel.connection_count(), 1);

    // The next question starts clean.
    calls.clear();
    signals.clear();
    ask();
    dialog->button_cancel->press();
    EXPECT_EQ(signals, (Lines{"cancel"}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(GroupConfirmTest, WorksWhileTheGameIsPausedAndGivesTheFocusBack) {
    auto* before = layer->add<eng::Button>("Before");
    before->set_focus_mode(eng::Control::FocusMode::ALL);
    before->set_text("Play");
    tree->step();
    // Gives the dialog a focus owner to remember; the last check expects this button to get it
    // back.
    before->grab_focus();
    tree->set_paused(true);
    ask();
    EXPECT_TRUE(dialog->can_process());
    // The keys move between the answers and press one.
    action("ui_left");
    // Confirm lies to the left of Cancel, which holds the focus on opening.
    EXPECT_TRUE(dialog->button_confirm->has_focus());
    action("ui_right");
    EXPECT_TRUE(dialog->button_cancel->has_focus());
    action("ui_accept");
    EXPECT_EQ(signals, (Lines{"cancel"}));
    tree->set_paused(false);
    EXPECT_TRUE(before->has_focus()) << "the focus goes back where it was before the question";
}

}  // namespace
