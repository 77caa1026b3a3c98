// Applies an interface language everywhere: the locale (a "--lang" argument wins), the font of its
// script as the theme's default font, and a fresh translation of every interface element.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/theme.h"

namespace game {

class LanguageSwitch {
  public:
    static constexpr const char* THEME_PATH = "theme/theme_quillmere";

    static void set_language(const std::string& language_code);

    // The theme whose default font the last switch set.
    static const std::shared_ptr<eng::Theme>& theme();
};

}  // namespace game
