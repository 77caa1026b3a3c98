// Controller mode: from the first key or controller event on, focused buttons show the theme's focus frame.
#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

namespace game {

class FocusManager : public eng::Node {
  public:
    static constexpr const char* THEME_PATH = "theme/theme_quillmere";
    static constexpr const char* FOCUS_STYLE_PATH = "theme/focus_stylebox";

    FocusManager();
    ~FocusManager() override;

    // The live service, or null outside a running game.
    static FocusManager* get();

    bool controller_mode = false;
    const std::shared_ptr<eng::Theme>& theme() const { return theme_; }

    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;
    void _input(eng::InputEvent& event) override;

  private:
    static bool switches_on(const eng::InputEvent& event);

    std::shared_ptr<eng::Theme> theme_;
    std::shared_ptr<eng::StyleBox> focus_style_;
};

}  // namespace game
