// The game's main road, headless with a fixed seed: start, the title intro, Play, a whole play of a real
// patchwork found by taps, the success screen, OK, the next play, back to the title, and the save on disk.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/services/save_data.h"
#include "game/success/group_puzzle_count_controller.h"
#include "game/title/button_play_vbox.h"
#include "game/title/title_background.h"
#include "tests/game/flow/running_game_screen.h"

namespace {

using eng::Vec2;
using MainRoadScreen = test::RunningGameScreen;

TEST_F(MainRoadScreen, StartTitlePlaySuccessNextPlayAndBackToTheTitle) {
    eng::LogCapture log(false);

    // The start-up intro: the logo at 3.3 s, the buttons at about 4.3 s.
    run(4.0);
    EXPECT_FALSE(title()->button_play->is_visible_in_tree());
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 2.0));
    run(0.5);
    ASSERT_TRUE(title()->title_background());
    EXPECT_NEAR(camera()->_get_orthographic_size(), game::CameraMain::TITLE_ORTHO, 1e-6);
    EXPECT_EQ(title()->button_play_vbox->label_big->text(), "Play");
    EXPECT_EQ(title()->button_play_vbox->label_small->text(), "329 more puzzle pieces")
        << "every cost of the order";
    auto* counter = dynamic_cast<game::GroupPuzzleCountController*>(flow_->group_puzzle_count.get());
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->is_visible());
    EXPECT_EQ(counter->puzzle_count_text->text(), "0/4");
    frame("title_after_intro");

    // Play: the logo fades, then the collage slides to the chosen patchwork's title object for 2 s.
    click(*title()->button_play);
    run(0.5 + 1.0);
    ASSERT_TRUE(flow_->current_patchwork_info);
    const std::string first = flow_->current_patchwork_info->patchwork_name;
    EXPECT_NE(title()->title_background()->current_title_object(), nullptr);
    frame("title_slide_half_way");

    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 6.0));
    run(0.5);
    EXPECT_FALSE(title()->is_visible());
    EXPECT_FALSE(play()->objects_to_find.empty());
    frame("play_just_started");

    // The whole play by taps at the objects' boxes.
    const int taps = find_everything();
    EXPECT_TRUE(play()->are_all_objects_found()) << first << " after " << taps << " taps";
    EXPECT_FALSE(play()->game_active);
    EXPECT_EQ(progress().game_mistakes_made, 0);
    const int found = progress().game_objects_found;
    EXPECT_EQ(found, taps);

    // The success screen: the tutorial makes this first play win a piece.
    ASSERT_TRUE(run_until([&] { return success()->button_ok->is_visible_in_tree(); }, 12.0));
    run(0.3);
    EXPECT_TRUE(progress().game_win_puzzle);
    EXPECT_EQ(progress().puzzle_pieces, 1);
    EXPECT_EQ(game::SaveData::get()->data->tutorial_countdown, 3);
    frame("success_piece_won");

    // OK: the piece flies into the counter, which counts it, and the next play opens on another patchwork.
    click(*success()->button_ok);
    run(0.65);
    EXPECT_EQ(counter->puzzle_count_text->text(), "1/4");
    frame("piece_counter");
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 14.0));
    const std::string second = flow_->current_patchwork_info->patchwork_name;
    EXPECT_NE(second, first) << "the next play is never the one just played";
    EXPECT_EQ(progress().game_objects_found, 0);
    frame("play_next_started");

    // Back with the pointer before any find: straight to the title.
    run(0.5);
    click(*play()->button_back);
    EXPECT_FALSE(play()->game_active);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    EXPECT_EQ(title()->title_background()->current_title_object(), nullptr);
    EXPECT_EQ(title()->title_background()->scale(), Vec2(22.0f));
    EXPECT_TRUE(title()->title_background()->rotate_enabled);
    EXPECT_EQ(title()->button_play_vbox->label_small->text(), "328 more puzzle pieces");
    run(0.5);
    frame("title_back_from_a_play");

    // The save on disk holds the won piece, the lowered countdown and the finds.
    game::SaveData* save = game::SaveData::get();
    auto stored = save->_load_save_data(save->save_file_path);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->get_expansion());
    EXPECT_EQ(stored->get_expansion()->puzzle_pieces, 1);
    EXPECT_EQ(stored->tutorial_countdown, 3);
    EXPECT_EQ(stored->get_expansion()->patchworks_unlocked, (std::vector<std::string>{"owl", "watermelon"}));
    const auto& achievements = stored->get_expansion()->achievement_save_dict;
    auto objects = achievements.find("objects_found");
    ASSERT_NE(objects, achievements.end());
    EXPECT_EQ(objects->second->progress, found);

    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("MAJOR ERROR"), std::string::npos) << line;
        EXPECT_EQ(line.find("Failed to load"), std::string::npos) << line;
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    }
}

}  // namespace
