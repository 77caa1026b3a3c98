// Builds the language screen group: the heading, one button per shipped language in the language's own
// name and script, and OK.
#pragma once

#include <memory>
#include <vector>

namespace game {

class GroupLanguageController;

class GroupLanguageScene {
  public:
    struct Language {
        const char* code;
        // The language's own name: its translation of "LANGUAGE NAME".
        const char* caption;
        // The font group of its script, so each caption shows in its own letters.
        const char* font_group;
    };
    static const std::vector<Language>& languages();

    static constexpr float LANGUAGE_BUTTON_WIDTH = 300.0f;
    static constexpr int LANGUAGE_FONT_SIZE = 24;
    static constexpr int HEADING_FONT_SIZE = 44;

    static std::unique_ptr<GroupLanguageController> build();
};

}  // namespace game
