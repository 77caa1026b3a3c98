// The play group during a play: the hit test's order and margins, taps and their lock, the miss marker,
// hints, the clock and the countdown, the back and zoom buttons and the controller prompts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/canvas_layer.h"
#include "engine/core/log.h"
#include "engine/input/controller_icons.h"
#include "engine/input/input_event.h"
#include "engine/ui/base_button.h"
#include "game/play/found_object_label.h"
#include "game/play/hint.h"
#include "game/play/mistake.h"
#include "game/play/object_list.h"
#include "game/play/object_list_item.h"
#include "game/play/patchwork_split.h"
#include "game/play/spotlight.h"
#include "game/widgets/timer_label.h"
#include "tests/game/play/play_fixture.h"

namespace {

using game::GameMode;

// Starts a play of "tiny" before each test. Tests then replace the list by set_list, so that they
// know which boxes can be hit and in what order.
class PlayGroupTest : public test::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        start_play();
    }
    // Which entry and instance each tap finds, as "NAME#m", or "-" for a miss.
    std::string tap_at(eng::Vec2 world) {
        // The hit test answers only yes or no, so the flags are copied first and the find is read
        // from the flag that changed.
        std::vector<std::vector<bool>> before;
        for (const auto& e : group->objects_to_find) before.push_back(e.found_multi);
        if (!group->touch_object_detect(world)) return "-";
        for (std::size_t i = 0; i < before.size(); ++i) {
            for (std::size_t m = 0; m < before[i].size(); ++m) {
                if (before[i][m] != group->objects_to_find[i].found_multi[m]) {
                    return group->objects_to_find[i].name + "#" + std::to_string(m);
                }
            }
        }
        // A hit was reported but no flag changed. The text matches no expected result, so the test
        // fails with a clear sign of it.
        return "?";
    }
    // Reads the texts shown on screen, which are translated names such as "Goat", and not the keys
    // held in objects_to_find.
    std::vector<std::string> list_texts() const {
        std::vector<std::string> out;
        for (auto* item : group->object_list->items()) out.push_back(item->text());
        return out;
    }
};

TEST_F(PlayGroupTest, OverlappingBoxesGoToTheEarlierEntryAndTheLowerInstance) {
    // CAT (-50..50) overlaps APPLE (-100..0) and BALL#0 (10..60), which overlaps BALL#1 (50..120).
    set_list({"CAT", "BALL", "APPLE"});
    struct Case {
        eng::Vec2 at;
        std::string found;
    };
    // The taps run in this order on one list, and each depends on what the earlier ones took. The
    // third tap at (55, 55) is a miss because both BALL boxes there are used up and CAT ends at
    // 50.
    const Case taps[] = {
        {{-20, -20}, "CAT#0"},    // CAT and APPLE: CAT stands first in the list
        {{-20, -20}, "APPLE#0"},  // now only APPLE is left there
        {{55, 55}, "BALL#0"},     // both instances of BALL: the lower row first
        {{55, 55}, "BALL#1"},    {{55, 55}, "-"}, {{225, 225}, "BALL#2"},
    };
    for (const Case& t : taps) EXPECT_EQ(tap_at(t.at), t.found) << t.at.x << "," << t.at.y;
}

TEST_F(PlayGroupTest, BoxesAreClosedAndTheTouchMarginGrowsThem) {
    set_list({"GOAT"});  // 300..380 x 100..180
    struct Case {
        float margin;
        eng::Vec2 at;
        bool hit;
    };
    // Edges and corners belong to the box. With a margin of 0.08 the left edge moves from 300 to
    // 299.92, so 299.93 hits and 299.9 still misses.
    const Case cases[] = {
        {0.0f, {300, 100}, true},      {0.0f, {380, 180}, true},      {0.0f, {299.99f, 140}, false},
        {0.0f, {340, 180.01f}, false}, {0.08f, {299.93f, 140}, true}, {0.08f, {380.07f, 180.07f}, true},
        {0.08f, {299.9f, 140}, false},
    };
    for (const Case& c : cases) {
        group->safe_touch = c.margin;
        // A hit in an earlier case leaves GOAT found, and a found instance can no longer be hit.
        // The flag is put back so that the cases do not depend on each other.
        group->objects_to_find[0].found_multi[0] = false;
        EXPECT_EQ(group->touch_object_detect(c.at), c.hit) << c.margin << " at " << c.at.x << "," << c.at.y;
    }
}

