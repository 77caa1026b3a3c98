// The interface's shared state and its input phase: the focus owner, the control under the pointer, pointer
// capture, modal pop-ups, focus navigation, the visible area that top-level controls fill, the default theme
// and direction, and the containers waiting to lay out their children.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/ui/style_box.h"

namespace eng {

class Container;
class Display;
class Control;
class InputMap;
class SceneTree;
class Theme;

class Gui {
  public:
    static Gui& global();

    // Takes the tree's interface phase (between its input and unhandled-input phases) and lays out pending
    // containers at the end of every frame.
    void attach(SceneTree& tree);
    void detach();
    // The actions the interface reacts to ("ui_accept" and the four directions); the global map by default.
    void set_input_map(InputMap* map) { input_map_ = map; }
    InputMap& input_map() const;

    // The visible area in its units; top-level controls anchor to it.
    Vec2 visible_size() const { return visible_size_; }
    void set_visible_size(Vec2 size);
    // Takes the display's visible size now and whenever it changes.
    void follow_display(Display& display);
    bool default_rtl() const { return default_rtl_; }
    // The layout direction of every control that inherits one all the way up.
    void set_default_rtl(bool rtl);
    const std::shared_ptr<Theme>& default_theme() const { return default_theme_; }
    void set_default_theme(std::shared_ptr<Theme> theme);
    // Sends the theme-changed notice to every node of the tree, from its root.
    void notify_theme_changed();

    Control* focus_owner() const { return focus_owner_.get(); }
    Control* hovered() const { return hovered_.get(); }
    // Where the pointer was last seen, in visible-area units.
    Vec2 pointer_position() const { return pointer_; }
    // Emitted with the new owner (null when the focus was released).
    Signal<Control*> focus_changed;

    // The control that focus navigation would move to from `from` towards `side`; null when there is none.
    Control* find_focus_neighbor(Control* from, Side side);
    // A modal pop-up: while it is the top one, the pointer reaches nothing outside it and focus stays inside.
    void push_modal(Control* popup);
    void remove_modal(Control* popup);
    Control* top_modal();

    void queue_sort(Container* container);
    // Lays out every container that asked to, until none is left.
    void flush_layout();
    // The interface phase for one event; marks it handled when a control took it.
    void handle_input(InputEvent& event);
    // Forgets the focus, hover, capture and pop-ups (between tests, or when a scene goes).
    void reset();

  private:
    friend class Control;
    void set_focus(Control* control);
    void control_left_tree(Control* control);
    void update_hover(Vec2 point);
    Control* control_at(Vec2 point);
    bool deliver(Control* target, InputEvent& event, bool bubble);
    void handle_pointer(InputEvent& event);
    void handle_touch(InputEvent& event);
    void handle_keys(InputEvent& event);

    InputMap* input_map_ = nullptr;
    Vec2 visible_size_{1280.0f, 720.0f};
    bool default_rtl_ = false;
    std::shared_ptr<Theme> default_theme_;
    Connection theme_connection_;
    Ref<Control> focus_owner_;
    Ref<Control> hovered_;
    Ref<Control> pointer_capture_;
    int capture_buttons_ = 0;
    std::map<int, bool> touches_taken_;  // finger index -> pressed over a control
    std::vector<Ref<Control>> modals_;
    std::vector<Ref<Container>> pending_sorts_;
    Vec2 pointer_{-1.0f, -1.0f};
    bool attached_ = false;
    Connection frame_connection_;
    Connection display_connection_;
    SceneTree* tree_ = nullptr;
};

}  // namespace eng
