// The options' toggles in the running game, each pressed by the pointer: the setting written only when it
// changes, the notice that goes with it, and what the player sees or hears change at once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/toggle_button.h"
#include "game/services/audio_manager.h"
#include "game/services/music_manager.h"
#include "game/services/resolution_monitor.h"
#include "game/services/window_manager.h"
#include "game/title/title_background.h"
#include "tests/game/game_run.h"

namespace {

// Starts each test on the open options screen, reached by the pointer from the title. The three
// counters are connected before the options open, so a notice raised by the opening itself is
// counted too, and a test can expect exactly 0 on arrival.
class OptionsToggles : public test::GameRun {
  protected:
    void SetUp() override {
        GameRun::SetUp();
        // A failed assertion here is fatal, so googletest skips the test body instead of letting
        // it click on a screen that never came up.
        ASSERT_TRUE(run_until([&] { return title_ready(); }, 7.0));
        run(0.5);
        record().reduced_motion_changed.connect([this](bool) { ++reduced_motion_notices; });
        record().high_contrast_text_changed.connect([this](bool) { ++high_contrast_notices; });
        game::ResolutionMonitor::get()->resolution_changed.connect([this] { ++resolution_notices; });
        click(*title()->button_options);
        ASSERT_TRUE(run_until([&] { return options_ready(); }, 2.0));
    }

    // The counters only go up, so a sum of 0 shows in one check that none of the three signals
    // fired.
    int notices() const { return reduced_motion_notices + high_contrast_notices + resolution_notices; }
    game::MusicManager& music() { return *game::MusicManager::get(); }
    float collage_turn() { return title()->title_background()->rotation(); }
    // A style that is null or not a flat box gives -1, which equals neither alpha the tests
    // expect, 0 or 1. A label without such a style therefore fails the check instead of passing as
    // one with a clear backdrop.
    float label_backdrop_alpha() {
        auto* style = dynamic_cast<eng::StyleBoxFlat*>(options()->text_version->background_style().get());
        return style ? style->bg_color().a : -1.0f;
    }

