/*
 * Turns one SDL event at a time into zero or more engine events, which the caller owns. translate
 * sorts by event type and hands touches, mouse and controllers to their own handlers, which append
 * to one list. Touches and the left mouse button share one pool of small finger indexes, with 0
 * the only one the mouse can take, so fingers_ and mouse_finger_ must stay in step with the touch
 * events sent out. Positions pass through the current mapping before they are stored, so drag
 * distances are in visible-area units.
 */
#include "engine/input/sdl_input_translator.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {

int SdlInputTranslator::claim_finger() {
    // The smallest index no finger holds, so that a lifted finger's index is used again.
    for (int index = 0;; ++index) {
        // The mouse is not in fingers_, so its claim on 0 is tested apart. With 0, 1 and 2 held
        // and 1 lifted, the next finger gets 1.
        bool taken = index == 0 && mouse_finger_;
        for (const auto& [id, held] : fingers_) {
            taken = taken || held == index;
        }
        if (!taken) {
            return index;
        }
    }
}

SdlInputTranslator::Events SdlInputTranslator::translate(const SDL_Event& event) {
    Events out;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = std::make_unique<InputEventKey>();
            key->keycode = event.key.keysym.sym;
            key->scancode = event.key.keysym.scancode;
            key->modifiers = event.key.keysym.mod;
            key->pressed = event.type == SDL_KEYDOWN;
            key->echo = event.key.repeat != 0;
            out.push_back(std::move(key));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            touch_event(event, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            mouse_event(event, out);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            controller_event(event, out);
            break;
        default:
            break;
    }
    return out;
}

void SdlInputTranslator::touch_event(const SDL_Event& event, Events& out) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    // SDL gives finger positions as fractions of the window, while map expects pixels: 0.5 across
    // a window 1280 wide becomes 640.
    Vec2 pixels(f.x * mapping_.window_size.x, f.y * mapping_.window_size.y);
    Vec2 position = mapping_.map(pixels);
    if (event.type == SDL_FINGERDOWN) {
        auto found = fingers_.find(f.fingerId);
        // A finger already known keeps its index, so a second down event for it cannot take
        // another.
        int index = found != fingers_.end() ? found->second : claim_finger();
        fingers_[f.fingerId] = index;
        finger_positions_[index] = position;
        auto touch = std::make_unique<InputEventScreenTouch>();
        touch->index = index;
        touch->position = position;
        touch->pressed = true;
        out.push_back(std::move(touch));
        return;
    }
    // Fingers dropped by cancel_touches also end here: their later motion and lift find no entry
    // and make no event.
    auto found = fingers_.find(f.fingerId);
    if (found == fingers_.end()) {
        return;  // a finger that went down before we listened
    }
    int index = found->second;
    if (event.type == SDL_FINGERMOTION) {
        auto drag = std::make_unique<InputEventScreenDrag>();
        drag->index = index;
        drag->position = position;
        // The old position must be read before it is replaced, or each drag would report no
        // movement.
        drag->relative = position - finger_positions_[index];
        finger_positions_[index] = position;
        out.push_back(std::move(drag));
        return;
    }
    fingers_.erase(found);
    finger_positions_.erase(index);
    auto touch = std::make_unique<InputEventScreenTouch>();
    touch->index = index;
    touch->position = position;
    touch->pressed = false;
    out.push_back(std::move(touch));
}

