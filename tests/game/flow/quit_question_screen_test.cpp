// A play left through the quit question, headless with a fixed seed: asked by the back key, cancelled by
// the keys alone, asked again and confirmed with the pointer; the game stands still while it is asked.
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/core/log.h"
#include "engine/input/input_map.h"
#include "game/menus/group_confirm_controller.h"
#include "game/services/music_manager.h"
#include "game/services/save_data.h"
#include "tests/game/flow/running_game_screen.h"

namespace {

using QuitQuestionScreen = test::RunningGameScreen;

game::GroupConfirmController* dialog(game::FlowController* flow) {
    return dynamic_cast<game::GroupConfirmController*>(flow->group_confirm.get());
}

TEST_F(QuitQuestionScreen, APlayLeftThroughTheQuestionCancelledOnceThenConfirmed) {
    eng::LogCapture log(false);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    click(*title()->button_play);
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 8.0));
    run(1.0);
    game::GroupConfirmController* question = dialog(flow_);
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->is_visible());

    // Escape is the back button's key: a key asks even before any find.
    key(SDLK_ESCAPE);
    ASSERT_TRUE(question->is_open());
    EXPECT_TRUE(tree_.is_paused());
    EXPECT_EQ(question->label_message->text(), "Quit to the title?");
    EXPECT_TRUE(question->button_cancel->has_focus());
    const double clock = progress().game_time_taken;
    const double played = game::SaveData::get()->data->total_time_played;
    const eng::Vec2 camera_at = camera()->position();
    run(2.0);
    EXPECT_DOUBLE_EQ(progress().game_time_taken, clock) << "the play's clock stands still";
    EXPECT_DOUBLE_EQ(game::SaveData::get()->data->total_time_played, played);
    EXPECT_EQ(camera()->position(), camera_at);
    EXPECT_FALSE(game::MusicManager::get()->can_process()) << "the music is paused where it stands";
    frame("quit_question_over_a_paused_play");

    // Escape again answers the question itself, with Cancel; the play goes on from where it stopped.
    key(SDLK_ESCAPE);
    EXPECT_FALSE(question->is_open());
    EXPECT_FALSE(tree_.is_paused());
    EXPECT_TRUE(play()->game_active);
    run(1.0);
    EXPECT_NEAR(progress().game_time_taken, clock + 1.0, 0.05);

    // Asked again, the keys move to Quit and press it.
    key(SDLK_ESCAPE);
    ASSERT_TRUE(question->is_open());
    key(SDLK_LEFT);
    EXPECT_TRUE(question->button_confirm->has_focus());
    key(SDLK_RETURN);
    EXPECT_FALSE(question->is_open());
    EXPECT_FALSE(tree_.is_paused());
    EXPECT_FALSE(play()->game_active);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
    EXPECT_EQ(title()->title_background()->current_title_object(), nullptr);
    EXPECT_EQ(question->pressed_confirm.connection_count(), 0);
    EXPECT_EQ(question->pressed_cancel.connection_count(), 0);
    run(0.5);
    frame("title_after_a_confirmed_quit");

    // Quit on the title from the keyboard asks too, and Cancel by the pointer keeps the game running.
    // Quit stands at the bottom left, beside the menu row under Play.
    title()->button_play->grab_focus();
    key(SDLK_DOWN);
    for (int i = 0; i < 6 && !title()->button_quit->has_focus(); ++i) key(SDLK_LEFT);
    ASSERT_TRUE(title()->button_quit->has_focus());
    key(SDLK_RETURN);
    ASSERT_TRUE(question->is_open());
    EXPECT_FALSE(tree_.is_paused()) << "the title stays live behind the question";
    EXPECT_EQ(question->label_message->text(), "Quit to the desktop?");
    run(0.5);
    frame("quit_to_desktop_question");
    click(*question->button_cancel);
    EXPECT_FALSE(question->is_open());
    EXPECT_FALSE(tree_.quit_requested());
    EXPECT_TRUE(title()->button_quit->has_focus()) << "the focus goes back to Quit";

    for (const auto& line : log.lines()) EXPECT_EQ(line.find("MAJOR ERROR"), std::string::npos) << line;
}

TEST_F(QuitQuestionScreen, TheQuestionAnsweredByAControllerAlone) {
    // The main loop's input map, which the stick translator reads.
    struct Attached {
        explicit Attached(eng::SceneTree& tree) { eng::InputMap::global().attach(tree); }
        ~Attached() { eng::InputMap::global().detach(); }
    } attached(tree_);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
    ASSERT_TRUE(title()->button_play->has_focus());
    pad_button(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(run_until([&] { return play()->game_active; }, 8.0));
    game::GroupConfirmController* question = dialog(flow_);

    // B is the back button's; the stick moves the focus while the game is paused, as its translator runs on.
    pad_button(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(question->is_open());
    ASSERT_TRUE(tree_.is_paused());
    auto stick = [&](float x) {
        auto event = std::make_unique<eng::InputEventJoypadMotion>();
        event->axis = SDL_CONTROLLER_AXIS_LEFTX;
        event->axis_value = x;
        tree_.push_input(std::move(event));
        step();
        step();
    };
    stick(-1.0f);
    stick(0.0f);
    EXPECT_TRUE(question->button_confirm->has_focus());
    stick(1.0f);
    stick(0.0f);
    EXPECT_TRUE(question->button_cancel->has_focus());
    pad_button(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(question->is_open());
    EXPECT_TRUE(play()->game_active);

    // Asked again, B answers the question itself with Cancel; once more, and Quit by the stick and A.
    pad_button(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(question->is_open());
    pad_button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(question->is_open());
    EXPECT_TRUE(play()->game_active);
    pad_button(SDL_CONTROLLER_BUTTON_B);
    stick(-1.0f);
    stick(0.0f);
    pad_button(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(play()->game_active);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 8.0));
}

}  // namespace
