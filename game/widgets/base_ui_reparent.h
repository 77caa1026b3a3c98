// A screen group's interface layer ("UI"): a full-screen panel holding the safe area, whose clear panel
// receives the layer's other children when the layer is set up. Children in the group
// "full_screen_base_ui" go into the full-screen panel instead, and children in "ignore_base_ui" stay.
#pragma once

#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/widgets/margin_container_safe_area.h"

namespace game {

class BaseUiReparent : public eng::CanvasLayer {
  public:
    static constexpr const char* FULL_SCREEN_GROUP = "full_screen_base_ui";
    static constexpr const char* IGNORE_GROUP = "ignore_base_ui";
    // How far, at most, the debug scene label moves right and down, so screens' labels do not line up.
    static constexpr double SCENE_LABEL_JITTER = 100.0;

    explicit BaseUiReparent(std::string name = "UI");

    eng::Panel* full_screen_panel() const { return full_screen_panel_; }
    SafeArea* safe_area() const { return safe_area_; }
    eng::Panel* clear_panel() const { return clear_panel_; }
    // Null once a build that is not a debug build has released it.
    eng::Label* scene_label() const { return scene_label_.get(); }

    void _ready() override;

  private:
    void move_children();

    eng::Panel* full_screen_panel_;
    SafeArea* safe_area_;
    eng::Panel* clear_panel_;
    eng::Ref<eng::Label> scene_label_;
    bool moved_ = false;
};

}  // namespace game
