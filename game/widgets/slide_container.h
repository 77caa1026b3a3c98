// A vertical list whose items slide up into place one after another and drop away together.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/v_box_container.h"
#include "game/widgets/slide_item.h"

namespace game {

class SlideContainer : public eng::VBoxContainer {
  public:
    // Seconds between the starts of two neighbouring items.
    static constexpr double SLIDE_DELAY_MULTIPLIER = 0.3;

    explicit SlideContainer(std::string name = "SlideContainer");

    // Rebuilds the list from the SlideItem children, in child order (done once at set-up).
    void collect_slide_items();
    // The items that are still alive, in list order.
    std::vector<SlideItem*> slide_items() const;

    // Shows every item and slides them on one after another; completes when the last is in place.
    eng::Task slide_items_on();
    // Slides every item off at once, then hides them all; completes when they are hidden.
    eng::Task slide_items_off();
    void hide_all_slide_items();
    void show_all_slide_items();

    void _ready() override;

  private:
    std::vector<eng::Ref<SlideItem>> items_;
};

}  // namespace game