void SdlInputTranslator::mouse_event(const SDL_Event& event, Events& out) {
    // Touches already arrive as touches; SDL's mouse copies of them would count every tap twice.
    Uint32 which = event.type == SDL_MOUSEWHEEL    ? event.wheel.which
                   : event.type == SDL_MOUSEMOTION ? event.motion.which
                                                   : event.button.which;
    // SDL's mouse copies of touches stay mouse events, so that buttons answer a finger; they make no touch of
    // their own, since the touch itself arrives as one.
    bool from_touch = which == SDL_TOUCH_MOUSEID;
    if (event.type == SDL_MOUSEMOTION) {
        Vec2 position =
            mapping_.map(Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        auto motion = std::make_unique<InputEventMouseMotion>();
        motion->position = position;
        motion->relative = position - mouse_position_;
        motion->button_mask = static_cast<int>(event.motion.state);
        mouse_position_ = position;
        out.push_back(std::move(motion));
        if (mouse_finger_ && !from_touch) {
            auto drag = std::make_unique<InputEventScreenDrag>();
            drag->index = 0;
            drag->position = position;
            // The motion just pushed is still the last entry, so the drag copies its relative;
            // mouse_position_ has already moved on and would give zero.
            drag->relative = out.back()->as<InputEventMouseMotion>()->relative;
            out.push_back(std::move(drag));
        }
        return;
    }
    if (event.type == SDL_MOUSEWHEEL) {
        float amount =
            event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
        if (amount == 0.0f) {
            return;
        }
        // A wheel has no held state, so each step is a press and a release at once; without the
        // release, actions bound to 4 or 5 would stay pressed. An amount of -2 gives button 5 with
        // factor 2.
        for (bool pressed : {true, false}) {
            auto button = std::make_unique<InputEventMouseButton>();
            button->position = mouse_position_;
            button->button = amount > 0.0f ? 4 : 5;
            button->pressed = pressed;
            button->factor = amount > 0.0f ? amount : -amount;
            out.push_back(std::move(button));
        }
        return;
    }
    Vec2 position =
        mapping_.map(Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
    mouse_position_ = position;
    auto button = std::make_unique<InputEventMouseButton>();
    button->position = position;
    button->button = event.button.button;
    button->pressed = event.type == SDL_MOUSEBUTTONDOWN;
    button->double_click = button->pressed && event.button.clicks >= 2;
    out.push_back(std::move(button));
    if (event.button.button != SDL_BUTTON_LEFT || from_touch) {
        return;
    }
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    bool finger_zero_free = true;
    for (const auto& [id, index] : fingers_) {
        finger_zero_free = finger_zero_free && index != 0;
    }
    // Skips events that would not change the claim, such as an up whose press never took finger 0
    // because a touch held it, or whose claim cancel_touches ended. A press is also skipped while
    // a touch holds 0, since two pointers would then share one index.
    if (down == mouse_finger_ || (down && !finger_zero_free)) {
        return;
    }
    mouse_finger_ = down;
    auto touch = std::make_unique<InputEventScreenTouch>();
    touch->index = 0;
    touch->position = position;
    touch->pressed = down;
    out.push_back(std::move(touch));
}

void SdlInputTranslator::controller_event(const SDL_Event& event, Events& out) {
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto button = std::make_unique<InputEventJoypadButton>();
            button->device = event.cbutton.which;
            button->button = event.cbutton.button;
            button->pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
            button->pressure = button->pressed ? 1.0f : 0.0f;
            out.push_back(std::move(button));
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto motion = std::make_unique<InputEventJoypadMotion>();
            motion->device = event.caxis.which;
            motion->axis = event.caxis.axis;
            // SDL's axis runs from -32768 to 32767, so the lowest value divides to just under -1
            // and the clamp brings it back.
            motion->axis_value = clampf(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            out.push_back(std::move(motion));
            return;
        }
        default:
            return;
    }
}

// Makes a lift marked canceled for each touch, at its last known position, then forgets them all.
// The caller has to deliver the returned events, as the state here is already cleared. Held keys
// and buttons are not affected; InputMap::release_all clears those for actions.
SdlInputTranslator::Events SdlInputTranslator::cancel_touches() {
    Events out;
    auto cancel = [&](int index, Vec2 position) {
        auto touch = std::make_unique<InputEventScreenTouch>();
        touch->index = index;
        touch->position = position;
        touch->pressed = false;
        touch->canceled = true;
        out.push_back(std::move(touch));
    };
    if (mouse_finger_) {
        cancel(0, mouse_position_);
        mouse_finger_ = false;
    }
    for (const auto& [id, index] : fingers_) {
        cancel(index, finger_positions_[index]);
    }
    fingers_.clear();
    finger_positions_.clear();
    return out;
}

}  // namespace eng
