// Applies an interface language everywhere: the locale (a "--lang" argument wins), the font of its
// script as the theme's default font, and a fresh translation of every interface element.
#pragma once

#include <string>

namespace game {

class LanguageSwitch {
  public:
    static void set_language(const std::string& language_code);
};

}  // namespace game
