// The language screen group "GroupLanguage": one button per interface language, captioned with that
// language's own name. A choice sets the locale, stores and saves it, applies it everywhere and returns to
// the title.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/core/task.h"
#include "game/flow/menu_flow_group.h"

namespace eng {
class BaseButton;
class Button;
class CanvasLayer;
class Label;
}  // namespace eng

namespace game {

class GroupLanguageController : public eng::Node2D, public MenuFlowGroup {
  public:
    static constexpr const char* NODE_NAME = "GroupLanguage";

    GroupLanguageController();
    ~GroupLanguageController() override;

    // --- Scene settings ------------------------------------------------------------------------
    eng::Label* text_header = nullptr;
    eng::BaseButton* button_ok = nullptr;
    // In the scene's order; each press is bound to its language's code.
    std::vector<eng::Button*> button_language;
    eng::CanvasLayer* ui = nullptr;

    // --- The flow controller's operations --------------------------------------------------------
    // Focuses the current language's button, or the first when no caption matches.
    eng::Task show_group() override;
    eng::Task hide_group() override;

    // Applies a locale everywhere: a "--lang" argument wins; the theme takes the font of the locale's
    // script, and every interface element takes up the font and translates its texts again.
    static void set_language(const std::string& language_code);

    // --- Handlers ------------------------------------------------------------------------------
    void _on_pressed_language(const std::string& language_code);
    void _on_pressed_ok();

    void _ready() override;
};

}  // namespace game
