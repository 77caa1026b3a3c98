/*
 * Fills one achievement row from the save's current table and reacts to focus. setup() stores the
 * id and update() does the work, so update() can be called again later to refresh the same row.
 * The widget pointers are set from outside and each is checked for null before use, so a row
 * lacking some of its parts still works.
 */
#include "game/menus/achievement.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/translations.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/services/save_data.h"
#include "game/widgets/widget_services.h"

namespace game {

Achievement::Achievement(std::string name) : eng::Container(std::move(name)) {
    set_focus_mode(FocusMode::ALL);
}

void Achievement::_ready() {
    if (focus_panel) focus_panel->hide();
    focus_entered.connect(this, [this] { on_focus_entered(); });
    focus_exited.connect(this, [this] { on_focus_exited(); });
}

void Achievement::setup(const std::string& in_achievement_id) {
    achievement_id = in_achievement_id;
    update();
}

std::string Achievement::progress_text(int progress, int target) {
    // Progress 37 of 50 gives "74%". The share is cut, not rounded, so 199 of 200 reads "99%" and
    // a row below its target cannot show "100%".
    if (target == 1 || progress >= target) return "";
    // A target of 0 or less is reached by every progress but a negative one, which counts as none.
    const double share = target > 0 ? 100.0 * progress / target : 0.0;
    return fmt::format("{}%", std::max(static_cast<int>(share), 0));
}

void Achievement::update() {
    SaveData* save = SaveData::get();
    // A missing save or missing table ends in the same early return as an unknown id, so below
    // this point save is known to be non-null.
    const AchievementInfoResource* info =
        save && save->data ? save->data->get_achievement_info(achievement_id) : nullptr;
    if (info == nullptr) {
        eng::logf("Achievement: the current table has no achievement '{}'; the row stays as it was",
                  achievement_id);
        return;
    }
    const int progress = save->get_achievement_progress(achievement_id);
    const bool reached = progress >= info->target;
    const eng::Translations& texts = eng::Translations::instance();
    if (name_label) name_label->set_text(texts.translate("ACHT_" + info->language_key));
    // The same language key serves both states; only the prefix changes, ACHP_ once reached and
    // ACHD_ before.
    if (description_label)
        description_label->set_text(texts.translate((reached ? "ACHP_" : "ACHD_") + info->language_key));
    if (achievement_texture)
        achievement_texture->set_texture(reached ? eng::TextureCache::load(info->texture) : empty_texture);
    if (progress_label) {
        const std::string percent = progress_text(progress, info->target);
        progress_label->set_text(percent);
        progress_label->set_visible(!percent.empty());
    }
}

void Achievement::on_focus_entered() {
    // Outside controller mode focus brings neither sound nor frame.
    if (!WidgetServices::get().controller_mode()) return;
    WidgetServices::get().play_sound("button_hover");
    if (focus_panel) focus_panel->show();
}

void Achievement::on_focus_exited() {
    // Hides without asking for the mode, so a frame shown earlier also goes away if the mode
    // changed while the row had focus.
    if (focus_panel) focus_panel->hide();
}

eng::Vec2 Achievement::get_minimum_size() const {
    // Content of 300 by 80 asks for 316 by 96; without content only the padding, 16 by 16,
    // remains.
    eng::Vec2 inner = content ? content->get_combined_minimum_size() : eng::Vec2(0.0f);
    return inner + eng::Vec2(2.0f * PADDING);
}

void Achievement::_sort() {
    // The backdrop and the focus frame cover the row; the content sits inside the padding.
    const eng::Rect2 whole(eng::Vec2(0.0f), size());
    // Clamped at zero: a row 10 wide would otherwise give its content a width of -6.
    const eng::Rect2 inner(eng::Vec2(PADDING), glm::max(size() - eng::Vec2(2.0f * PADDING), eng::Vec2(0.0f)));
    for (eng::Control* child : sortable_children())
        fit_child_in_rect(*child, child == content ? inner : whole);
}

}  // namespace game
