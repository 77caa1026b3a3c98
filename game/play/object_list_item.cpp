#include "game/play/object_list_item.h"

#include "engine/ui/label.h"

namespace game {

ObjectListItem::ObjectListItem() : eng::Panel("ObjectListItem") {
    // A press on a name is not a tap on the picture behind it; the list between the pills lets presses by.
    set_mouse_filter(MouseFilter::STOP);
    label_ = add<eng::Label>("Label");
    label_->set_mouse_filter(MouseFilter::IGNORE);
}

void ObjectListItem::set_text(const std::string& text) {
    label_->set_text(text);
    eng::Vec2 label_size = label_->get_combined_minimum_size();
    label_->set_size(label_size);
    set_custom_minimum_size(label_size + eng::Vec2(PADDING_X, PADDING_Y));
    _size_changed();
}

void ObjectListItem::_size_changed() {
    eng::Vec2 label_size = label_->get_combined_minimum_size();
    label_->set_position(glm::max((size() - label_size) * 0.5f, eng::Vec2(PADDING_X, PADDING_Y) * 0.5f));
}

const std::string& ObjectListItem::text() const { return label_->text(); }

}  // namespace game