TEST_F(PlayGroupTest, ASpeedPlayOnlyHitsTheFirstUnfinishedObject) {
    // Set after the play has started: the hit test reads the mode through the services at the time
    // of the tap.
    services.mode = GameMode::SPEED;
    set_list({"BALL", "GOAT"});
    EXPECT_EQ(tap_at({340, 140}), "-");  // GOAT while BALL still has instances
    // The instances of the first entry may still be taken one by one. GOAT opens up once the third
    // BALL is found, and until then a tap in the middle of its box is a miss.
    EXPECT_EQ(tap_at({30, 30}), "BALL#0");
    EXPECT_EQ(tap_at({100, 100}), "BALL#1");
    EXPECT_EQ(tap_at({340, 140}), "-");
    EXPECT_EQ(tap_at({225, 225}), "BALL#2");
    EXPECT_EQ(tap_at({340, 140}), "GOAT#0");
}

TEST_F(PlayGroupTest, AFindRemovesTheSpriteShowsTheNameAndCounts) {
    set_list({"APPLE", "GOAT"});
    ASSERT_NE(group->patchwork_split->sprite("apple_1"), nullptr);
    // The point is the centre of APPLE and also a corner of CAT's box. CAT is not in the list, so
    // it does not compete for the tap.
    EXPECT_TRUE(group->touch_object_detect({-50, -50}));
    EXPECT_EQ(group->patchwork_split->sprite("apple_1"), nullptr);
    EXPECT_TRUE(group->found_object_label->is_visible());
    EXPECT_EQ(group->found_object_label->text(), "Apple");
    // The label hangs at the top centre of the box: x is (-100 + 0) / 2 = -50 and y is the top
    // edge, -100.
    EXPECT_EQ(group->found_object_label->world_position, eng::Vec2(-50, -100));
    EXPECT_EQ(services.objects_found, 1);
    EXPECT_EQ(services.count("achievement:objects_found:1"), 1);
    // A finished entry leaves the visible list but stays in objects_to_find with its flags set.
    EXPECT_EQ(list_texts(), std::vector<std::string>{"Goat"});
    EXPECT_EQ(services.count("jump_to_success:GroupGame"), 0);
    EXPECT_TRUE(group->touch_object_detect({340, 140}));
    // The last find jumps within the same call, with no frame in between. The fixture's hook then
    // turns the play off, which is why game_active is false below.
    EXPECT_EQ(services.count("jump_to_success:GroupGame"), 1);
    EXPECT_TRUE(group->are_all_objects_found());
    EXPECT_FALSE(group->game_active);
    // With nothing left to find there is no next position, and infinity stands for that.
    EXPECT_TRUE(std::isinf(group->get_next_object_world_position().x));
}

TEST_F(PlayGroupTest, ASecondFindRestartsTheLabelWhichHidesAfterItsWholeFade) {
    set_list({"APPLE", "GOAT"});
    auto* label = group->found_object_label;
    ASSERT_TRUE(group->touch_object_detect({-50, -50}));
    // Stops in the middle of the first label's fade, so the second find has something to
    // interrupt. The alpha of 0 below shows that the fade begins anew.
    tree->run_for(1.5);
    ASSERT_TRUE(group->touch_object_detect({340, 140}));
    EXPECT_EQ(label->text(), "Goat");
    EXPECT_FLOAT_EQ(label->modulate().a, 0.0f);
    // It stays centred on the box's top centre as the camera moves.
    camera.position = {100, 50};
    tree->step();
    // The top centre of GOAT is (340, 100). With the camera at (100, 50) it shows at (640 + 240,
    // 360 + 50) = (880, 410).
    EXPECT_EQ(label->position() + label->size() * 0.5f, screen({340, 100}));
    // Together with the single step this is just short of the label's whole time, counted from the
    // second find. Had the first find's timing gone on, the label would be hidden by now.
    tree->run_for(2.8);
    EXPECT_TRUE(label->is_visible());
    tree->run_for(0.1);
    EXPECT_FALSE(label->is_visible());
}

