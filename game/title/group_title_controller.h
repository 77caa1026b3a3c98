// The title screen group "GroupTitle": the expansion's logo, the menu buttons with the two-line Play
// button, and the title collage, which it places per expansion and drives for the flow controller.
#pragma once

#include <memory>
#include <string>

#include "engine/core/node_2d.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"
#include "game/flow/title_flow_group.h"
#include "game/flow/title_group_protocol.h"

namespace eng {
class BaseButton;
class CanvasLayer;
class Control;
}  // namespace eng

namespace game {

class ButtonPlayVbox;
class SafeArea;
class TitleBackground;

class GroupTitleController : public eng::Node2D, public TitleGroupProtocol, public TitleFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupTitle";
    static constexpr double LOGO_SHOW_SECONDS = 1.0;
    static constexpr double LOGO_HIDE_SECONDS = 0.5;

    GroupTitleController();
    ~GroupTitleController() override;

    // --- Scene settings ------------------------------------------------------------------------
    eng::Sprite* logo = nullptr;
    eng::BaseButton* button_quit = nullptr;
    eng::BaseButton* button_play = nullptr;
    eng::BaseButton* button_options = nullptr;
    eng::BaseButton* button_achievements = nullptr;
    eng::BaseButton* button_replay_puzzle = nullptr;
    eng::BaseButton* button_language = nullptr;
    ButtonPlayVbox* button_play_vbox = nullptr;
    eng::Node2D* title_background_root = nullptr;
    // Starts hidden; this group only ever makes it visible.
    eng::Control* button_expansion = nullptr;
    eng::CanvasLayer* ui = nullptr;

    // --- State ---------------------------------------------------------------------------------
    TitleBackground* title_background() const { return title_background_.get(); }
    bool center_logo = false;

    // Where the logo rests: the centre, or above it by the safe area's margins, in the logo's parent's units.
    static eng::Vec2 logo_position(bool centered, int margin_top, int margin_bottom);
    // The node name of a collage scene: its words joined, each after the first capitalised.
    static std::string camel_case(const std::string& snake);

    // --- The flow controller's operations --------------------------------------------------------
    void set_expansion_set(const ExpansionSetResource& set) override;
    void update_button_play_text() override;
    void show_group() override;
    void hide_group() override;
    void reset() override;
    eng::Task show_logo(bool centered) override;
    eng::Task hide_logo() override;
    void show_buttons() override;
    void hide_buttons() override;
    eng::Task change_background_color(eng::Color color, double seconds) override;
    eng::Task slide_to_patchwork(std::shared_ptr<PatchworkUnlockInfoResource> entry, double seconds) override;
    eng::Task no_patchwork(double seconds) override;
    void rotate_start() override;
    void rotate_stop(double seconds) override;
    eng::Task show_title_background(double seconds) override;
    eng::Task hide_title_background(double seconds) override;
    eng::Task show_then_hide_title_background(double seconds) override;
    eng::Task dim_title_background(double seconds) override;
    eng::Task dim_title_background_from_clear(double seconds) override;
    eng::Task undim_title_background(double seconds) override;
    eng::Task show_title_object(double seconds) override;
    eng::Task hide_title_object(double seconds) override;

    // --- Button handlers -----------------------------------------------------------------------
    void _on_pressed_play();
    void _on_pressed_options();
    void _on_pressed_achievements();
    void _on_pressed_language();
    void _on_pressed_replay_puzzle();
    // `controller` true when a key or the controller pressed it: then the game asks before quitting.
    void _on_pressed_quit(bool controller);

    // --- Debug buttons (their operations act in debug builds only) ------------------------------
    void _on_pressed_expansion();
    void _on_pressed_give_puzzle();
    void _on_pressed_final_puzzle();
    void _on_pressed_reset_achievements();
    void _on_pressed_reset();

    void _ready() override;
    void _notification(int what) override;

  private:
    void place_logo();
    // The collage's fade of that name, when there is a collage.
    eng::Task collage_fade(eng::Task (TitleBackground::*fade)(double), double seconds);
    bool replay_unlocked() const;

    eng::Ref<TitleBackground> title_background_;
};

}  // namespace game
