#include "game/widgets/widget_services.h"

#include <gtest/gtest.h>

#include "game/services/audio_manager.h"
#include "game/services/focus_manager.h"
#include "tests/game/services/frame_harness.h"

namespace {

using game::WidgetServices;

// Without an installation the widgets reach the running game's own services.
TEST(WidgetServicesOfTheGame, SoundsControllerModeAndContrastComeFromTheServices) {
    test::FrameEnvironment environment;
    WidgetServices& services = WidgetServices::get();
    // No service running yet: silence, pointer mode, normal contrast.
    services.play_sound("button_hover");
    EXPECT_FALSE(services.controller_mode());
    EXPECT_FALSE(services.high_contrast_text());

    test::RunningFrame frame;
    auto* audio = frame.tree->root()->add<game::AudioManager>();
    auto* focus = frame.tree->root()->add<game::FocusManager>();
    services.play_sound("button_hover");
    EXPECT_EQ(audio->current_player(), 1);
    focus->controller_mode = true;
    EXPECT_TRUE(services.controller_mode());
    frame.save->data->set_high_contrast_text(true);
    EXPECT_TRUE(services.high_contrast_text());
}

}  // namespace