TEST_F(PlayGroupTest, TapsMissOrFindThenLockForASecond) {
    set_list({"GOAT", "APPLE"});
    // No listed box covers (0, 300), so the tap is a miss. The marker takes the screen point of
    // the tap, (640, 660), and not the patchwork point.
    group->_on_single_tap_event(screen({0, 300}));
    EXPECT_EQ(services.mistakes, 1);
    EXPECT_TRUE(group->mistake_node->is_visible());
    EXPECT_EQ(group->mistake_node->position(), screen({0, 300}));
    EXPECT_TRUE(group->single_tap_in_progress);
    // Within the second: ignored entirely, even on an object.
    tree->run_for(0.9);
    group->_on_single_tap_event(screen({340, 140}));
    EXPECT_EQ(services.mistakes, 1);
    EXPECT_EQ(services.objects_found, 0);
    // Brings the time since the first tap to 1.05 s, just past the lock of one second. The ignored
    // tap in between did not start the lock again.
    tree->run_for(0.15);
    EXPECT_FALSE(group->single_tap_in_progress);
    group->_on_single_tap_event(screen({340, 140}));
    EXPECT_EQ(services.objects_found, 1);
    EXPECT_TRUE(group->single_tap_in_progress);
    // The lock's timer runs on while the game is paused.
    tree->set_paused(true);
    // The lock set by the find above has to run out during this pause. If the timer stopped with
    // the tree, taps would still be ignored here.
    tree->run_for(1.05);
    EXPECT_FALSE(group->single_tap_in_progress);
}

TEST_F(PlayGroupTest, AMissWhileTheMarkerFadesShowsNoSecondMarkerButCounts) {
    set_list({"GOAT"});
    services.sound_on = true;
    EXPECT_TRUE(group->mistake_node->show_mistake({100, 100}));
    tree->run_for(0.5);
    EXPECT_NEAR(group->mistake_node->modulate().a, 0.5f, 0.03f);
    // While a marker is fading, a second call is refused with false and does not move it.
    EXPECT_FALSE(group->mistake_node->show_mistake({400, 400}));
    EXPECT_EQ(group->mistake_node->position(), eng::Vec2(100, 100));
    // A tap's miss still counts while the marker ignores it.
    group->_on_single_tap_event(screen({0, 300}));
    EXPECT_EQ(services.mistakes, 1);
    // The time since the first marker is now 1.1 s, past its fade of one second. The miss in
    // between did not prolong it, and the marker can be used again.
    tree->run_for(0.6);
    EXPECT_FALSE(group->mistake_node->is_visible());
    EXPECT_TRUE(group->mistake_node->show_mistake({400, 400}));
}

TEST_F(PlayGroupTest, AHintGoesToTheFirstUnfoundInstanceAndAFindEndsIt) {
    set_list({"BALL", "GOAT"});
    // With BALL#0 already found, the hint has to pass over it and choose BALL#1.
    group->objects_to_find[0].found_multi[0] = true;
    group->show_hint();
    // A second request while a hint is showing is ignored, so the count of hints used stays at 1.
    group->show_hint();
    EXPECT_EQ(services.hints, 1);
    EXPECT_TRUE(group->hint_showing);
    auto* hint = group->hint_node;
    // BALL#1's box is 50..120: the path ends on its centre and the hole on half its diagonal.
    EXPECT_EQ(hint->hint_position[game::Hint::STAGES], eng::Vec2(85, 85));
    // The box of BALL#1 is 70 by 70, so half its diagonal is 35 times the square root of 2, about
    // 49.5. A circle of that radius around the centre just reaches the corners.
    EXPECT_NEAR(hint->hint_end_radius, std::sqrt(2.0f) * 35, 1e-3);
    // While a hint shows, its time and the play's time both run, so the two seconds appear in
    // both.
    tree->run_for(2.0);
    EXPECT_NEAR(services.hint_time, 2.0, 1e-6);
    EXPECT_NEAR(services.time_taken, 2.0, 1e-6);
    // The tap finds BALL#2, not the instance the hint points at: a find ends the hint whichever
    // box it hits.
    EXPECT_TRUE(group->touch_object_detect({225, 225}));
    EXPECT_FALSE(group->hint_showing);
    EXPECT_FALSE(hint->showing());
    // The hint's time must stand still now, though the play goes on for another second.
    tree->run_for(1.0);
    EXPECT_NEAR(services.hint_time, 2.0, 1e-6);
    EXPECT_FALSE(hint->spotlight->is_visible());
    group->show_hint();
    EXPECT_EQ(services.hints, 2);
    // BALL#1 is still the first one not found, so the new hint goes back to it.
    EXPECT_EQ(hint->hint_position[game::Hint::STAGES], eng::Vec2(85, 85));
}

