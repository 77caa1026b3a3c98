/*
 * Looks the key up when the label is set up, when the language changes and when the label is
 * shown, and writes the result as its text.
 */
#include "game/widgets/label_localize.h"

#include "engine/core/log.h"
#include "engine/data/translations.h"

namespace game {

LabelLocalize::LabelLocalize(std::string name, std::string key)
    : eng::Label(std::move(name)), translation_key(std::move(key)) {}

void LabelLocalize::_ready() {
    eng::Translations::instance().locale_changed.connect(this, [this](const std::string&) { localise(); });
    localise();
}

void LabelLocalize::_on_locale_changed() { localise(); }

void LabelLocalize::_on_visibility_changed() {
    if (is_visible_in_tree()) localise();
}

void LabelLocalize::localise() {
    if (translation_key.empty()) return;
    std::string text = eng::Translations::instance().translate(translation_key);
    // Text equal to the key counts as untranslated: a key MENU_PLAY that comes back unchanged is
    // logged and shown as "#MENU_PLAY".
    if (text == translation_key) {
        eng::log("Translation key not found:" + translation_key);
        set_text("#" + translation_key);
        return;
    }
    set_text(std::move(text));
}

}  // namespace game
