// What the play screen and the puzzle screen build alike: the pill icon buttons, and the panel of controller
// prompts along the left edge.
#pragma once

#include <memory>
#include <span>
#include <string>

namespace eng {
class Control;
class Texture;
class TextureButton;
}  // namespace eng

namespace game {

class PaddedPanel;

class PlayControls {
  public:
    static constexpr const char* ICONS = "assets/ui/";
    // The buttons' pills keep the common buttons' minimum width.
    static constexpr float BUTTON_WIDTH = 150.0f;
    static constexpr float BUTTON_HEIGHT = 80.0f;
    static constexpr float PROMPT_ICON_SIZE = 44.0f;

    // The interface picture `name`, from ICONS.
    static std::shared_ptr<eng::Texture> icon(const std::string& name);
    // A pill icon button with the game's button behaviour. It never takes the focus, so that the accept
    // action and the directions stay the screen's. The back button's arrow points the other way under
    // right-to-left layout.
    static eng::TextureButton* add_icon_button(eng::Control& parent, const std::string& name,
                                               const std::string& picture, bool back = false);
    // The prompts in a column on a dark pill `margin` off the left edge, hidden: each the pad's button of
    // `pictures` and what it does, the translation of the matching one of `keys`.
    static PaddedPanel* add_controller_help(eng::Control& parent, float margin,
                                            std::span<const char* const> pictures,
                                            std::span<const char* const> keys);
};

}  // namespace game
