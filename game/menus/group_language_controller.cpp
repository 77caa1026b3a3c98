/*
 * Shows the language buttons and carries out a choice. Showing and hiding finish within the call
 * and return an empty task, as the flow interface expects one. A language press changes the
 * locale, saves it, applies it and then jumps to the title; OK only makes the jump and leaves the
 * language as it was.
 */
#include "game/menus/group_language_controller.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/flow_controller.h"
#include "game/services/language_switch.h"
#include "game/services/save_data.h"
#include "game/widgets/button_minimum.h"

namespace game {

GroupLanguageController::GroupLanguageController() : eng::Node2D(NODE_NAME) {}

GroupLanguageController::~GroupLanguageController() = default;

void GroupLanguageController::_ready() {
    hide();
    if (ui) ui->hide();
}

eng::Task GroupLanguageController::show_group() {
    show();
    if (ui) ui->show();
    if (text_header) text_header->show();
    // The entry translates to the current language's own name, which is then compared with the
    // captions. The match must be exact: if it gives "Deutsch", only a button captioned "Deutsch"
    // takes the focus.
    const std::string current = eng::Translations::instance().translate("LANGUAGE NAME");
    eng::Button* focused = nullptr;
    for (eng::Button* button : button_language) {
        button->show();
        // The first match is kept, but the loop runs on because every button still has to be
        // shown.
        if (focused == nullptr && button->text() == current) focused = button;
    }
    // With no buttons at all this leaves focused null, and the check below skips the focus.
    if (focused == nullptr && !button_language.empty()) focused = button_language.front();
    if (focused && focused->is_visible_in_tree()) focused->grab_focus();
    if (button_ok) button_ok->show();
    return {};
}

eng::Task GroupLanguageController::hide_group() {
    ButtonMinimum::hide_button(button_ok);
    for (eng::Button* button : button_language) ButtonMinimum::hide_button(button);
    if (text_header) text_header->hide();
    if (ui) ui->hide();
    hide();
    return {};
}

void GroupLanguageController::set_language(const std::string& language_code) {
    LanguageSwitch::set_language(language_code);
}

void GroupLanguageController::_on_pressed_language(const std::string& language_code) {
    eng::Translations::instance().set_locale(language_code);
    SaveData* save = SaveData::get();
    // Without save data the choice still takes effect, but it isn't stored.
    if (save && save->data) {
        save->data->set_language_code(language_code);
        save->save();
    }
    // Comes before the jump, so the title appears with the language already applied. The code
    // saved above is the pressed one, even where a "--lang" argument decides what is shown.
    set_language(language_code);
    if (FlowController* flow = FlowController::get()) flow->jump_to_title(NODE_NAME);
}

void GroupLanguageController::_on_pressed_ok() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_title(NODE_NAME);
}

}  // namespace game
