// The game's own flow scene: the flow controller's groups, the play camera and the music service, each found
// afresh when a jump asks for it; a part the game lacks yet answers with a base that does nothing.
#pragma once

#include "game/flow/flow_scene.h"

namespace game {

class GameFlowScene : public FlowScene {
  public:
    TitleFlowGroup& title() override;
    PlayFlowGroup& play() override;
    SuccessFlowGroup& success() override;
    PuzzleCountFlowGroup& counter() override;
    PuzzleFlowGroup& puzzle() override;
    MenuFlowGroup& menu(std::string_view node_name) override;
    ConfirmFlowGroup* confirm() override;
    FlowCamera& camera() override;
    FlowMusic& music() override;

  private:
    // The play group, the camera and the music speak their own interfaces; these pass the jumps' calls on.
    class Play : public PlayFlowGroup {
      public:
        void show_group() override;
        eng::Task hide_group() override;
        bool new_patchwork(std::shared_ptr<PatchworkUnlockInfoResource> entry) override;
        eng::Task load_patchwork() override;
        eng::Task show_patchwork() override;
        eng::Task hide_and_free_patchwork() override;
        void show_buttons() override;
        void hide_buttons() override;
        void show_timer() override;
        void hide_timer_and_objects() override;
    };
    class Camera : public FlowCamera {
      public:
        void zoom_title_intro(double seconds) override;
        void zoom_title(double seconds) override;
        void do_zoom_in(double seconds) override;
        void do_zoom_out(double seconds) override;
        void do_zoom_out_in(double seconds) override;
        void set_clear_color(const eng::Color& color) override;
    };
    class Music : public FlowMusic {
      public:
        void stop() override;
        void stop_music(double seconds) override;
        void play_theme_music() override;
        void play_gameplay_music() override;
        void play_gameplay_speed_music() override;
        void play_success_music() override;
        void play_puzzle_music() override;
    };

    Play play_;
    Camera camera_;
    Music music_;
    TitleFlowGroup no_title_;
    PlayFlowGroup no_play_;
    SuccessFlowGroup no_success_;
    PuzzleCountFlowGroup no_counter_;
    PuzzleFlowGroup no_puzzle_;
    MenuFlowGroup no_menu_;
    FlowCamera no_camera_;
    FlowMusic no_music_;
};

}  // namespace game
