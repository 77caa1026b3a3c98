/*
 * Loads one shared style object at start and recolours it in place whenever the high-contrast
 * setting changes, so the labels need no visit of their own.
 */
#include "game/services/label_accessibility.h"

#include "engine/core/log.h"
#include "engine/ui/style_box_flat.h"
#include "game/services/save_data.h"

namespace game {

LabelAccessibility::LabelAccessibility() : eng::Node("LabelAccessibility") {}

void LabelAccessibility::_ready() {
    style_ = eng::StyleBox::load_content(STYLE_PATH);
    SaveData* save = SaveData::get();
    // It follows the record that is live now; one that replaces it later is not followed.
    if (save == nullptr || !save->data) return;
    save->data->high_contrast_text_changed.connect(this, [this](bool value) { apply(value); });
    // The signal reports changes only, so the value already in the record is applied once by hand.
    apply(save->data->high_contrast_text());
}

void LabelAccessibility::apply(bool high_contrast) {
    // A style that failed to load is null here too and takes the same branch.
    auto* flat = dynamic_cast<eng::StyleBoxFlat*>(style_.get());
    if (flat == nullptr) {
        eng::logf("LabelAccessibility: {} is not a flat style; labels keep their backdrop", STYLE_PATH);
        return;
    }
    flat->set_bg_color(high_contrast ? eng::Color(0.0f, 0.0f, 0.0f, 1.0f)
                                     : eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
