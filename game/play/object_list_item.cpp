#include "game/play/object_list_item.h"

#include "engine/ui/label.h"

namespace game {

ObjectListItem::ObjectListItem() : eng::Panel("ObjectListItem") {
    set_mouse_filter(MouseFilter::IGNORE);
    label_ = add<eng::Label>("Label");
    label_->set_mouse_filter(MouseFilter::IGNORE);
}

void ObjectListItem::set_text(const std::string& text) {
    label_->set_text(text);
    eng::Vec2 label_size = label_->get_combined_minimum_size();
    label_->set_position({PADDING_X * 0.5f, PADDING_Y * 0.5f});
    label_->set_size(label_size);
    set_custom_minimum_size(label_size + eng::Vec2(PADDING_X, PADDING_Y));
}

const std::string& ObjectListItem::text() const { return label_->text(); }

}  // namespace game
