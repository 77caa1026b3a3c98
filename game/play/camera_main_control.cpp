// The play camera's control: touches, drags and pinches, flings, stick and key scrolling, the analogue
// zoom, the springs back into the picture, taps and the camera's actions.
#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "game/play/camera_main.h"
#include "game/play/crosshair.h"
#include "game/services/audio_manager.h"

namespace game {

// --- TouchInfo ----------------------------------------------------------------------------------------

CameraMain::TouchInfo::TouchInfo(eng::Vec2 position, double drag_threshold, std::int64_t start_time)
    : initial_position_(position),
      current_position_(position),
      start_time_(start_time),
      drag_threshold_(drag_threshold) {}

// Distance is taken from the press point rather than from the last position, so slow drift adds
// up. With a threshold of 20, lying exactly 20 away still leaves the touch a possible tap.
void CameraMain::TouchInfo::update_position(eng::Vec2 position) {
    current_position_ = position;
    if (!is_dragging_ && glm::distance(current_position_, initial_position_) > drag_threshold_) {
        is_dragging_ = true;
    }
}

// The hold limit is exclusive: 399 ms still counts, 400 ms does not.
bool CameraMain::TouchInfo::is_a_tap(std::int64_t time) const {
    return !is_dragging_ && time - start_time_ < TOUCH_HOLD_IGNORE_TIME;
}

// --- Touch table --------------------------------------------------------------------------------------

std::int64_t CameraMain::now_msec() const { return static_cast<std::int64_t>(eng::ticks_msec()); }

// The pointer aims into touches_, so adding or erasing an entry, or emitting a signal whose
// handler resets the table, can leave it dangling.
CameraMain::TouchEntry* CameraMain::find_touch(int index) {
    for (TouchEntry& entry : touches_) {
        if (entry.index == index) return &entry;
    }
    return nullptr;
}

const CameraMain::TouchInfo* CameraMain::touch(int index) const {
    for (const TouchEntry& entry : touches_) {
        if (entry.index == index) return &entry.info;
    }
    return nullptr;
}

void CameraMain::erase_touch(int index) {
    std::erase_if(touches_, [index](const TouchEntry& entry) { return entry.index == index; });
}

// Infinity in the anchor means "none set"; play_control tests for it before it lets a finger move
// the camera.
void CameraMain::reset_touch_state() {
    touches_.clear();
    touch_state_changed_ = false;
    finger_change_during_move_ = false;
    last_finger_count_ = 0;
    touch_down_world_position_ = INVALID_TOUCH_DOWN;
    touch_down_size_ = 0.0;
    track_clear();
    inertia_ = eng::Vec2(0.0f);
}

void CameraMain::on_input_observed(const eng::InputEvent& event) {
    const auto* touch_event = event.as<eng::InputEventScreenTouch>();
    if (touch_event == nullptr || touch_event->pressed) return;
    TouchEntry* entry = find_touch(touch_event->index);
    if (entry == nullptr) return;
    if (!game_active_ || !can_process()) {
        // The camera will not see this release, and a finger left in the table would steer the next play.
        erase_touch(touch_event->index);
        touch_state_changed_ = true;
    } else {
        // Only a mark, since the event may still reach _unhandled_input, which needs the entry to
        // judge a tap and then erases it. An entry still marked at the next _process is dropped
        // there.
        entry->release_pending = true;
    }
}

// Runs at the head of _process so that play_control counts only fingers still held. No tap comes
// of a release dropped here.
void CameraMain::drop_undelivered_releases() {
    const auto before = touches_.size();
    std::erase_if(touches_, [](const TouchEntry& entry) { return entry.release_pending; });
    if (touches_.size() != before) touch_state_changed_ = true;
}

// Both starting and stopping clear the table, so a finger held across the change steers nothing
// until it is pressed again.
void CameraMain::_on_game_active(bool active) {
    game_active_ = active;
    reset_touch_state();
    fade_crosshair_timer_ = 0.0;
    set_crosshair_shown(false);
}

void CameraMain::set_left_stick_curve_exponent(double exponent) {
    left_stick_curve_exponent_ = std::clamp(exponent, 1.0, 4.0);
}

// --- Input events -------------------------------------------------------------------------------------

void CameraMain::play_sound(std::string_view key, float pitch) const {
    // An installed hook replaces the audio manager entirely; with neither present the call is
    // silent.
    if (hooks_.play_sound) {
        hooks_.play_sound(key, pitch);
    } else if (AudioManager* audio = AudioManager::get()) {
        audio->play(std::string(key), pitch);
    }
}

void CameraMain::_unhandled_input(eng::InputEvent& event) {
    if (!game_active_) return;
    const eng::InputMap& input = eng::InputMap::global();
    if (auto* touch_event = event.as<eng::InputEventScreenTouch>()) {
        // The finger count alone would miss a finger lifted and pressed again between two frames:
        // it is 1 both times, yet the anchor must be taken afresh or the picture would jump.
        touch_state_changed_ = true;
        const int index = touch_event->index;
        if (touch_event->pressed) {
            TouchInfo info(touch_event->position, drag_threshold_, now_msec());
            // A second press of an index already in the table starts it over, with a new press
            // point and time, no drag and no pending release.
            if (TouchEntry* entry = find_touch(index)) {
                *entry = TouchEntry{index, info};
            } else {
                touches_.push_back(TouchEntry{index, info});
            }
        } else if (touch_event->canceled) {
            erase_touch(index);
        } else {
            // Computed before the tap test, which rejects a release at 250 units per second or
            // faster even when the finger stayed within its drag threshold.
            inertia_ = get_inertia_from_drag_track();
            if (TouchEntry* entry = find_touch(index)) {
                const eng::Vec2 at = touch_event->position;
                const bool tap = at.x > 0.0f && at.y > 0.0f && entry->info.is_a_tap(now_msec()) &&
                                 glm::length(inertia_) < INERTIA_IGNORE_THRESHOLD;
                // The tap may end the play, which empties the table; the entry is looked up again.
                if (tap) single_tap_event.emit(at);
                erase_touch(index);
            }
        }
        event.handled = true;
    } else if (auto* drag = event.as<eng::InputEventScreenDrag>()) {
        // A drag leaves touch_state_changed_ alone, so play_control goes on following the existing
        // anchor instead of taking a new one.
        if (TouchEntry* entry = find_touch(drag->index)) entry->info.update_position(drag->position);
        event.handled = true;
    } else if (input.event_is_action_pressed(event, "zoom_in_step")) {
        // The sound plays only if a level move really started, but the event is consumed either
        // way.
        if (zoom_with_delta(1.0)) play_sound("swish", 1.0f);
        event.handled = true;
    } else if (input.event_is_action_pressed(event, "zoom_out_step")) {
        if (zoom_with_delta(-1.0)) play_sound("swish", 0.9f);
        event.handled = true;
    } else if (input.event_is_action_pressed(event, "ui_accept")) {
        single_tap_event.emit(visible_size() * 0.5f);
        event.handled = true;
    } else if (input.event_is_action_pressed(event, "hint")) {
        play_sound("button_up", 1.0f);
        hint_event.emit();
        event.handled = true;
    }
}

// --- Drag track ---------------------------------------------------------------------------------------

void CameraMain::track_push(eng::Vec2 pos, std::int64_t time) {
    // At frame rates beyond the ring's size per 100 ms the oldest sample makes room.
    if (track_count_ == TRACK_CAPACITY) {
        track_start_ = (track_start_ + 1) % TRACK_CAPACITY;
        --track_count_;
    }
    // The index wraps: with the start at 127 and one sample held, the new one goes to slot 0.
    track_[(track_start_ + track_count_) % TRACK_CAPACITY] = TrackInfo{pos, time};
    ++track_count_;
}

// Samples lie in time order, so the loop can stop at the first one that is newer. For a time of
// 900, a sample at 900 goes and one at 901 stays.
void CameraMain::track_drop_until(std::int64_t time) {
    while (track_count_ > 0 && track_at(0).time <= time) {
        track_start_ = (track_start_ + 1) % TRACK_CAPACITY;
        --track_count_;
    }
}

// Average velocity between the oldest and newest samples: 30 units over 60 ms gives 500 per
// second. Fewer than two samples, or two in the same millisecond, give no fling.
eng::Vec2 CameraMain::get_inertia_from_drag_track() const {
    if (track_count_ < 2) return eng::Vec2(0.0f);
    const TrackInfo& oldest = track_at(0);
    const TrackInfo& newest = track_at(track_count_ - 1);
    const std::int64_t dt = newest.time - oldest.time;
    if (dt == 0) return eng::Vec2(0.0f);
    return (newest.pos - oldest.pos) / static_cast<float>(dt) * 1000.0f;
}

// --- Frame update -------------------------------------------------------------------------------------

void CameraMain::_process(double delta) {
    drop_undelivered_releases();
    if (!game_active_) {
        touch_down_world_position_ = INVALID_TOUCH_DOWN;
        touch_down_size_ = 0.0;
    } else {
        play_control(delta);
    }
    // Runs whether or not a play is active, so scripted moves also advance between plays.
    animate_move(delta);
}

void CameraMain::play_control(double delta) {
    const std::int64_t now = now_msec();
    // Only finger indices 0 and 1 steer the camera; others stay in the table but add nothing to
    // the count or the average.
    const TouchInfo* fingers[2] = {touch(0), touch(1)};
    int count = 0;
    eng::Vec2 avg(0.0f);
    for (const TouchInfo* finger : fingers) {
        if (finger == nullptr) continue;
        avg += screen_to_world(finger->current_position());
        ++count;
    }
    if (count > 0) avg /= static_cast<float>(count);

    bool changed = count != last_finger_count_ || touch_state_changed_;
    last_finger_count_ = count;
    touch_state_changed_ = false;

    if (is_moving()) {
        // Taken up when the move ends, so the fingers then held get an anchor of their own.
        finger_change_during_move_ = finger_change_during_move_ || changed;
    } else {
        changed = changed || finger_change_during_move_;
        finger_change_during_move_ = false;
        const float finger_distance =
            count == 2 ? glm::distance(fingers[0]->current_position(), fingers[1]->current_position()) : 0.0f;
        // A frame with a finger change only sets anchors and moves nothing. A second finger shifts
        // the average point at once, and following the old anchor would make the picture leap.
        if (changed) {
            if (count == 0) {
                inertia_ = get_inertia_from_drag_track();
                track_clear();
            } else {
                touch_down_world_position_ = avg;
            }
            if (count == 2) {
                // Size times finger distance is held constant through a pinch: size 2 at distance
                // 300 stores 600, so closing to 200 gives size 3.
                touch_down_size_ = orthographic_size_ * finger_distance;
                // After a pinch no finger still held can end as a tap, however briefly it was
                // down.
                for (TouchEntry& entry : touches_) entry.info.mark_dragging();
            } else {
                touch_down_size_ = 0.0;
            }
        } else if (count > 0) {
            if (!std::isinf(touch_down_world_position_.x)) {
                // Brings the anchored world point back under the fingers: with the anchor at x 100
                // and the fingers now over 90, the camera moves by +10.
                set_position(position() + touch_down_world_position_ - avg);
                track_drop_until(now - DRAG_TIME_MAX);
                // Pushed even when the finger rests, so holding still for the length of the track
                // before letting go leaves no fling.
                track_push(position(), now);
            }
            // A stored size of 0 means no pinch is under way, and the distance test avoids
            // dividing by zero when both fingers meet.
            if (count == 2 && touch_down_size_ != 0.0 && finger_distance > 0.0f) {
                _set_orthographic_size(touch_down_size_ / finger_distance);
            }
        } else {
            if (scroll_step(delta)) {
                inertia_ = eng::Vec2(0.0f);
            } else {
                set_position(position() + inertia_ * static_cast<float>(delta));
                // Exponential decay keeps the slowdown independent of frame rate; about 37% of the
                // speed is left after 0.1 s.
                inertia_ *= static_cast<float>(std::exp(-10.0 * delta));
            }
            analogue_zoom_step(delta);
        }
        zoom_springs(count, delta);
    }
    // Unlike the zoom springs, this also acts while a move is running.
    _clamp_camera_position(count, delta);
}

bool CameraMain::scroll_step(double delta) {
    const eng::InputMap& input = eng::InputMap::global();
    const eng::Vec2 stick(
        input.get_action_strength("left_joystick_right") - input.get_action_strength("left_joystick_left"),
        input.get_action_strength("left_joystick_down") - input.get_action_strength("left_joystick_up"));
    const eng::Vec2 keys = input.get_vector("game_left", "game_right", "game_up", "game_down");
    const eng::Vec2 a = stick + keys;
    const double dz = std::clamp(left_stick_deadzone_, 0.0, 1.0);
    const double m = std::clamp(static_cast<double>(glm::length(a)), 0.0, 1.0);
    eng::Vec2 axis(0.0f);
    if (dz < 1.0 && m > dz) {
        // Rescales what lies beyond the dead zone to 0..1 before bending it: dead zone 0.2,
        // deflection 0.6 and exponent 2 give 0.5 squared, 0.25. The guard above also keeps a zero
        // vector from being normalized.
        const double curve = std::pow((m - dz) / (1.0 - dz), std::max(left_stick_curve_exponent_, 1.0));
        axis = glm::normalize(a) * static_cast<float>(curve);
    }
    if (axis == eng::Vec2(0.0f)) {
        // Counts down only on frames that reach this function, so held fingers or a running move
        // pause the fade.
        if (fade_crosshair_timer_ > 0.0) {
            fade_crosshair_timer_ -= delta;
            if (fade_crosshair_timer_ <= 0.0) {
                set_crosshair_shown(false);
                fade_crosshair_timer_ = 0.0;
            }
        }
        return false;
    }
    fade_crosshair_timer_ = FADE_CROSSHAIR_TIME;
    if (Crosshair* crosshair = current_crosshair_.get(); crosshair && !crosshair->show_crosshair()) {
        crosshair->set_show_crosshair(true);
    }
    // Scaling by the view size keeps the apparent speed equal at every zoom: at size 2, full
    // deflection for 0.01 s moves 16 patchwork units.
    set_position(position() + axis * static_cast<float>(LEFT_STICK_SPEED * orthographic_size_ * delta));
    return true;
}

bool CameraMain::analogue_zoom_step(double delta) {
    const double a = eng::InputMap::global().get_axis("zoom_in_axis", "zoom_out_axis");
    if (a == 0.0) return false;
    // May overshoot the limits; zoom_springs, called later in the same frame, pulls the size back.
    if (!is_moving()) _set_orthographic_size(orthographic_size_ * (1.0 + a * delta * RIGHT_STICK_ZOOM_SPEED));
    return true;
}

void CameraMain::zoom_springs(int finger_count, double delta) {
    const double target = std::clamp(orthographic_size_, limits_.orthographic_min, limits_.orthographic_max);
    double size = orthographic_size_;
    if (finger_count < 2) {
        // A 0.016 s frame closes a fifth of the gap. The cap at 1 keeps a long frame from
        // overshooting the target.
        size += (target - size) * std::min(1.0, delta / SPRING_TIME);
    } else {
        // A pinch sets the size anew each frame, so this acts as resistance. With limits 1 and 4,
        // size 5 becomes 4.2 and size 0.6 becomes 0.8.
        const double k = target != limits_.orthographic_min ? 0.8 : 0.5;
        size += (target - size) * k;
    }
    if (size != orthographic_size_) _set_orthographic_size(size);
}

void CameraMain::_clamp_camera_position(int finger_count, double delta) {
    const eng::Vec2 pos = position();
    const eng::Vec2 target = glm::clamp(pos, patchwork_edge_clamp_tl_, patchwork_edge_clamp_br_);
    if (target == pos) return;
    if (finger_count == 0) {
        set_position(pos + (target - pos) * static_cast<float>(std::min(1.0, delta / SPRING_TIME)));
    } else {
        // With a finger down, half of the excess is taken back each frame whatever its length: 40
        // units outside becomes 20. The drag pulls against this, so the edge feels elastic.
        set_position((pos + target) * 0.5f);
    }
}

}  // namespace game
