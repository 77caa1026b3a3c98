/*
 * Routes input events to controls and keeps the state this needs: focus, hover, pointer capture, a
 * stack of modals and a queue of containers to sort. Each event first flushes the queued layout,
 * so that hit tests see current rectangles, then goes down a pointer, touch or key path. Pointer
 * and key events end in one delivery loop that climbs from a target through its parents until a
 * control takes the event. Controls are held through references that are tested before use,
 * because signal handlers and input callbacks can remove them at any step.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/platform/display.h"
#include "engine/ui/container.h"
#include "engine/ui/control.h"
#include "engine/ui/theme.h"

namespace eng {

namespace {

// Draw order of a layer: layers below 0, then the world, then layers from 0 up.
int layer_key(const CanvasLayer* layer) {
    if (!layer) {
        return 0;
    }
    // Doubling leaves 0 free for the world: layer 0 gives 1, layer 1 gives 3 and layer -1 gives
    // -2, so no layer ties with it.
    return layer->layer() >= 0 ? 2 * layer->layer() + 1 : 2 * layer->layer();
}

Transform2D screen_transform(const Control& c) {
    Transform2D t = c.get_global_transform();
    if (CanvasLayer* layer = c.canvas_layer()) {
        // The layer's transform goes on the left because it applies after the control's own.
        t = layer->transform() * t;
    }
    return t;
}

// Maps a screen point into the control's own coordinates. For an unscaled control at the origin of
// a layer shifted by (100, 0), the screen point (130, 10) becomes (30, 10).
Vec2 to_local(const Control& c, Vec2 screen_point) {
    return screen_transform(c).affine_inverse().xform(screen_point);
}

// Gives the axis-aligned box around the transformed corners, so rotated controls can be compared
// too. A 100 by 20 control turned a quarter about its origin has corners from (-20, 0) to (0,
// 100), which gives a size of 20 by 100.
Rect2 screen_rect(const Control& c) {
    Transform2D t = screen_transform(c);
    Vec2 s = c.size();
    Vec2 corners[4] = {t.xform({0, 0}), t.xform({s.x, 0}), t.xform(s), t.xform({0, s.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

// Visits a parent before its children and includes hidden controls, so callers filter for
// themselves. It descends through nodes that are not controls as well.
template <class Fn>
void each_control(Node* node, Fn&& fn) {
    if (!node) {
        return;
    }
    if (auto* c = dynamic_cast<Control*>(node)) {
        fn(c);
    }
    for (const auto& child : node->children()) {
        each_control(child.get(), fn);
    }
}

// Only the direct parent counts: a control below a plain node is top level even if another control
// sits higher up.
bool is_top_level(const Control* c) { return dynamic_cast<Control*>(c->parent()) == nullptr; }

// Copies a positional event with its position replaced, leaving the original in screen coordinates
// for the next control up the chain. Other event types give null, and the caller then passes the
// original on.
std::unique_ptr<InputEvent> localised_copy(const InputEvent& event, Vec2 local) {
    if (const auto* b = event.as<InputEventMouseButton>()) {
        auto copy = std::make_unique<InputEventMouseButton>(*b);
        copy->position = local;
        return copy;
    }
    if (const auto* m = event.as<InputEventMouseMotion>()) {
        auto copy = std::make_unique<InputEventMouseMotion>(*m);
        copy->position = local;
        return copy;
    }
    if (const auto* t = event.as<InputEventScreenTouch>()) {
        auto copy = std::make_unique<InputEventScreenTouch>(*t);
        copy->position = local;
        return copy;
    }
    if (const auto* d = event.as<InputEventScreenDrag>()) {
        auto copy = std::make_unique<InputEventScreenDrag>(*d);
        copy->position = local;
        return copy;
    }
    return nullptr;
}

Vec2 event_position(const InputEvent& event) {
    if (const auto* b = event.as<InputEventMouseButton>()) return b->position;
    if (const auto* m = event.as<InputEventMouseMotion>()) return m->position;
    if (const auto* t = event.as<InputEventScreenTouch>()) return t->position;
    if (const auto* d = event.as<InputEventScreenDrag>()) return d->position;
    // Key events get here too, through deliver, which does not use the position for them.
    return Vec2(0.0f);
}

}  // namespace

Gui& Gui::global() {
    static Gui gui;
    return gui;
}

InputMap& Gui::input_map() const { return input_map_ ? *input_map_ : InputMap::global(); }

void Gui::attach(SceneTree& tree) {
    // Detaching first keeps at most one tree connected through this object.
    detach();
    tree_ = &tree;
    attached_ = true;
    tree.set_gui_input_handler([this](InputEvent& event) { handle_input(event); });
    frame_connection_ = tree.process_frame_done.connect([this](double) { flush_layout(); });
}

void Gui::detach() {
    // The tree is held by plain pointer, so it is compared with the current tree before being
    // dereferenced. One that is no longer current is just forgotten.
    if (attached_ && tree_ && SceneTree::current() == tree_) {
        tree_->set_gui_input_handler(nullptr);
        tree_->process_frame_done.disconnect(frame_connection_);
    }
    attached_ = false;
    tree_ = nullptr;
}

// Drops the state without emitting any exit or focus signals. The attached tree, theme, visible
// size and direction stay as they are.
void Gui::reset() {
    focus_owner_ = nullptr;
    hovered_ = nullptr;
    pointer_capture_ = nullptr;
    capture_buttons_ = 0;
    touches_taken_.clear();
    modals_.clear();
    pending_sorts_.clear();
    pointer_ = Vec2(-1.0f);
}

void Gui::set_visible_size(Vec2 size) {
    if (size == visible_size_) {
        return;
    }
    visible_size_ = size;
    if (SceneTree* tree = SceneTree::current()) {
        each_control(tree->root(), [](Control* c) {
            // Only top-level controls are told directly, since they are the ones that anchor to
            // the visible area.
            if (is_top_level(c)) {
                c->update_layout();
            }
        });
    }
    flush_layout();
}

void Gui::follow_display(Display& display) {
    set_visible_size(display.visible_size());
    Display* d = &display;
    display_connection_ =
        display.visible_size_changed.connect([this, d] { set_visible_size(d->visible_size()); });
}

void Gui::set_default_rtl(bool rtl) {
    if (rtl == default_rtl_) {
        return;
    }
    default_rtl_ = rtl;
    if (SceneTree* tree = SceneTree::current()) {
        // The controls are gathered first, so the walk over the tree is over before any direction
        // change is propagated.
        std::vector<Control*> tops;
        each_control(tree->root(), [&](Control* c) {
            if (is_top_level(c)) {
                tops.push_back(c);
            }
        });
        for (Control* c : tops) {
            c->propagate_layout_direction();
        }
    }
    flush_layout();
}

void Gui::set_default_theme(std::shared_ptr<Theme> theme) {
    // The old theme may live on elsewhere, so its signal is disconnected before the pointer is
    // replaced; otherwise its later changes would still trigger notices here.
    if (default_theme_) {
        default_theme_->changed.disconnect(theme_connection_);
    }
    default_theme_ = std::move(theme);
    if (default_theme_) {
        theme_connection_ = default_theme_->changed.connect([this] { notify_theme_changed(); });
    }
    notify_theme_changed();
}

void Gui::notify_theme_changed() {
    if (SceneTree* tree = SceneTree::current()) {
        tree->propagate_notification(NOTIFICATION_THEME_CHANGED);
    }
    flush_layout();
}

void Gui::set_focus(Control* control) {
    Control* old = focus_owner_.get();
    // Setting the same owner again emits nothing.
    if (old == control) {
        return;
    }
    // The new owner is stored before any signal goes out, so a handler that asks for the focus
    // owner already sees it.
    focus_owner_ = control;
    if (old) {
        old->focus_exited.emit();
    }
    // The exit handler may have moved the focus on already.
    if (control && focus_owner_.get() == control) {
        control->focus_entered.emit();
    }
    // Reports the owner at this moment, which can differ from the argument if a handler moved the
    // focus.
    focus_changed.emit(focus_owner_.get());
}

// Clears every role the control held. A focused control still gets its exit signal, while hover
// and capture end silently.
void Gui::control_left_tree(Control* control) {
    if (focus_owner_.get() == control) {
        focus_owner_ = nullptr;
        control->focus_exited.emit();
        focus_changed.emit(nullptr);
    }
    if (hovered_.get() == control) {
        hovered_ = nullptr;
    }
    if (pointer_capture_.get() == control) {
        pointer_capture_ = nullptr;
        // The button mask is cleared along with the capture, because a new capture starts only
        // when the mask is 0.
        capture_buttons_ = 0;
    }
    remove_modal(control);
}

void Gui::push_modal(Control* popup) {
    // Removing first means a pop-up pushed twice has one entry, now on top.
    remove_modal(popup);
    modals_.emplace_back(popup);
}

void Gui::remove_modal(Control* popup) {
    // Entries whose control no longer exists are swept out in the same pass.
    std::erase_if(modals_, [&](const Ref<Control>& r) { return !r || r.get() == popup; });
}

// Looking up the top also discards dead or hidden entries from the end of the stack, so a pop-up
// dropped here must be pushed again to be modal. A hidden entry beneath a visible one stays until
// it reaches the top.
Control* Gui::top_modal() {
    while (!modals_.empty() && (!modals_.back() || !modals_.back()->is_visible_in_tree())) {
        modals_.pop_back();
    }
    return modals_.empty() ? nullptr : modals_.back().get();
}

void Gui::queue_sort(Container* container) { pending_sorts_.emplace_back(container); }

void Gui::flush_layout() {
    // A sort may resize children that then ask for sorts of their own; a few rounds settle any tree.
    for (int round = 0; round < 64 && !pending_sorts_.empty(); ++round) {
        std::vector<Ref<Container>> batch;
        // The swap lets sorts queue more containers while this batch is being iterated; those wait
        // for the next round. The round limit stops containers that keep requesting sorts from
        // looping forever.
        batch.swap(pending_sorts_);
        for (auto& ref : batch) {
            // The queue may hold duplicates or vanished containers, so each entry is checked again
            // just before it is sorted.
            if (Container* c = ref.get(); c && c->sort_pending_) {
                c->sort_now();
            }
        }
    }
}

// Finds the topmost control under a screen point that can take the pointer, or null. With a modal
// open, only the modal and its descendants qualify.
Control* Gui::control_at(Vec2 point) {
    SceneTree* tree = SceneTree::current();
    if (!tree) {
        return nullptr;
    }
    Control* modal = top_modal();
    struct Entry {
        Control* control;
        int layer;
        int z;
    };
    std::vector<Entry> entries;
    // Walks visible nodes only; a clipping control hides what lies outside it from the pointer too.
    auto walk = [&](auto&& self, Node* node, const CanvasLayer* layer, bool inside_clip) -> void {
        if (auto* l = dynamic_cast<CanvasLayer*>(node)) {
            if (!l->is_visible()) {
                return;
            }
            // The layer holds for the whole subtree, until a nested layer replaces it.
            layer = l;
        } else if (auto* item = dynamic_cast<CanvasItem*>(node); item && !item->is_visible()) {
            return;
        }
        if (auto* c = dynamic_cast<Control*>(node)) {
            bool inside = c->has_point(to_local(*c, point));
            if (inside_clip && inside && c->mouse_filter() != Control::MouseFilter::IGNORE &&
                c->can_process() && (!modal || modal == c || modal->is_ancestor_of(c))) {
                entries.push_back({c, layer_key(layer), c->effective_z_index()});
            }
            if (c->clips_contents() && !inside) {
                // Once cleared, the flag stays false for all descendants, so a child sticking out
                // of a clipping parent cannot be hit there.
                inside_clip = false;
            }
        }
        for (const auto& child : node->children()) {
            self(self, child.get(), layer, inside_clip);
        }
    };
    walk(walk, tree->root(), nullptr, true);
    // The stable sort keeps walk order among equal layer and z, so the last entry is the later
    // sibling or the deeper child.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
    });
    return entries.empty() ? nullptr : entries.back().control;
}

void Gui::update_hover(Vec2 point) {
    Control* now = control_at(point);
    Control* old = hovered_.get();
    if (now == old) {
        return;
    }
    hovered_ = now;
    if (old) {
        old->mouse_exited.emit();
    }
    // The exit handler may have changed the hover or removed the new control, so the reference is
    // checked before the enter signal.
    if (now && hovered_.get() == now) {
        now->mouse_entered.emit();
    }
}

// Offers the event to the target and then to each parent control, and returns true once one takes
// it. A control takes it by accepting it or, for pointer events other than the wheel, by having
// the STOP filter.
bool Gui::deliver(Control* target, InputEvent& event, bool pointer) {
    Vec2 screen_point = event_position(event);
    // The wheel passes through controls that stop the pointer, so a list of buttons still scrolls.
    const auto* button = event.as<InputEventMouseButton>();
    bool wheel = button && (button->button == 4 || button->button == 5);
    bool stopped = false;
    // Holding a reference instead of a plain pointer lets the loop notice when a callback destroys
    // the control.
    for (Ref<Control> c = target; c;) {
        Control* control = c.get();
        stopped = stopped || control->mouse_filter() == Control::MouseFilter::STOP;
        if (control->can_process() && control->is_visible_in_tree()) {
            // Cleared before the call so that an acceptance left from an earlier event is not
            // mistaken for this one.
            control->event_accepted_ = false;
            if (pointer) {
                auto copy = localised_copy(event, to_local(*control, screen_point));
                control->_gui_input(copy ? *copy : event);
            } else {
                control->_gui_input(event);
            }
            if (!c) {
                event.handled = true;  // the control went away while handling it: it took the event
                return true;
            }
            if (control->event_accepted_ ||
                (pointer && !wheel && control->mouse_filter() == Control::MouseFilter::STOP)) {
                control->event_accepted_ = false;
                event.handled = true;
                return true;
            }
        }
        Control* up = control->parent_control();
        // Climbing ends at the top modal, so its ancestors never see events that began inside it.
        if (!up || control == top_modal()) {
            break;
        }
        c = up;
    }
    // Nobody scrolled, but the wheel still went over a control: it is not the game's.
    if (pointer && wheel && stopped) {
        event.handled = true;
        return true;
    }
    return false;
}

void Gui::handle_input(InputEvent& event) {
    flush_layout();
    switch (event.type) {
        case InputEvent::Type::MOUSE_BUTTON:
        case InputEvent::Type::MOUSE_MOTION:
            handle_pointer(event);
            break;
        case InputEvent::Type::SCREEN_TOUCH:
        case InputEvent::Type::SCREEN_DRAG:
            handle_touch(event);
            break;
        default:
            handle_keys(event);
            break;
    }
}

void Gui::handle_pointer(InputEvent& event) {
    Vec2 point = event_position(event);
    pointer_ = point;
    if (event.as<InputEventMouseMotion>()) {
        // Hover follows the real pointer even during a capture, while the motion itself goes to
        // the capturing control. A drag that leaves a slider therefore still moves it.
        update_hover(point);
        Control* target = pointer_capture_ ? pointer_capture_.get() : control_at(point);
        if (target) {
            deliver(target, event, true);
        }
        return;
    }
    const auto* button = event.as<InputEventMouseButton>();
    bool wheel = button->button == 4 || button->button == 5;
    // Each button has its own bit. Pressing 1 and then 2 makes the mask 2 and then 6; releasing 1
    // leaves 4, so the capture lasts until 2 is released as well.
    int bit = 1 << button->button;
    if (button->pressed) {
        Control* modal = top_modal();
        Control* target = control_at(point);
        if (modal && !target) {
            // A press beside a modal pop-up closes it and goes no further.
            modal->hide();
            event.handled = true;
            return;
        }
        if (!target) {
            return;
        }
        if (!wheel) {
            // Only the first button held sets the capture; a further press is delivered to
            // whatever lies under the pointer without moving it.
            if (capture_buttons_ == 0) {
                pointer_capture_ = target;
            }
            capture_buttons_ |= bit;
            if (target->focus_mode() != Control::FocusMode::NONE) {
                target->grab_focus();
            }
        }
        deliver(target, event, true);
        return;
    }
    // A release goes to the control that captured the press, even when the pointer has moved off
    // it. The target is read before the capture is cleared below.
    Control* target = pointer_capture_ && !wheel ? pointer_capture_.get() : control_at(point);
    if (!wheel) {
        capture_buttons_ &= ~bit;
        if (capture_buttons_ == 0) {
            pointer_capture_ = nullptr;
        }
    }
    if (target) {
        deliver(target, event, true);
    }
}

// Touches are not pointer presses for controls (a touch also arrives as the mouse), but one that lands on a
// control is kept from the game behind it, up to its release.
void Gui::handle_touch(InputEvent& event) {
    Vec2 point = event_position(event);
    if (const auto* touch = event.as<InputEventScreenTouch>(); touch && touch->pressed) {
        // With a modal open every new touch is taken, wherever it lands.
        bool taken = top_modal() != nullptr;
        for (Control* c = control_at(point); c && !taken; c = c->parent_control()) {
            taken = c->mouse_filter() == Control::MouseFilter::STOP;
        }
        if (taken) {
            // Remembered by finger index, so that this finger's drags and release are kept from
            // the game too.
            touches_taken_[touch->index] = true;
            event.handled = true;
        }
        return;
    }
    int index = event.as<InputEventScreenTouch>() ? event.as<InputEventScreenTouch>()->index
                                                  : event.as<InputEventScreenDrag>()->index;
    // The press decided the matter: later events of a finger follow it, even if the finger has
    // slid off the control or the modal has closed.
    auto it = touches_taken_.find(index);
    if (it == touches_taken_.end()) {
        return;
    }
    event.handled = true;
    // Pressed touches returned earlier, so a touch event here is a release and frees the index for
    // reuse.
    if (event.as<InputEventScreenTouch>()) {
        touches_taken_.erase(it);
    }
}

void Gui::handle_keys(InputEvent& event) {
    Control* owner = focus_owner_.get();
    if (!owner || !owner->is_visible_in_tree()) {
        return;
    }
    Control* modal = top_modal();
    // A focus owner outside the top modal receives no keys while that modal is open.
    if (modal && modal != owner && !modal->is_ancestor_of(owner)) {
        return;
    }
    // The owner and its parents come first; directions move the focus only if none of them took
    // the event.
    if (deliver(owner, event, false)) {
        return;
    }
    static constexpr std::pair<const char*, Side> MOVES[] = {
        {"ui_up", SIDE_TOP}, {"ui_down", SIDE_BOTTOM}, {"ui_left", SIDE_LEFT}, {"ui_right", SIDE_RIGHT}};
    for (const auto& [action, side] : MOVES) {
        if (input_map().event_is_action_pressed(event, action, true)) {
            if (Control* next = find_focus_neighbor(owner, side)) {
                next->grab_focus();
                event.handled = true;
            }
            // The first matching direction ends the search, and without a neighbour the event
            // stays unhandled.
            return;
        }
    }
}

Control* Gui::find_focus_neighbor(Control* from, Side side) {
    // Pending sorts could still move controls, and the comparison below relies on their
    // rectangles.
    flush_layout();
    auto focusable = [&](Control* c) {
        return c && c->is_inside_tree() && c->is_visible_in_tree() &&
               c->focus_mode() == Control::FocusMode::ALL && c->can_process();
    };
    // A neighbour set on the control wins over geometry, but one that is hidden or cannot take
    // focus falls through to the search.
    if (Control* explicit_next = from->focus_neighbor(side); focusable(explicit_next)) {
        return explicit_next;
    }
    SceneTree* tree = SceneTree::current();
    if (!tree) {
        return nullptr;
    }
    Control* modal = top_modal();
    Rect2 a = screen_rect(*from);
    bool horizontal = side == SIDE_LEFT || side == SIDE_RIGHT;
    // Multiplying by the sign makes a step towards the requested side positive in all four
    // directions.
    float sign = (side == SIDE_RIGHT || side == SIDE_BOTTOM) ? 1.0f : -1.0f;
    Control* best = nullptr;
    float best_score = 0.0f;
    each_control(tree->root(), [&](Control* c) {
        if (c == from || !focusable(c) || (modal && modal != c && !modal->is_ancestor_of(c))) {
            return;
        }
        Rect2 b = screen_rect(*c);
        int along = horizontal ? 0 : 1;
        int across = horizontal ? 1 : 0;
        // Only controls whose middle lies beyond this one's middle in that direction.
        float centre_step = (b.center()[along] - a.center()[along]) * sign;
        // The half-unit margin leaves out controls that are centred at practically the same place.
        if (centre_step <= 0.5f) {
            return;
        }
        float gap = sign > 0 ? b.position[along] - a.end()[along] : a.position[along] - b.end()[along];
        // Overlapping controls would give a negative gap; counting it as 0 keeps overlap from
        // being rewarded.
        gap = std::max(gap, 0.0f);
        float side_gap =
            std::max({b.position[across] - a.end()[across], a.position[across] - b.end()[across], 0.0f});
        float side_offset = std::fabs(b.center()[across] - a.center()[across]);
        // Staying in the same row or column matters more than being close along the way.
        float score = gap + side_gap * 10.0f + side_offset * 0.1f + centre_step * 0.01f;
        // The lowest score wins, and a tie keeps the control found first. Going right from a 100
        // by 40 control at (0, 0), one of equal size at (150, 0) scores 50 + 1.5 = 51.5. Another
        // at (110, 60) is nearer along the way but scores 10 + 200 + 6 + 1.1 = 217.1 and loses.
        if (!best || score < best_score) {
            best = c;
            best_score = score;
        }
    });
    return best;
}

}  // namespace eng
