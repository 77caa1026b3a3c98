#include "game/menus/group_language_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/v_box_container.h"
#include "game/menus/fitted_scroll_container.h"
#include "game/menus/group_language_controller.h"
#include "game/widgets/base_ui_reparent.h"
#include "game/widgets/button_minimum.h"
#include "game/widgets/label_localize.h"
#include "game/widgets/widget_services.h"

namespace game {

namespace {

using eng::Control;

template <class Handler>
void on_press(eng::Button* button, GroupLanguageController* group, Handler handler) {
    ButtonMinimum* behaviour = ButtonMinimum::of(*button);
    behaviour->pressed_mouse.connect(group, handler);
    behaviour->pressed_controller.connect(group, handler);
}

}  // namespace

const std::vector<GroupLanguageScene::Language>& GroupLanguageScene::languages() {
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
    GroupLanguageController* g = group.get();

    auto* ui = g->add<BaseUiReparent>("UI");
    g->ui = ui;
    Control* panel = ui->clear_panel();

    auto* dim = panel->add<eng::ColorRect>("Dim", DIM_COLOR);
    dim->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
    dim->set_mouse_filter(Control::MouseFilter::IGNORE);

    auto* column = panel->add<eng::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(Control::Preset::FULL_RECT, EDGE_MARGIN);
    column->set_alignment(eng::BoxContainer::Alignment::CENTER);
    column->add_theme_constant_override("separation", 24);
    column->set_mouse_filter(Control::MouseFilter::IGNORE);

    auto* heading = column->add<LabelLocalize>("TextHeader", "CHOOSE_LANGUAGE");
    heading->add_theme_font_size_override("font_size", HEADING_FONT_SIZE);
    heading->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    heading->set_mouse_filter(Control::MouseFilter::IGNORE);
    heading->hide();
    g->text_header = heading;

    // On a short screen the list scrolls, and the heading and OK stay in view.
    auto* scroll = column->add<FittedScrollContainer>("LanguageScroll");
    auto* list = scroll->add<eng::FlowContainer>("Languages");
    list->set_alignment(eng::FlowContainer::Alignment::CENTER);
    list->set_mouse_filter(Control::MouseFilter::IGNORE);
    for (const Language& language : languages()) {
        auto* b = list->add<eng::Button>(std::string("Button_") + language.code, language.caption);
        b->set_focus_mode(Control::FocusMode::ALL);
        b->set_custom_minimum_size(eng::Vec2(LANGUAGE_BUTTON_WIDTH, 0.0f));
        b->add_theme_font_size_override("font_size", LANGUAGE_FONT_SIZE);
        // Not the button's forced font group, which would narrow it: the grid keeps one width.
        if (auto font = WidgetServices::get().font_by_group(language.font_group))
            b->add_theme_font_override("font", font);
        ButtonMinimum::attach(*b);
        on_press(b, g, [g, code = std::string(language.code)] { g->_on_pressed_language(code); });
        b->hide();
        g->button_language.push_back(b);
    }

    auto* ok = column->add<eng::Button>("ButtonOk");
    ok->set_focus_mode(Control::FocusMode::ALL);
    ok->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    ButtonMinimum::Settings settings;
    settings.translation_key = "OK";
    settings.back_button = true;
    ButtonMinimum::attach(*ok, settings);
    on_press(ok, g, [g] { g->_on_pressed_ok(); });
    ok->hide();
    g->button_ok = ok;
    return group;
}

}  // namespace game
