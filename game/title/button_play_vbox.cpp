/*
 * Writes the save's progress into the labels, then measures the box and hands its size to the
 * button; without a save the labels keep their text and only the sizing runs.
 */
#include "game/title/button_play_vbox.h"

#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "game/services/save_data.h"

namespace game {

ButtonPlayVbox::ButtonPlayVbox(std::string name) : eng::VBoxContainer(std::move(name)) {}

void ButtonPlayVbox::_ready() { update_text(); }

void ButtonPlayVbox::update_text() {
    if (SaveData* save = SaveData::get()) {
        const SaveData::GameProgressText text = save->get_game_progress_text();
        if (label_big) label_big->set_text(text.play);
        if (label_small) label_small->set_text(text.progress);
    }
    // Cleared first because the combined minimum includes the custom one. Lines of 200 by 60 give
    // 232 by 86; measured uncleared, a second call would give 264 by 112.
    set_custom_minimum_size({0.0f, 0.0f});
    const eng::Vec2 lines = get_combined_minimum_size();
    set_custom_minimum_size(lines + eng::Vec2(EXTRA_WIDTH, EXTRA_HEIGHT));
    set_anchors_preset(Preset::FULL_RECT);
    set_offset(eng::SIDE_LEFT, INSET_SIDE);
    set_offset(eng::SIDE_RIGHT, -INSET_SIDE);
    set_offset(eng::SIDE_TOP, INSET_TOP);
    set_offset(eng::SIDE_BOTTOM, -INSET_BOTTOM);
    if (button_play) button_play->set_custom_minimum_size(get_combined_minimum_size());
}

}  // namespace game
