// A text label that shows the translation of its key, and marks a key without translation as "#KEY".
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace game {

class LabelLocalize : public eng::Label {
  public:
    explicit LabelLocalize(std::string name = "", std::string translation_key = "");

    // Empty: the label keeps the text its scene gave it.
    std::string translation_key;

    // Sets the text again from the key (the language changed).
    void _on_locale_changed();
    // Sets the text again from the key when the label is visible; a scene connects it to the label's showing.
    void _on_visibility_changed();

    void _ready() override;

  private:
    void localise();
};

}  // namespace game
