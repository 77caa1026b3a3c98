/*
 * Starts with an empty focus frame on the theme's buttons and puts the real frame back at the
 * first key or controller event. The switch goes one way: once controller_mode is set, later input
 * returns early.
 */
#include "game/services/focus_manager.h"

#include "engine/input/input_event.h"
#include "engine/input/key_names.h"
#include "engine/platform/content_root.h"
#include "engine/ui/style_box_empty.h"

namespace game {

namespace {
FocusManager* instance = nullptr;
}

FocusManager::FocusManager() : eng::Node("FocusManager") {}

FocusManager::~FocusManager() {
    if (instance == this) instance = nullptr;
}

FocusManager* FocusManager::get() { return instance; }

void FocusManager::_enter_tree() { instance = this; }

void FocusManager::_exit_tree() {
    if (instance == this) instance = nullptr;
}

void FocusManager::_ready() {
    theme_ = eng::Theme::load(eng::content_file(THEME_PATH), eng::content_root());
    // Loaded up front and kept, because the next step overwrites the theme's own entry.
    focus_style_ = eng::StyleBox::load_content(FOCUS_STYLE_PATH);
    // Pointer and touch players see no frame on the button they last pressed.
    if (theme_) theme_->set_stylebox("Button", "focus", std::make_shared<eng::StyleBoxEmpty>());
}

bool FocusManager::switches_on(const eng::InputEvent& event) {
    // A key named "Back" does not count as keyboard play; every other key does.
    if (const auto* key = event.as<eng::InputEventKey>()) return eng::key_name(key->keycode) != "Back";
    return event.type == eng::InputEvent::Type::JOYPAD_BUTTON ||
           event.type == eng::InputEvent::Type::JOYPAD_MOTION;
}

void FocusManager::_input(eng::InputEvent& event) {
    if (controller_mode || !switches_on(event)) return;
    controller_mode = true;
    // If either load failed, the mode still switches on and only the frame is left out.
    if (theme_ && focus_style_) theme_->set_stylebox("Button", "focus", focus_style_);
}

}  // namespace game
