// A whole play of a generated patchwork, started through the group's own operations and played to the end
// by taps at the boxes' centres, one a second as the tap lock allows.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/data/random_source.h"
#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "engine/render/texture_cache.h"
#include "game/play/group_game_controller.h"
#include "game/play/group_game_scene.h"
#include "game/play/object_list.h"
#include "game/play/object_list_item.h"
#include "game/play/patchwork_split.h"
#include "tests/game/play/play_fixture.h"

namespace {

using game::GameMode;

// Plays one patchwork in regular and one in speed mode, with fake services and a fake camera. A
// local game_active signal does the flow controller's part: it starts the play, and the success
// jump emits false on it to end the play. The test first takes a hint and a miss, then taps
// whatever object the group names next until none is left. The sums at the end follow from the
// number of instances and the time between the taps.
struct Case {
    const char* patchwork;
    // Given to the services before the patchwork is chosen, as new_patchwork decides the mode from
    // it: 1 leads to a speed play, 4 to a regular one.
    int tutorial_countdown;
    GameMode mode;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.patchwork; }

class PlayThroughTest : public testing::TestWithParam<Case> {};

TEST_P(PlayThroughTest, EveryObjectFoundEndsThePlayWithItsValues) {
    const Case c = GetParam();
    eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
    eng::TextureCache::clear();
    eng::Translations::instance().load(PATCHWORK_TEST_CONTENT_DIR);
    eng::Translations::instance().set_locale("en");
    auto order = game::PatchworkUnlockOrderResource::load("zandrel");
    ASSERT_NE(order, nullptr);

    eng::SceneTree tree(eng::TreeOptions{true});
    test::FakePlayServices services;
    services.expansion = "zandrel";
    services.countdown = c.tutorial_countdown;
    services.order = order;
    services.next = order->find("goat");
    test::FakeCamera camera;
    camera.zoom = 0.25f;
    eng::RandomSource random(2024);
    eng::Signal<bool> game_active;
    auto* group = static_cast<game::GroupGameController*>(
        tree.root()->add_child(game::GroupGameScene::build(&services, &camera)));
    group->set_random(&random);
    game_active.connect(group, [group](bool active) { group->_on_game_active(active); });
    services.on_jump_to_success = [&] { game_active.emit(false); };

    eng::LogCapture log;
    group->show_group();
    ASSERT_TRUE(group->new_patchwork(order->find(c.patchwork)));
    EXPECT_EQ(services.mode, c.mode);
    tree.step();
    ASSERT_TRUE(group->load_patchwork_now());
    // Counted before the first find, as the base for the sprites that must remain at the end.
    const int sprites = group->patchwork_split->child_count();
    // The appearance runs on the tree's clock, so the task is kept and must be done after 1.05
    // seconds.
    eng::Task shown = group->show_patchwork();
    tree.run_for(1.05);
    ASSERT_TRUE(shown.done());
    if (c.mode == GameMode::SPEED) group->show_timer();
    group->show_buttons();
    game_active.emit(true);
    EXPECT_FALSE(group->object_list->items().empty());

    int instances = 0;
    // An object with a count of 3 needs three finds, so instances are added up and not list
    // entries.
    for (const auto& e : group->objects_to_find) instances += e.count;
    EXPECT_GE(instances, c.mode == GameMode::SPEED ? 20 : 1);

    // A hint half way, a miss at the picture's far corner, then every find.
    group->_on_pressed_hint();
    tree.run_for(3.0);
    // A point this far out hits no piece, so the tap is a mistake.
    group->_on_single_tap_event(camera.world_to_screen({-1e5f, -1e5f}));
    // Slightly more than the one-second tap lock, or the next tap would be ignored.
    tree.run_for(1.05);
    int taps = 0;
    // The limit of 200 makes a tap that finds nothing end in a failed check instead of an endless
    // loop.
    while (!group->are_all_objects_found() && taps < 200) {
        // The target is asked for anew each time, since a find changes which object is next.
        group->_on_single_tap_event(camera.world_to_screen(group->get_next_object_world_position()));
        tree.run_for(1.05);
        ++taps;
    }
    EXPECT_EQ(taps, instances);
    EXPECT_TRUE(group->are_all_objects_found());
    EXPECT_EQ(services.count("jump_to_success:GroupGame"), 1);
    EXPECT_FALSE(group->game_active);
    EXPECT_EQ(services.objects_found, instances);
    EXPECT_EQ(services.achievement_objects_found, instances);
    EXPECT_EQ(services.mistakes, 1);
    EXPECT_EQ(services.hints, 1);
    // The hint lasts from its request to the first find: 3 seconds of waiting and 1.05 after the
    // miss.
    EXPECT_NEAR(services.hint_time, 3.0 + 1.05, 0.05);
    // The last tap ends the play at once, so the wait after it does not count, while the wait
    // after the miss does. With 20 taps that is 3 + 1.05 + 19 * 1.05 = 24 seconds.
    EXPECT_NEAR(services.time_taken, 3.0 + 1.05 * taps, 0.1);
    EXPECT_FALSE(services.win_puzzle);
    // The play no longer counts once it has ended.
    tree.run_for(2.0);
    EXPECT_NEAR(services.time_taken, 3.0 + 1.05 * taps, 0.1);
    EXPECT_TRUE(group->object_list->items().empty());
    // Each found instance takes its sprite's entry away, so with 50 sprites and 20 instances 30
    // would stay.
    EXPECT_EQ(static_cast<int>(group->patchwork_split->sprite_original_positions.size()),
              sprites - instances);
    EXPECT_EQ(log.count("found_object missing sprite="), 0);

    group->hide_and_free_patchwork();
    // The pieces are freed only after the hiding has run, which 1.1 seconds cover.
    tree.run_for(1.1);
    EXPECT_EQ(group->patchwork_split->child_count(), 0);
    eng::TextureCache::clear();
}

INSTANTIATE_TEST_SUITE_P(Zandrel, PlayThroughTest,
                         testing::Values(Case{"watermelon", 4, GameMode::REGULAR},
                                         Case{"owl", 1, GameMode::SPEED}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Test names must be unique within the suite, so two cases cannot
                             // share a patchwork under this naming.
                             return std::string(info.param.patchwork);
                         });

}  // namespace
