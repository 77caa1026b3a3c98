// A control that places its child controls itself; it sorts them when its size, their minimum sizes or their
// visibility change, and emits sort_children after each sort.
#pragma once

#include "engine/ui/control.h"

namespace eng {

class Container : public Control {
  public:
    explicit Container(std::string name = "");

    // Asks for a sort before the frame is drawn (several requests make one sort).
    void queue_sort();
    // Sorts now.
    void sort_now();
    // Emitted after every sort, once the children have their new rectangles.
    Signal<> sort_children;
    // Places `child` in `rect` following the child's size flags (fill, or shrink to its minimum at the start,
    // centre or end of the rect on each axis).
    void fit_child_in_rect(Control& child, const Rect2& rect) { fit_child_in_rect(child, rect, true, true); }
    // The same, with the flags of only the chosen axes; on the others the child takes the whole rect.
    void fit_child_in_rect(Control& child, const Rect2& rect, bool horizontal_flags, bool vertical_flags);
    // The visible child controls, in order.
    std::vector<Control*> sortable_children() const;

  protected:
    // Subclasses place their children here.
    virtual void _sort() {}
    void _size_changed() override;
    void _child_layout_changed(Control* child) override;
    void _theme_changed() override;
    void _layout_direction_changed() override;

  private:
    friend class Gui;
    bool sort_pending_ = false;
};

}  // namespace eng
