// The base of every interface element: a rectangle placed by anchors and offsets inside its parent (or by the
// container that holds it), with a minimum size, pivot and scale, theme lookups, layout direction, focus and
// pointer handling.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/canvas_item.h"
#include "engine/core/ref.h"
#include "engine/input/input_event.h"
#include "engine/text/font.h"
#include "engine/ui/style_box.h"
#include "engine/ui/theme.h"

namespace eng {

class Control : public CanvasItem {
  public:
    enum class MouseFilter { STOP, PASS, IGNORE };
    enum class FocusMode { NONE, CLICK, ALL };
    enum class LayoutDirection { INHERITED, LTR, RTL };
    enum class GrowDirection { BEGIN, END, BOTH };
    enum class Preset {
        TOP_LEFT,
        TOP_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_RIGHT,
        CENTER_LEFT,
        CENTER_TOP,
        CENTER_RIGHT,
        CENTER_BOTTOM,
        CENTER,
        LEFT_WIDE,
        TOP_WIDE,
        RIGHT_WIDE,
        BOTTOM_WIDE,
        FULL_RECT
    };
    // How a container sizes the control on one axis; EXPAND combines with the others.
    enum SizeFlags {
        SIZE_SHRINK_BEGIN = 0,
        SIZE_FILL = 1,
        SIZE_EXPAND = 2,
        SIZE_EXPAND_FILL = 3,
        SIZE_SHRINK_CENTER = 4,
        SIZE_SHRINK_END = 8
    };

    explicit Control(std::string name = "");
    ~Control() override;

    // --- Placement -----------------------------------------------------------------------------
    float anchor(Side side) const { return anchors_[side]; }
    // Moves one anchor (0 = the parent's left or top edge, 1 = its right or bottom edge); offsets stay.
    void set_anchor(Side side, float value);
    float offset(Side side) const { return offsets_[side]; }
    void set_offset(Side side, float value);
    void set_anchors_preset(Preset preset);
    // Offsets that give the control its present size at the preset's anchors, `margin` in from the edges.
    void set_offsets_preset(Preset preset, float margin = 0.0f);
    void set_anchors_and_offsets_preset(Preset preset, float margin = 0.0f);
    void set_grow_direction(GrowDirection horizontal, GrowDirection vertical);

    // Position of the top left corner in the parent, and size; under right-to-left layout this is still the
    // rectangle as seen on screen.
    Vec2 position() const { return position_; }
    Vec2 size() const { return size_; }
    Rect2 rect() const { return {position_, size_}; }
    void set_position(Vec2 position);
    void set_size(Vec2 size);
    // Position and size at once, keeping the anchors (containers place their children with it).
    void set_rect(const Rect2& rect);
    // The control's rectangle in its canvas layer (the bounding box once scaled).
    Rect2 global_rect() const;

    Vec2 custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vec2 size);
    // What the control's content needs (text, style margins, children); subclasses say.
    virtual Vec2 get_minimum_size() const { return {0.0f, 0.0f}; }
    // The larger of the custom and the content minimum, per axis.
    Vec2 get_combined_minimum_size() const;
    // The content's minimum may have changed: tell the parent and emit minimum_size_changed if it did.
    void update_minimum_size();
    Signal<> minimum_size_changed;
    Signal<> resized;

    int size_flags_horizontal() const { return size_flags_h_; }
    int size_flags_vertical() const { return size_flags_v_; }
    void set_size_flags_horizontal(int flags);
    void set_size_flags_vertical(int flags);
    float stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(float ratio);

    // Scaling and turning happen about the pivot, in the control's own units.
    Vec2 pivot_offset() const { return pivot_offset_; }
    void set_pivot_offset(Vec2 pivot) { pivot_offset_ = pivot; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale) { scale_ = scale; }
    float rotation() const { return rotation_; }
    void set_rotation(float radians) { rotation_ = radians; }
    Transform2D get_transform() const override;

    // --- Theme ---------------------------------------------------------------------------------
    const std::shared_ptr<Theme>& theme() const { return theme_; }
    // The theme of this control and of every control inside it that has none of its own.
    void set_theme(std::shared_ptr<Theme> theme);
    // The theme that lookups reach first: this control's, an ancestor's, or the interface's default.
    std::shared_ptr<Theme> effective_theme() const;
    // Type names looked up in the theme, most specific first ("ToggleButton", then "Button").
    virtual std::vector<std::string_view> theme_types() const { return {"Control"}; }

