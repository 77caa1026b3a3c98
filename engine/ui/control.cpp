/*
 * Works out each control's rectangle from anchors, offsets and minimum size, and answers theme,
 * direction, focus and pointer questions by walking up the parents or asking Gui. Placement
 * setters write anchors_ or offsets_ and call update_layout, which ends in apply_rect, where a new
 * size is passed down to the children. Minimum sizes travel the other way: update_minimum_size
 * tells the parent through _child_layout_changed. Under a Container the anchors are ignored, and
 * the rectangle comes from the container through set_rect.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/container.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {

// Edges as fractions of the parent's size. Equal begin and end values on an axis pin the control
// to a point; different ones stretch it along that axis.
struct PresetAnchors {
    float left, top, right, bottom;
};

PresetAnchors anchors_of(Control::Preset preset) {
    using P = Control::Preset;
    switch (preset) {
        case P::TOP_LEFT:
            return {0, 0, 0, 0};
        case P::TOP_RIGHT:
            return {1, 0, 1, 0};
        case P::BOTTOM_LEFT:
            return {0, 1, 0, 1};
        case P::BOTTOM_RIGHT:
            return {1, 1, 1, 1};
        case P::CENTER_LEFT:
            return {0, 0.5f, 0, 0.5f};
        case P::CENTER_TOP:
            return {0.5f, 0, 0.5f, 0};
        case P::CENTER_RIGHT:
            return {1, 0.5f, 1, 0.5f};
        case P::CENTER_BOTTOM:
            return {0.5f, 1, 0.5f, 1};
        case P::CENTER:
            return {0.5f, 0.5f, 0.5f, 0.5f};
        case P::LEFT_WIDE:
            return {0, 0, 0, 1};
        case P::TOP_WIDE:
            return {0, 0, 1, 0};
        case P::RIGHT_WIDE:
            return {1, 0, 1, 1};
        case P::BOTTOM_WIDE:
            return {0, 1, 1, 1};
        case P::FULL_RECT:
            return {0, 0, 1, 1};
    }
    // Reached only for a value outside the enum, since each case returns.
    return {0, 0, 0, 0};
}

}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {}

Control::~Control() = default;

Control* Control::parent_control() const { return dynamic_cast<Control*>(parent()); }

// Only the direct parent counts: with a plain Control between this one and a container, the
// anchors apply again.
bool Control::placed_by_container() const { return dynamic_cast<Container*>(parent()) != nullptr; }

Vec2 Control::parent_size() const {
    if (Control* p = parent_control()) {
        return p->size();
    }
    // Also used under a parent that is not a Control, even when a Control lies further up the
    // tree.
    return Gui::global().visible_size();
}

// --- Placement ---------------------------------------------------------------------------------------------

void Control::set_anchor(Side side, float value) {
    anchors_[side] = value;
    update_layout();
}

void Control::set_offset(Side side, float value) {
    offsets_[side] = value;
    update_layout();
}

void Control::set_anchors_preset(Preset preset) {
    PresetAnchors a = anchors_of(preset);
    anchors_[SIDE_LEFT] = a.left;
    anchors_[SIDE_TOP] = a.top;
    anchors_[SIDE_RIGHT] = a.right;
    anchors_[SIDE_BOTTOM] = a.bottom;
    update_layout();
}

// The offsets are worked out against the preset's anchors, not the stored ones, so the rectangle
// lands where the preset says only if anchors_ already match it.
void Control::set_offsets_preset(Preset preset, float margin) {
    PresetAnchors a = anchors_of(preset);
    Vec2 parent = parent_size();
    // A control that was never laid out has size zero, so its minimum stands in.
    Vec2 size = glm::max(size_, get_combined_minimum_size());
    // Where the rectangle lies in the parent for this preset: at an edge, centred, or stretched.
    auto place = [&](float lo, float hi, float extent, float length, float& begin, float& end) {
        if (lo == hi) {
            if (lo == 0.0f) {
                begin = margin;
            } else if (lo == 1.0f) {
                begin = extent - margin - length;
            } else {
                // The margin plays no part when centring. With a parent 800 wide and a control 200
                // wide, begin is floor(600 * 0.5) = 300 and end is 500; taking away the anchor
                // point at 400 leaves offsets of -100 and 100.
                begin = std::floor((extent - length) * lo);
            }
            end = begin + length;
        } else {
            begin = margin;
            end = extent - margin;
        }
    };
    float l, r, t, b;
    place(a.left, a.right, parent.x, size.x, l, r);
    place(a.top, a.bottom, parent.y, size.y, t, b);
    offsets_[SIDE_LEFT] = l - a.left * parent.x;
    offsets_[SIDE_RIGHT] = r - a.right * parent.x;
    offsets_[SIDE_TOP] = t - a.top * parent.y;
    offsets_[SIDE_BOTTOM] = b - a.bottom * parent.y;
    update_layout();
}

// Writes the anchors without a layout of their own; set_offsets_preset then ends with the one
// update_layout that serves both.
void Control::set_anchors_and_offsets_preset(Preset preset, float margin) {
    PresetAnchors a = anchors_of(preset);
    anchors_[SIDE_LEFT] = a.left;
    anchors_[SIDE_TOP] = a.top;
    anchors_[SIDE_RIGHT] = a.right;
    anchors_[SIDE_BOTTOM] = a.bottom;
    set_offsets_preset(preset, margin);
}

void Control::set_grow_direction(GrowDirection horizontal, GrowDirection vertical) {
    grow_h_ = horizontal;
    grow_v_ = vertical;
    update_layout();
}

// Offsets are kept in the left-to-right sense; under right-to-left layout the anchors and offsets of the
// horizontal axis are mirrored when the rectangle is worked out, and set_position/set_size mirror back.
void Control::update_layout() {
    // The container owns the rectangle. Anchors and offsets stay stored and count again once the
    // control enters the tree under another kind of parent.
    if (placed_by_container()) {
        return;
    }
    Vec2 parent = parent_size();
    bool rtl = is_layout_rtl();
    float left, right;
    if (rtl) {
        // Left and right trade places, measured from the parent's right edge. With a parent 800
        // wide, both anchors 0 and offsets 10 and 110, the control spans 690 to 790: still 100
        // wide, now 10 in from the right.
        left = (1.0f - anchors_[SIDE_RIGHT]) * parent.x - offsets_[SIDE_RIGHT];
        right = (1.0f - anchors_[SIDE_LEFT]) * parent.x - offsets_[SIDE_LEFT];
    } else {
        left = anchors_[SIDE_LEFT] * parent.x + offsets_[SIDE_LEFT];
        right = anchors_[SIDE_RIGHT] * parent.x + offsets_[SIDE_RIGHT];
    }
    float top = anchors_[SIDE_TOP] * parent.y + offsets_[SIDE_TOP];
    float bottom = anchors_[SIDE_BOTTOM] * parent.y + offsets_[SIDE_BOTTOM];
    Vec2 minimum = get_combined_minimum_size();
    auto grow = [](float& begin, float& end, float min, GrowDirection direction) {
        // Only a rectangle smaller than the minimum is changed. For 100 to 140 with a minimum of
        // 60, 20 is missing: BEGIN gives 80 to 140, END gives 100 to 160 and BOTH gives 90 to 150.
        float missing = min - (end - begin);
        if (missing <= 0.0f) {
            return;
        }
        switch (direction) {
            case GrowDirection::BEGIN:
                begin -= missing;
                break;
            case GrowDirection::END:
                end += missing;
                break;
            case GrowDirection::BOTH:
                begin -= missing * 0.5f;
                end = begin + min;
                break;
        }
    };
    GrowDirection gh = grow_h_;
    // The edges are already mirrored here, so the horizontal growth must be mirrored too: END now
    // extends the control to the left.
    if (rtl && gh != GrowDirection::BOTH) {
        gh = gh == GrowDirection::BEGIN ? GrowDirection::END : GrowDirection::BEGIN;
    }
    grow(left, right, minimum.x, gh);
    grow(top, bottom, minimum.y, grow_v_);
    apply_rect({left, top}, {right - left, bottom - top});
}

void Control::apply_rect(Vec2 position, Vec2 size) {
    size = glm::max(size, Vec2(0.0f));
    position_ = position;
    // Children are placed relative to this control, so a move alone needs no work below it and
    // emits nothing.
    if (size == size_) {
        return;
    }
    size_ = size;
    // Subclass code runs in _size_changed, and a container sorts and emits signals there, so a
    // handler may delete this control. The token is checked before resized is touched.
    std::weak_ptr<void> alive = lifetime_token();
    _size_changed();
    if (alive.expired()) {
        return;
    }
    resized.emit();
    if (dynamic_cast<Container*>(this)) {
        return;  // the container places its children itself
    }
    for (const auto& child : children()) {
        if (auto* c = dynamic_cast<Control*>(child.get())) {
            c->update_layout();
        }
    }
}

void Control::set_position(Vec2 position) {
    if (placed_by_container()) {
        // Lasts only until the container next places this child; no offsets are written.
        position_ = position;
        return;
    }
    Vec2 parent = parent_size();
    Vec2 size = size_;
    if (is_layout_rtl()) {
        // The inverse of the mirrored formula in update_layout. With a parent 800 wide, anchors 0,
        // a width of 100 and position 690, the right offset is 800 - 690 = 110 and the left is 800
        // - 790 = 10, which update_layout turns back into 690 to 790.
        offsets_[SIDE_RIGHT] = (1.0f - anchors_[SIDE_RIGHT]) * parent.x - position.x;
        offsets_[SIDE_LEFT] = (1.0f - anchors_[SIDE_LEFT]) * parent.x - (position.x + size.x);
    } else {
        offsets_[SIDE_LEFT] = position.x - anchors_[SIDE_LEFT] * parent.x;
        offsets_[SIDE_RIGHT] = position.x + size.x - anchors_[SIDE_RIGHT] * parent.x;
    }
    offsets_[SIDE_TOP] = position.y - anchors_[SIDE_TOP] * parent.y;
    offsets_[SIDE_BOTTOM] = position.y + size.y - anchors_[SIDE_BOTTOM] * parent.y;
    update_layout();
}

void Control::set_size(Vec2 size) { set_rect({position_, size}); }

void Control::set_rect(const Rect2& rect) {
    // Raised to the minimum before the offsets are taken. Otherwise update_layout would do the
    // enlarging in the grow direction, and with BEGIN or BOTH the requested position would shift.
    Vec2 size = glm::max(rect.size, get_combined_minimum_size());
    if (placed_by_container()) {
        apply_rect(rect.position, size);
        return;
    }
    Vec2 parent = parent_size();
    if (is_layout_rtl()) {
        offsets_[SIDE_RIGHT] = (1.0f - anchors_[SIDE_RIGHT]) * parent.x - rect.position.x;
        offsets_[SIDE_LEFT] = (1.0f - anchors_[SIDE_LEFT]) * parent.x - (rect.position.x + size.x);
    } else {
        offsets_[SIDE_LEFT] = rect.position.x - anchors_[SIDE_LEFT] * parent.x;
        offsets_[SIDE_RIGHT] = rect.position.x + size.x - anchors_[SIDE_RIGHT] * parent.x;
    }
    offsets_[SIDE_TOP] = rect.position.y - anchors_[SIDE_TOP] * parent.y;
    offsets_[SIDE_BOTTOM] = rect.position.y + size.y - anchors_[SIDE_BOTTOM] * parent.y;
    update_layout();
}

Rect2 Control::global_rect() const {
    Transform2D t = get_global_transform();
    // All four corners are needed because a rotation can make any of them the outermost. A 100 by
    // 50 control turned a quarter gives a box 50 wide and 100 high.
    Vec2 corners[4] = {t.xform({0, 0}), t.xform({size_.x, 0}), t.xform(size_), t.xform({0, size_.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi - lo};
}

void Control::set_custom_minimum_size(Vec2 size) {
    custom_minimum_size_ = size;
    update_minimum_size();
}

// Kept until update_minimum_size: a container asks for its children's minimums many times per sort.
Vec2 Control::get_combined_minimum_size() const {
    // While the flag is set, get_minimum_size is not asked again, so a subclass whose content
    // changes has to call update_minimum_size for the change to be seen.
    if (!minimum_valid_) {
        minimum_cache_ = glm::max(custom_minimum_size_, get_minimum_size());
        minimum_valid_ = true;
    }
    return minimum_cache_;
}

void Control::update_minimum_size() {
    minimum_valid_ = false;
    Vec2 now = get_combined_minimum_size();
    // Compared with the last announced value, not with minimum_cache_: a reader may have refreshed
    // the cache since then, and comparing with it would hide the change from the parent.
    if (now == last_minimum_size_) {
        return;
    }
    last_minimum_size_ = now;
    std::weak_ptr<void> alive = lifetime_token();
    minimum_size_changed.emit();
    if (alive.expired()) {
        return;
    }
    if (Control* p = parent_control()) {
        p->_child_layout_changed(this);
    }
    // Inside a container, the notice above leads to a sort that sets the rectangle instead.
    if (!placed_by_container()) {
        update_layout();
    }
}

void Control::set_size_flags_horizontal(int flags) {
    size_flags_h_ = flags;
    // Flags leave the minimum as it was, so update_minimum_size would stop early; the parent is
    // told directly.
    if (Control* p = parent_control()) {
        p->_child_layout_changed(this);
    }
}

void Control::set_size_flags_vertical(int flags) {
    size_flags_v_ = flags;
    if (Control* p = parent_control()) {
        p->_child_layout_changed(this);
    }
}

void Control::set_stretch_ratio(float ratio) {
    stretch_ratio_ = ratio;
    if (Control* p = parent_control()) {
        p->_child_layout_changed(this);
    }
}

Transform2D Control::get_transform() const {
    Transform2D t = Transform2D::make(rotation_, scale_, position_ + pivot_offset_);
    // Moves the origin so that the pivot stays put under rotation and scale. With position 100,
    // pivot 50 and scale 2 on one axis, the origin becomes 150 - 100 = 50, and the pivot still
    // lands at 50 + 2 * 50 = 150.
    t.origin = t.xform(-pivot_offset_);
    return t;
}

// --- Theme -------------------------------------------------------------------------------------------------

void Control::set_theme(std::shared_ptr<Theme> theme) {
    theme_ = std::move(theme);
    // Everything inside takes the new look: the same notice the whole tree gets for a theme change.
    std::vector<Control*> stack{this};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        c->_notification(NOTIFICATION_THEME_CHANGED);
        for (const auto& child : c->children()) {
            if (auto* cc = dynamic_cast<Control*>(child.get())) {
                stack.push_back(cc);
            }
        }
    }
}

std::shared_ptr<Theme> Control::effective_theme() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (auto* c = dynamic_cast<const Control*>(n); c && c->theme_) {
            return c->theme_;
        }
    }
    return Gui::global().default_theme();
}

namespace {
// Walks the themes from the control outwards, then the interface's default, asking each for each type.
template <class Fn>
bool each_theme(const Control& control, const std::vector<std::string_view>& types, Fn&& fn) {
    std::vector<const Theme*> themes;
    for (const Node* n = &control; n; n = n->parent()) {
        if (auto* c = dynamic_cast<const Control*>(n); c && c->theme()) {
            // A theme set on several ancestors is asked once, at its nearest place.
            if (std::find(themes.begin(), themes.end(), c->theme().get()) == themes.end()) {
                themes.push_back(c->theme().get());
            }
        }
    }
    if (const auto& d = Gui::global().default_theme()) {
        if (std::find(themes.begin(), themes.end(), d.get()) == themes.end()) {
            themes.push_back(d.get());
        }
    }
    // Themes form the outer loop, so nearness beats specificity: a near theme that defines the
    // entry for "Button" wins over a farther one that defines it for "ToggleButton". The walk ends
    // at the first match.
    for (const Theme* theme : themes) {
        for (std::string_view type : types) {
            if (fn(*theme, type)) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

std::shared_ptr<StyleBox> Control::get_theme_stylebox(std::string_view name) const {
    // The map compares with std::less<>, so the name is looked up without building a std::string.
    if (auto it = style_overrides_.find(name); it != style_overrides_.end()) {
        return it->second;
    }
    // Stays null when no theme defines the style, so callers have to expect a null result.
    std::shared_ptr<StyleBox> out;
    each_theme(*this, theme_types(), [&](const Theme& t, std::string_view type) {
        if (!t.has_stylebox(type, name)) {
            return false;
        }
        out = t.get_stylebox(type, name);
        return true;
    });
    return out;
}

bool Control::has_theme_stylebox(std::string_view name) const {
    if (style_overrides_.count(name)) {
        return true;
    }
    return each_theme(*this, theme_types(),
                      [&](const Theme& t, std::string_view type) { return t.has_stylebox(type, name); });
}

Color Control::get_theme_color(std::string_view name) const {
    if (auto it = color_overrides_.find(name); it != color_overrides_.end()) {
        return it->second;
    }
    Color out(1.0f, 1.0f, 1.0f, 1.0f);
    each_theme(*this, theme_types(), [&](const Theme& t, std::string_view type) {
        if (!t.has_color(type, name)) {
            return false;
        }
        out = t.get_color(type, name);
        return true;
    });
    return out;
}

int Control::get_theme_constant(std::string_view name) const {
    if (auto it = constant_overrides_.find(name); it != constant_overrides_.end()) {
        return it->second;
    }
    int out = 0;
    each_theme(*this, theme_types(), [&](const Theme& t, std::string_view type) {
        if (!t.has_constant(type, name)) {
            return false;
        }
        out = t.get_constant(type, name);
        return true;
    });
    return out;
}

std::shared_ptr<Font> Control::get_theme_font(std::string_view name) const {
    if (auto it = font_overrides_.find(name); it != font_overrides_.end()) {
        return it->second;
    }
    std::shared_ptr<Font> out;
    bool found = each_theme(*this, theme_types(), [&](const Theme& t, std::string_view type) {
        if (!t.has_font(type, name)) {
            return false;
        }
        out = t.get_font(type, name);
        return true;
    });
    if (!found) {
        // A second walk, for default fonts. The single list entry makes the callback run once per
        // theme, and a theme without a default font is passed over in favour of the next one
        // outwards.
        each_theme(*this, {""}, [&](const Theme& t, std::string_view) {
            out = t.default_font();
            return out != nullptr;
        });
    }
    return out;
}

int Control::get_theme_font_size(std::string_view name) const {
    if (auto it = font_size_overrides_.find(name); it != font_size_overrides_.end()) {
        return it->second;
    }
    int out = Theme::FALLBACK_FONT_SIZE;
    bool found = each_theme(*this, theme_types(), [&](const Theme& t, std::string_view type) {
        if (!t.has_font_size(type, name)) {
            return false;
        }
        out = t.get_font_size(type, name);
        return true;
    });
    if (!found) {
        // Unlike the font, the default size comes from the nearest theme alone. FALLBACK_FONT_SIZE
        // remains only when there is no theme at all, not even the interface's default.
        std::shared_ptr<Theme> theme = effective_theme();
        if (theme) {
            out = theme->default_font_size();
        }
    }
    return out;
}

void Control::add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> style) {
    style_overrides_[std::string(name)] = std::move(style);
    update_minimum_size();
}

void Control::add_theme_color_override(std::string_view name, const Color& color) {
    // No minimum is worked out again, as a colour takes up no room.
    color_overrides_[std::string(name)] = color;
}

void Control::add_theme_constant_override(std::string_view name, int value) {
    constant_overrides_[std::string(name)] = value;
    // The hook comes first so that a subclass can refresh what it derives from the theme before
    // its minimum is measured.
    _theme_changed();
    update_minimum_size();
}

void Control::add_theme_font_override(std::string_view name, std::shared_ptr<Font> font) {
    font_overrides_[std::string(name)] = std::move(font);
    _theme_changed();
    update_minimum_size();
}

void Control::add_theme_font_size_override(std::string_view name, int size) {
    font_size_overrides_[std::string(name)] = size;
    _theme_changed();
    update_minimum_size();
}

void Control::remove_theme_overrides() {
    style_overrides_.clear();
    color_overrides_.clear();
    constant_overrides_.clear();
    font_overrides_.clear();
    font_size_overrides_.clear();
    _theme_changed();
    update_minimum_size();
}

// --- Direction ---------------------------------------------------------------------------------------------

void Control::set_layout_direction(LayoutDirection direction) {
    if (direction == layout_direction_) {
        return;
    }
    layout_direction_ = direction;
    propagate_layout_direction();
}

bool Control::is_layout_rtl() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (auto* c = dynamic_cast<const Control*>(n)) {
            // The nearest explicit setting wins, so an LTR control inside an RTL panel reads left
            // to right, and so do its INHERITED children.
            if (c->layout_direction_ != LayoutDirection::INHERITED) {
                return c->layout_direction_ == LayoutDirection::RTL;
            }
        }
    }
    return Gui::global().default_rtl();
}

void Control::propagate_layout_direction() {
    std::vector<Control*> stack{this};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        // For a control placed by a container this does nothing; the container's own
        // _layout_direction_changed queues the sort that places it. Descendants with a direction
        // of their own are visited as well.
        c->update_layout();
        c->_layout_direction_changed();
        c->_notification(NOTIFICATION_LAYOUT_DIRECTION_CHANGED);
        for (const auto& child : c->children()) {
            if (auto* cc = dynamic_cast<Control*>(child.get())) {
                stack.push_back(cc);
            }
        }
    }
}

// --- Focus -------------------------------------------------------------------------------------------------

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    if (mode == FocusMode::NONE && has_focus()) {
        release_focus();
    }
}

void Control::grab_focus() {
    if (focus_mode_ == FocusMode::NONE || !is_inside_tree() || !is_visible_in_tree()) {
        return;
    }
    Gui::global().set_focus(this);
}

void Control::release_focus() {
    // Without this check, releasing a control that lacks the focus would take it from whichever
    // control has it.
    if (has_focus()) {
        Gui::global().set_focus(nullptr);
    }
}

bool Control::has_focus() const { return Gui::global().focus_owner() == this; }

// --- Pointer -----------------------------------------------------------------------------------------------

bool Control::has_point(Vec2 local) const { return Rect2(Vec2(0.0f), size_).has_point(local); }

bool Control::is_pointer_over() const {
    if (!is_inside_tree() || !is_visible_in_tree()) {
        return false;
    }
    Vec2 point = Gui::global().pointer_position();
    if (CanvasLayer* layer = canvas_layer()) {
        // The pointer position is undone in two steps: first the canvas layer's transform, then
        // the control's global transform, which is relative to that layer. Testing the local point
        // this way stays exact for a rotated control, where global_rect would give only a bounding
        // box.
        point = layer->transform().affine_inverse().xform(point);
    }
    return has_point(get_global_transform().affine_inverse().xform(point));
}

void Control::accept_event() {
    event_accepted_ = true;
    if (SceneTree* t = tree()) {
        t->set_input_as_handled();
    }
}

// --- Tree
// ----------------------------------------------------------------------------------------------------

void Control::_notification(int what) {
    switch (what) {
        case NOTIFICATION_THEME_CHANGED: {
            std::weak_ptr<void> alive = lifetime_token();
            _theme_changed();
            update_minimum_size();
            if (!alive.expired()) {
                // Emitted last, so handlers find the subclass already updated and the new minimum
                // in place.
                theme_changed.emit();
            }
            break;
        }
        case NOTIFICATION_VISIBILITY_CHANGED:
            if (!is_visible_in_tree()) {
                if (has_focus()) {
                    release_focus();
                }
            }
            if (Control* p = parent_control()) {
                // A container leaves hidden children out of its sort, so showing or hiding one
                // calls for a new placement of the others.
                p->_child_layout_changed(this);
            }
            break;
        default:
            break;
    }
}

void Control::_enter_tree() {
    // Recorded directly, so entering the tree does not emit minimum_size_changed; the parent is
    // told in any case just below.
    last_minimum_size_ = get_combined_minimum_size();
    if (Control* p = parent_control()) {
        p->_child_layout_changed(this);
    }
    update_layout();
}

void Control::_exit_tree() {
    Gui::global().control_left_tree(this);
    if (Control* p = parent_control()) {
        // Container answers this by queuing a sort, not by running one, so siblings are not moved
        // in the middle of the exit.
        p->_child_layout_changed(this);
    }
}

}  // namespace eng
