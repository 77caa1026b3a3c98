// One entry of the object list on screen: a panel around a text label.
#pragma once

#include <string>

#include "engine/ui/panel.h"

namespace eng {
class Label;
}

namespace game {

class ObjectListItem : public eng::Panel {
  public:
    static constexpr float PADDING_X = 28.0f;
    static constexpr float PADDING_Y = 8.0f;

    ObjectListItem();

    // The label shows the text; the item is as large as the label plus the padding.
    void set_text(const std::string& text);
    const std::string& text() const;
    eng::Label* label() const { return label_; }

  protected:
    // A row of the list may make the item taller than it asks: the text stays in the middle.
    void _size_changed() override;

  private:
    eng::Label* label_;
};

}  // namespace game
