// The hint key in a whole headless game: the "hint" action gives the bulb's hint, by the bulb's rules,
// with one button sound.
#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "game/play/hint.h"
#include "game/play/spotlight.h"
#include "game/services/audio_manager.h"
#include "game/services/save_data.h"
#include "tests/game/headless_game.h"

namespace {

class HintKeyTest : public test::HeadlessGame {
  protected:
    game::SaveDataExpansion& progress() { return *game::SaveData::get()->data->get_expansion(); }
    // How many of the sound players play the button sound now.
    int button_sounds() {
        int n = 0;
        for (eng::AudioPlayer* player : game::AudioManager::get()->players()) {
            n += player->is_playing() && player->stream() &&
                 player->stream()->path().find("button_up") != std::string::npos;
        }
        return n;
    }
    game::Hint* hint() { return play()->hint_node; }
};

TEST_F(HintKeyTest, TheHintActionStartsTheSpotlightOnceUntilAFind) {
    start_a_play();
    ASSERT_EQ(progress().game_hints_used, 0);
    ASSERT_FALSE(hint()->showing());

    press_action("hint");
    EXPECT_TRUE(play()->hint_showing);
    EXPECT_TRUE(hint()->showing());
    EXPECT_TRUE(hint()->spotlight->is_visible());
    EXPECT_EQ(progress().game_hints_used, 1);
    EXPECT_EQ(button_sounds(), 1) << "the camera's sound only";

    // While a hint runs the key asks for nothing more.
    run(1.0);
    press_action("hint");
    EXPECT_EQ(progress().game_hints_used, 1);

    // A find ends the hint; the key then shows the next one.
    const eng::Vec2 world = play()->get_next_object_world_position();
    tap(camera()->world_to_screen(world));
    EXPECT_FALSE(play()->hint_showing);
    run(1.1);
    press_action("hint");
    EXPECT_EQ(progress().game_hints_used, 2);
    EXPECT_TRUE(hint()->showing());
}

TEST_F(HintKeyTest, OutsideAPlayTheHintActionGivesNoHint) {
    ASSERT_TRUE(run_until([&] { return title()->button_play->is_visible_in_tree(); }, 8.0));
    press_action("hint");
    EXPECT_FALSE(play()->hint_showing);
    EXPECT_FALSE(hint()->showing());

    // Straight to the group's handler, as a camera would that still heard the key: the play must be on.
    play()->_on_camera_main_hint_event();
    EXPECT_FALSE(play()->hint_showing);
}

}  // namespace