// A seeded play is the same every time: a find's falling copy and a hint's path take their chance from
// the play's own source, and leave the shared one as it was.
TEST_F(PlayGroupTest, AFallingCopyAndAHintPathDrawFromThePlaysOwnSource) {
    set_list({"APPLE", "BALL", "GOAT"});
    // Copies of both sources keep their state from before the play draws anything.
    const eng::RandomSource shared_before = eng::RandomSource::global();
    const eng::RandomSource own_before = random;
    ASSERT_TRUE(group->touch_object_detect({-50, -50}));
    group->show_hint();
    ASSERT_TRUE(group->hint_showing);
    const eng::Node* copy = group->patchwork_split->find("FoundObjectFloat");
    ASSERT_NE(copy, nullptr);

    // The comparison draws from copies, so it does not move the sources themselves. The same next
    // number stands for a source that was left alone.
    eng::RandomSource shared = eng::RandomSource::global(), expected_shared = shared_before;
    EXPECT_EQ(shared.randi(), expected_shared.randi()) << "the play drew from the shared source";
    eng::RandomSource own = random, untouched = own_before;
    // Here the numbers must differ: the falling copy and the hint's path have moved the play's own
    // source on.
    EXPECT_NE(own.randi(), untouched.randi()) << "the play took nothing from its own source";
}

TEST_F(PlayGroupTest, TheSpeedCountdownShowsTheTimeLeftAndEndsThePlayOnce) {
    services.mode = GameMode::SPEED;
    group->speed_stage_timer_in_seconds = 120;
    services.time_taken = 0.0;
    game::TimerLabel* label = group->timer_label;
    ASSERT_NE(label, nullptr);
    tree->step();
    // The frame has already used up a little of the 120 seconds, yet 2:00 is shown, so the time
    // left is rounded up to whole seconds. In the same way about 59.5 s left shows as 1:00 below.
    EXPECT_EQ(label->text(), "2:00");
    services.time_taken = 60.5;
    tree->step();
    EXPECT_EQ(label->text(), "1:00");
    services.time_taken = 118.9;
    // 118.9 + 1.5 = 120.4 s is past the limit of 120. The label must stop at 0:00 rather than go
    // below it, and the play must end in this very frame.
    tree->step(1.5);  // a frame longer than a second at the end
    EXPECT_EQ(label->text(), "0:00");
    EXPECT_EQ(services.count("jump_to_success:GroupGame"), 1);
    // More frames after the end must not ask for the jump a second time.
    tree->run_for(1.0);
    EXPECT_EQ(services.count("jump_to_success:GroupGame"), 1);
}

TEST_F(PlayGroupTest, BackGoesStraightToTheTitleOnlyForThePointerBeforeAnyFind) {
    struct Case {
        int found;
        bool controller;
        const char* call;
    };
    // The direct way to the title needs both no finds and a pointer. A controller or a single find
    // is enough to bring the question first.
    const Case cases[] = {{0, false, "jump_to_title:GroupGame"},
                          {0, true, "confirm_game_quit:GroupGame"},
                          {1, false, "confirm_game_quit:GroupGame"},
                          {2, true, "confirm_game_quit:GroupGame"}};
    for (const Case& c : cases) {
        // Emptied for each case, since the check below compares the whole record with one call.
        services.calls.clear();
        services.objects_found = c.found;
        group->_on_pressed_back(c.controller);
        EXPECT_EQ(services.calls, std::vector<std::string>{c.call}) << c.found << " " << c.controller;
    }
}

