/*
 * Builds the node tree of the language menu in code and hands it over as one owned controller.
 * build() makes the controller first, then hangs the panel, column, heading, scrolling button grid
 * and OK beneath it, and stores in the controller's fields the widgets it needs later. Presses
 * come back through lambdas that hold the raw controller pointer. The language table drives the
 * grid, so an entry added there gets its button with no other change here.
 */
#include "game/menus/group_language_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/v_box_container.h"
#include "game/menus/fitted_scroll_container.h"
#include "game/menus/group_language_controller.h"
#include "game/menus/menu_column.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/label_localize.h"
#include "game/widgets/widget_services.h"

namespace game {

using eng::Control;

const std::vector<GroupLanguageScene::Language>& GroupLanguageScene::languages() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order of the entries is the order of the buttons.
    static const std::vector<Language> list = {
        {"en", "English", "latin"},  {"de", "Deutsch", "latin"},    {"es", "Español", "latin"},
        {"fr", "Français", "latin"}, {"it", "Italiano", "latin"},   {"pt_BR", "Português (Brasil)", "latin"},
        {"tr", "Türkçe", "latin"},   {"ru", "Русский", "cyrillic"}, {"ar", "العربية", "arabic"},
        {"ja", "日本語", "asia"},    {"ko", "한국어", "hangul"},    {"zh_CN", "简体中文", "asia"},
    };
    return list;
}

std::unique_ptr<GroupLanguageController> GroupLanguageScene::build() {
    auto group = std::make_unique<GroupLanguageController>();
    // Handing over the unique_ptr at the end moves ownership, not the object, so this pointer
    // stays good inside the lambdas below.
    GroupLanguageController* g = group.get();

    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* column = MenuColumn::add(*panel, "Column", 24);
    LabelLocalize* heading =
        MenuColumn::add_heading(*column, "TextHeader", "CHOOSE_LANGUAGE", HEADING_FONT_SIZE);
    heading->hide();
    g->text_header = heading;

    // On a short screen the list scrolls, and the heading and OK stay in view.
    auto* scroll = column->add<FittedScrollContainer>("LanguageScroll");
    eng::FlowContainer* list = MenuColumn::add_row(*scroll, "Languages");
    for (const Language& language : languages()) {
        auto* b = list->add<eng::Button>(std::string("Button_") + language.code, language.caption);
        b->set_focus_mode(Control::FocusMode::ALL);
        b->set_custom_minimum_size(eng::Vec2(LANGUAGE_BUTTON_WIDTH, 0.0f));
        b->add_theme_font_size_override("font_size", LANGUAGE_FONT_SIZE);
        // Not the button's forced font group, which would narrow it: the grid keeps one width.
        if (auto font = WidgetServices::get().font_by_group(language.font_group))
            b->add_theme_font_override("font", font);
        // The lambda carries its own copy of the code: the German button, named Button_de, passes
        // "de" to the handler.
        ButtonMinimum::attach(*b)->connect_pressed(
            g, [g, code = std::string(language.code)] { g->_on_pressed_language(code); });
        // Starts hidden, like the heading and OK; the pointer stored next is how the controller
        // reaches it.
        b->hide();
        g->button_language.push_back(b);
    }

    eng::Button* ok = MenuColumn::add_button(
        *column, "ButtonOk", {.translation_key = "OK", .back_button = true}, g, [g] { g->_on_pressed_ok(); });
    ok->hide();
    g->button_ok = ok;
    return group;
}

}  // namespace game
