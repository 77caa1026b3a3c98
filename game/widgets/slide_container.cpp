/*
 * Collects the SlideItem children at set-up and moves them as a group. Both animations take a
 * snapshot from slide_items(), start the items' slides without waiting for each, and await only
 * the last one.
 */
#include "game/widgets/slide_container.h"

namespace game {

SlideContainer::SlideContainer(std::string name) : eng::VBoxContainer(std::move(name)) {}

void SlideContainer::_ready() { collect_slide_items(); }

void SlideContainer::collect_slide_items() {
    items_.clear();
    for (const auto& child : children()) {
        if (auto* item = dynamic_cast<SlideItem*>(child.get())) items_.emplace_back(item);
    }
}

std::vector<SlideItem*> SlideContainer::slide_items() const {
    std::vector<SlideItem*> out;
    for (const auto& ref : items_) {
        if (SlideItem* item = ref.get()) out.push_back(item);
    }
    return out;
}

eng::Task SlideContainer::slide_items_on() {
    std::vector<SlideItem*> items = slide_items();
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->show();
        // Item i is given a delay of 0.3 * i seconds: 0, 0.3 and 0.6 for three items. Only the
        // last task is awaited, because it has the longest delay; awaiting each one would run the
        // slides strictly in turn.
        eng::Task slide = items[i]->slide_on(SLIDE_DELAY_MULTIPLIER * static_cast<double>(i));
        if (i + 1 == items.size()) co_await slide;
    }
}

eng::Task SlideContainer::slide_items_off() {
    std::vector<SlideItem*> items = slide_items();
    eng::Task last;
    for (SlideItem* item : items) {
        item->show();
        last = item->slide_off();
    }
    co_await last;
    hide_all_slide_items();
}

void SlideContainer::hide_all_slide_items() {
    for (SlideItem* item : slide_items()) item->hide();
}

void SlideContainer::show_all_slide_items() {
    for (SlideItem* item : slide_items()) item->show();
}

}  // namespace game