TEST_F(PlayGroupTest, ZoomButtonsSoundOnlyWhenAStepStarts) {
    camera.zoom_starts = true;
    group->_on_pressed_zoom_in();
    group->_on_pressed_zoom_out();
    camera.zoom_starts = false;
    group->_on_pressed_zoom_in();
    group->_on_pressed_zoom_out();
    // The refused steps reach the camera as well, so four deltas are recorded but two sounds, at
    // pitch 1.0 for zooming in and 0.9 for zooming out.
    EXPECT_EQ(camera.zoom_deltas, (std::vector<double>{1.0, -1.0, 1.0, -1.0}));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"sound:swish:1.0", "sound:swish:0.9"}));
}

TEST_F(PlayGroupTest, ControllerPromptsShowForAControllerDuringAPlayOnly) {
    auto& icons = eng::ControllerIcons::global();
    auto* prompts = group->controller_help.at(0);
    auto pad = std::make_unique<eng::InputEventJoypadButton>();
    // The event is handed straight to the icons, which remember the last kind of input and let the
    // prompts follow it without a frame.
    pad->pressed = true;
    icons.observe(*pad);
    ASSERT_EQ(icons.last_input_type(), eng::InputType::CONTROLLER);
    EXPECT_TRUE(prompts->is_visible());
    // The last input is still the controller here, so the prompts hide because the play is off and
    // come back with it.
    group->_on_game_active(false);
    EXPECT_FALSE(prompts->is_visible());
    group->_on_game_active(true);
    EXPECT_TRUE(prompts->is_visible());
    auto key = std::make_unique<eng::InputEventKey>();
    key->pressed = true;
    icons.observe(*key);
    EXPECT_FALSE(prompts->is_visible());
}

TEST_F(PlayGroupTest, TheGroupOperationsShowAndHideTheirParts) {
    group->show_timer();
    EXPECT_TRUE(group->timer_container->is_visible());
    // Hiding the buttons leaves the object list alone; the list and the timer go together in the
    // call further down.
    group->hide_buttons();
    EXPECT_FALSE(group->button_back->is_visible());
    EXPECT_TRUE(group->object_list->is_visible());
    group->hide_timer_and_objects();
    EXPECT_FALSE(group->object_list->is_visible());
    EXPECT_FALSE(group->timer_container->is_visible());
    auto task = group->hide_and_free_patchwork();
    // Long enough for the fade of one second, after which the task is done. The nodes themselves
    // need one more frame to be gone, hence the step below.
    tree->run_for(1.05);
    EXPECT_TRUE(task.done());
    tree->step();
    EXPECT_EQ(group->patchwork_split->child_count(), 0);
    auto hide = group->hide_group();
    // Unlike the patchwork's fade, hiding the group is finished at once, without a frame.
    EXPECT_TRUE(hide.done());
    EXPECT_FALSE(group->is_visible());
    EXPECT_FALSE(group->ui_layer->is_visible());
    group->show_group();
    EXPECT_TRUE(group->is_visible());
    // Showing the group again must not bring up the miss marker, which belongs to a tap.
    EXPECT_FALSE(group->mistake_node->is_visible());
}

TEST_F(PlayGroupTest, WithoutItsTableEveryTapIsAMiss) {
    // No table was written under this name, so its data cannot be fetched. The tap is at the
    // centre of GOAT's box in "tiny" and still counts as a mistake, with the reason logged.
    group->current_patchwork_info = test::entry("missing", 2, 0);
    eng::LogCapture log;
    group->_on_single_tap_event(screen({340, 140}));
    EXPECT_TRUE(log.contains("touch_object_detect could not fetch patchwork data"));
    EXPECT_EQ(services.mistakes, 1);
}

}  // namespace
