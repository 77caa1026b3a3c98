/*
 * Switches the locale, reloads the theme with a font for the new script, sets the reading
 * direction and then refreshes each control in the running tree. The order matters: the font group
 * and the direction are both looked up in the new locale, and controls refresh only when all three
 * are in place.
 */
#include "game/services/language_switch.h"

#include <vector>

#include "engine/core/notification.h"
#include "engine/core/ref.h"
#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "engine/platform/content_root.h"
#include "engine/platform/os.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/services/locale_listener.h"
#include "game/static_scripts.h"

namespace game {

namespace {

std::shared_ptr<eng::Theme>& held_theme() {
    static std::shared_ptr<eng::Theme> theme;
    return theme;
}

// Depth first, with the parent added before its children.
void collect(eng::Node* node, std::vector<eng::Ref<eng::Node>>& out) {
    out.emplace_back(node);
    for (const auto& child : node->children()) collect(child.get(), out);
}

}  // namespace

const std::shared_ptr<eng::Theme>& LanguageSwitch::theme() { return held_theme(); }

void LanguageSwitch::set_language(const std::string& language_code) {
    const std::string forced = eng::Os::user_arg_value("--lang").value_or("");
    eng::Translations& translations = eng::Translations::instance();
    translations.set_locale(forced.empty() ? language_code : forced);

    // If the theme fails to load, the held one becomes null and the font step is skipped, yet
    // locale, direction and texts still change.
    held_theme() = eng::Theme::load(eng::content_file(THEME_PATH), eng::content_root());
    if (held_theme()) {
        if (auto font = StaticScripts::get_font_by_group(translations.translate("FONTGROUP"))) {
            held_theme()->set_default_font(font);
        }
    }

    // Arabic reads right to left: the whole interface mirrors before the controls refresh.
    eng::Gui::global().set_default_rtl(translations.is_rtl());

    eng::SceneTree* tree = eng::SceneTree::current();
    // Without a tree there is nothing to refresh, but the settings above stay in force.
    if (tree == nullptr) return;
    // A snapshot, each node before its children: a refresh may add or free nodes.
    std::vector<eng::Ref<eng::Node>> nodes;
    collect(tree->root(), nodes);
    for (const auto& ref : nodes) {
        auto* control = dynamic_cast<eng::Control*>(ref.get());
        if (control == nullptr) continue;
        control->_notification(eng::NOTIFICATION_THEME_CHANGED);
        // Runs after the theme notice, so a listener sets its new texts with the new theme already
        // announced.
        if (auto* listener = dynamic_cast<LocaleListener*>(ref.get())) listener->_on_locale_changed();
    }
}

}  // namespace game
