// One row of the achievements list: the icon, the title, the description or the text for having reached it,
// and the percentage. It takes the keyboard and controller focus, and shows a frame for it in controller
// mode only.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/container.h"

namespace eng {
class Label;
class Texture;
class TextureRect;
}  // namespace eng

namespace game {

class Achievement : public eng::Container {
  public:
    // Between the row's edge, where the focus frame runs, and its content.
    static constexpr float PADDING = 8.0f;

    explicit Achievement(std::string name = "Achievement");

    // --- Scene settings ------------------------------------------------------------------------
    eng::TextureRect* achievement_texture = nullptr;
    eng::Label* name_label = nullptr;
    eng::Label* description_label = nullptr;
    eng::Label* progress_label = nullptr;
    // The icon while the achievement is still locked.
    std::shared_ptr<eng::Texture> empty_texture;
    // Starts hidden. Every child but the content fills the row.
    eng::Control* focus_panel = nullptr;
    // The icon, texts and percentage, laid out inside the padding.
    eng::Control* content = nullptr;

    std::string achievement_id;

    // Remembers the id and fills the row.
    void setup(const std::string& in_achievement_id);
    // Fills the row from the current table's entry and the saved progress.
    void update();
    // The percentage shown below the target, "" where none shows (a target of 1, or the target reached).
    static std::string progress_text(int progress, int target);

    eng::Vec2 get_minimum_size() const override;
    void _ready() override;

  protected:
    void _sort() override;

  private:
    void on_focus_entered();
    void on_focus_exited();
};

}  // namespace game