    std::shared_ptr<StyleBox> get_theme_stylebox(std::string_view name) const;
    bool has_theme_stylebox(std::string_view name) const;
    Color get_theme_color(std::string_view name) const;
    int get_theme_constant(std::string_view name) const;
    std::shared_ptr<Font> get_theme_font(std::string_view name = "font") const;
    int get_theme_font_size(std::string_view name = "font_size") const;
    // Overrides win over the theme; a style override is shared, not copied.
    void add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> style);
    void add_theme_color_override(std::string_view name, const Color& color);
    void add_theme_constant_override(std::string_view name, int value);
    void add_theme_font_override(std::string_view name, std::shared_ptr<Font> font);
    void add_theme_font_size_override(std::string_view name, int size);
    void remove_theme_overrides();
    // Emitted after the control heard that its theme changed.
    Signal<> theme_changed;

    // --- Direction -----------------------------------------------------------------------------
    LayoutDirection layout_direction() const { return layout_direction_; }
    void set_layout_direction(LayoutDirection direction);
    // Right to left by its own setting, its nearest ancestor's, or the interface's default.
    bool is_layout_rtl() const;

    // --- Focus ---------------------------------------------------------------------------------
    FocusMode focus_mode() const { return focus_mode_; }
    // NONE refuses the focus (and gives it up if it has it).
    void set_focus_mode(FocusMode mode);
    // Takes the keyboard and controller focus when it accepts focus and is visible in the tree.
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    Signal<> focus_entered;
    Signal<> focus_exited;
    // An explicit neighbour beats the nearest control in that direction.
    Control* focus_neighbor(Side side) const { return focus_neighbors_[side].get(); }
    void set_focus_neighbor(Side side, Control* neighbor) { focus_neighbors_[side] = neighbor; }

    // --- Pointer -------------------------------------------------------------------------------
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    // The pointer lies within this control's rectangle now (whatever covers it).
    bool is_pointer_over() const;
    // Children outside this control's rectangle are out of the pointer's reach (scrolled-away content).
    virtual bool clips_contents() const { return false; }
    // A control that clips its contents from the pointer cuts their drawing at its edges too.
    bool clips_drawing() const override { return clips_contents(); }
    Rect2 draw_clip_rect() const override { return {Vec2(0.0f), size_}; }
    // A point in the control's own units (0,0 at its top left).
    virtual bool has_point(Vec2 local) const;
    // Pointer, key and action events for this control: pointer events in its own units, key and action events
    // while it has the focus. Accepting stops the event.
    virtual void _gui_input(InputEvent& event) {}
    void accept_event();

    void _notification(int what) override;
    void _enter_tree() override;
    void _exit_tree() override;

  protected:
    // The control's size changed (containers lay out their children here).
    virtual void _size_changed() {}
    virtual void _theme_changed() {}
    virtual void _layout_direction_changed() {}
    // A child control's minimum size or visibility changed.
    virtual void _child_layout_changed(Control* child) {}
    // Parent size that the anchors refer to: the parent control's, or the visible area's at the top.
    Vec2 parent_size() const;
    Control* parent_control() const;

  private:
    friend class Gui;
    friend class Container;
    void update_layout();
    void apply_rect(Vec2 position, Vec2 size);
    void propagate_layout_direction();
    bool placed_by_container() const;
    template <class T>
    using Overrides = std::map<std::string, T, std::less<>>;

    float anchors_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float offsets_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GrowDirection grow_h_ = GrowDirection::END;
    GrowDirection grow_v_ = GrowDirection::END;
    Vec2 position_{0.0f};
    Vec2 size_{0.0f};
    Vec2 custom_minimum_size_{0.0f};
    Vec2 last_minimum_size_{-1.0f};
    mutable Vec2 minimum_cache_{0.0f};
    mutable bool minimum_valid_ = false;
    int size_flags_h_ = SIZE_FILL;
    int size_flags_v_ = SIZE_FILL;
    float stretch_ratio_ = 1.0f;
    Vec2 pivot_offset_{0.0f};
    Vec2 scale_{1.0f};
    float rotation_ = 0.0f;

    std::shared_ptr<Theme> theme_;
    Overrides<std::shared_ptr<StyleBox>> style_overrides_;
    Overrides<Color> color_overrides_;
    Overrides<int> constant_overrides_;
    Overrides<std::shared_ptr<Font>> font_overrides_;
    Overrides<int> font_size_overrides_;

    LayoutDirection layout_direction_ = LayoutDirection::INHERITED;
    FocusMode focus_mode_ = FocusMode::NONE;
    Ref<Control> focus_neighbors_[4];
    MouseFilter mouse_filter_ = MouseFilter::STOP;
    bool event_accepted_ = false;
};

}  // namespace eng