    int reduced_motion_notices = 0;
    int high_contrast_notices = 0;
    int resolution_notices = 0;
};

TEST_F(OptionsToggles, OpeningSetsEachToggleToItsSettingAndChangesNothing) {
    game::GroupOptionsController* o = options();
    EXPECT_TRUE(o->check_button_music->is_pressed());
    EXPECT_TRUE(o->check_button_sound_fx->is_pressed());
    for (eng::BaseButton* off :
         {o->check_button_fullscreen, o->check_button_no_time_limits, o->check_button_fast_hints,
          o->check_button_reduced_motion, o->check_button_high_contrast_text, o->check_button_large_text})
        EXPECT_FALSE(off->is_pressed()) << off->name();
    // A desktop window at the project's size, on a screen of 1920x1080 at 96 dpi (20 inches): both show.
    EXPECT_TRUE(o->check_button_fullscreen->is_visible());
    EXPECT_TRUE(o->check_button_large_text->is_visible());
    EXPECT_EQ(o->text_version->text(), "1.0.0");
    EXPECT_EQ(o->button_language->text(), "English");
    EXPECT_EQ(eng::Gui::global().focus_owner(), o->button_language);
    EXPECT_EQ(notices(), 0);
    EXPECT_FALSE(music().fading()) << "the theme plays on";

    // Opened again with settings changed behind its back: the toggles follow, still without notices.
    click(*o->button_ok);
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    record().set_high_contrast_text(true);
    record().fast_hints = true;
    // Taken after the writes, because the setter may raise a notice of its own. The comparison at
    // the end then covers the reopening alone.
    const int before = notices();
    click(*title()->button_options);
    ASSERT_TRUE(run_until([&] { return options_ready(); }, 2.0));
    EXPECT_TRUE(o->check_button_high_contrast_text->is_pressed());
    EXPECT_TRUE(o->check_button_fast_hints->is_pressed());
    EXPECT_EQ(notices(), before);
}

TEST_F(OptionsToggles, MusicFadesOutAndTheThemeComesBack) {
    ASSERT_TRUE(music().is_playing());
    EXPECT_NEAR(music().volume(), music().global_volume, 1e-4);
    click(*options()->check_button_music);
    EXPECT_FALSE(record().music);
    EXPECT_TRUE(music().fading());
    EXPECT_GT(music().volume(), 0.0f) << "a fade, not a cut";
    // Half a second is enough for the fade to end: the volume is then exactly 0 and the music is
    // paused, not playing on unheard.
    run(0.5);
    EXPECT_EQ(music().volume(), 0.0f);
    EXPECT_TRUE(music().is_paused());

    // The pause is lifted by the click itself, while the volume gets 0.6 s to climb back to
    // global_volume.
    click(*options()->check_button_music);
    EXPECT_TRUE(record().music);
    EXPECT_FALSE(music().is_paused());
    run(0.6);
    EXPECT_NEAR(music().volume(), music().global_volume, 1e-4);
}

TEST_F(OptionsToggles, SoundEffectsFallSilent) {
    game::AudioManager& audio = *game::AudioManager::get();
    click(*options()->check_button_sound_fx);
    EXPECT_FALSE(record().sfx);
    // Read after the click, so the play call is all that lies between the two readings. An
    // unchanged number means the sound was refused.
    const int player = audio.current_player();
    // What the pointer entering a button asks for: no player is taken.
    audio.play("button_hover");
    EXPECT_EQ(audio.current_player(), player);
    click(*options()->check_button_sound_fx);
    EXPECT_TRUE(record().sfx);
    // The same call with the setting on does move to another player, which shows that the number
    // is a fair witness for the silent half.
    audio.play("button_hover");
    EXPECT_NE(audio.current_player(), player);
}

TEST_F(OptionsToggles, ReducedMotionStopsTheCollageTurningBehindTheOptions) {
    // The collage is first seen to turn. Without this, the equal angles further down would also
    // pass for a collage that had never moved.
    const float turning = collage_turn();
    run(1.0);
    EXPECT_NE(collage_turn(), turning);

    click(*options()->check_button_reduced_motion);
    EXPECT_TRUE(record().reduced_motion());
    EXPECT_EQ(reduced_motion_notices, 1);
    run(3.0);  // the turn slows to a stop
    const float stopped = collage_turn();
    run(1.0);
    // Compared exactly, so a turn that has merely become very slow still fails.
    EXPECT_EQ(collage_turn(), stopped);

    click(*options()->check_button_reduced_motion);
    EXPECT_EQ(reduced_motion_notices, 2);
    run(2.0);
    EXPECT_NE(collage_turn(), stopped);
}

TEST_F(OptionsToggles, HighContrastPutsABackdropBehindEveryLabel) {
    EXPECT_EQ(label_backdrop_alpha(), 0.0f);
    click(*options()->check_button_high_contrast_text);
    EXPECT_TRUE(record().high_contrast_text());
    EXPECT_EQ(high_contrast_notices, 1);
    EXPECT_EQ(label_backdrop_alpha(), 1.0f);
    click(*options()->check_button_high_contrast_text);
    // Turning the setting off raises a notice just as turning it on did, hence 2.
    EXPECT_EQ(high_contrast_notices, 2);
    EXPECT_EQ(label_backdrop_alpha(), 0.0f);
}

TEST_F(OptionsToggles, LargeTextGrowsTheInterface) {
    // Both are kept to be compared exactly at the end: switching large text off must restore the
    // same area and the same place for OK, with no rounding left behind.
    const eng::Vec2 normal = visible_size();
    const eng::Rect2 ok = options()->button_ok->global_rect();
    click(*options()->check_button_large_text);
    EXPECT_TRUE(record().large_text());
    EXPECT_EQ(resolution_notices, 1);
    run(0.1);
    // The visible area shrinks, so every control is drawn larger: an edge of 20 inches counts as 7.
    EXPECT_LT(visible_size().y, normal.y * 0.75f);
    EXPECT_TRUE(options()->button_ok->is_visible_in_tree());
    EXPECT_LE(options()->button_ok->global_rect().end().y, visible_size().y) << "OK stays on screen";
    // Read again after the frames above, so that a notice raised while the larger layout settled
    // is not charged to the second click.
    const int before = resolution_notices;
    click(*options()->check_button_large_text);
    EXPECT_EQ(resolution_notices, before + 1);
    run(0.1);
    EXPECT_EQ(visible_size(), normal);
    EXPECT_EQ(options()->button_ok->global_rect(), ok);
}

TEST_F(OptionsToggles, FullscreenFollowsTheToggleOnEveryChange) {
    game::WindowManager& window = *game::WindowManager::get();
    ASSERT_TRUE(window.available());
    click(*options()->check_button_fullscreen);
    EXPECT_TRUE(window.is_fullscreen());
    run(0.1);  // the interface lays itself out on the larger window
    click(*options()->check_button_fullscreen);
    EXPECT_FALSE(window.is_fullscreen());
}

TEST_F(OptionsToggles, SettingsWithoutANoticeAreStateOnly) {
    const struct {
        const char* what;
        eng::BaseButton* game::GroupOptionsController::*toggle;
        bool game::SaveDataBase::*field;
    } cases[] = {
        {"no time limits", &game::GroupOptionsController::check_button_no_time_limits,
         &game::SaveDataBase::no_time_limits},
        {"fast hints", &game::GroupOptionsController::check_button_fast_hints,
         &game::SaveDataBase::fast_hints},
    };
    // The table holds pointers to members, so one loop can drive any button with its field. The
    // `->*` yields the button pointer and the outer `*` turns it into the reference that click
    // takes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click(*(options()->*c.toggle));
        EXPECT_TRUE(record().*c.field);
        click(*(options()->*c.toggle));
        EXPECT_FALSE(record().*c.field);
    }
    // Four clicks have gone by, two for each setting, and none of the three signals fired.
    EXPECT_EQ(notices(), 0);
}

TEST_F(OptionsToggles, AHandlerGivenTheCurrentValueWritesNothing) {
    game::GroupOptionsController* o = options();
    // The handlers are called directly, past the buttons, with the values the settings already
    // have. One that wrote regardless would raise a notice or start a fade.
    o->_on_toggled_reduced_motion(false);
    o->_on_toggled_high_contrast_text(false);
    o->_on_toggled_large_text(false);
    o->_on_toggled_music(true);
    EXPECT_EQ(notices(), 0);
    EXPECT_FALSE(music().fading()) << "the theme is not started again";
}

TEST_F(OptionsToggles, OkSavesAndTheTitleComesBack) {
    click(*options()->check_button_fast_hints);
    // The file as written, not the record the game holds.
    auto stored_fast_hints = [] {
        auto path = eng::UserData::resolve(game::SaveData::get()->save_file_path);
        std::ifstream in(*path);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // This looks for literal text, so it depends on the writer putting one space after the
        // colon. A file that can't be opened reads as empty text and gives false.
        return text.find("\"fast_hints\": true") != std::string::npos;
    };
    EXPECT_FALSE(stored_fast_hints()) << "a toggle alone writes no file";
    click(*options()->button_ok);
    // Checked before waiting for the title, so the save must be done by the time the click
    // returns, not at the end of the way back.
    EXPECT_TRUE(stored_fast_hints());
    ASSERT_TRUE(run_until([&] { return title_ready(); }, 4.0));
    EXPECT_FALSE(options()->is_visible());
}

}  // namespace
