/*
 * Runs the options screen while it is open: show_group() copies the current settings into the
 * toggles, and each toggle handler carries a change back. Most settings live in the save record,
 * reached afresh through record() on each use, while fullscreen is read from and written to the
 * window manager. Changes stay in memory until OK calls save(). The services and widgets are
 * checked for null before use, so the screen also works with some of them absent.
 */
#include "game/menus/group_options_controller.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/data/translations.h"
#include "engine/platform/project_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/flow_controller.h"
#include "game/play/camera_main.h"
#include "game/services/music_manager.h"
#include "game/services/save_data.h"
#include "game/services/window_manager.h"
#include "game/widgets/button_minimum.h"

namespace game {

namespace {

// Null both when there is no save service and when the service holds no data, so callers need a
// single check.
SaveDataBase* record() {
    SaveData* save = SaveData::get();
    return save ? save->data.get() : nullptr;
}

void set_toggle(eng::BaseButton* toggle, bool on) {
    if (toggle) toggle->set_pressed(on);
}

}  // namespace

GroupOptionsController::GroupOptionsController() : eng::Node2D(NODE_NAME) {}

GroupOptionsController::~GroupOptionsController() = default;

void GroupOptionsController::_ready() {
    hide();
    if (ui) ui->hide();
    // Run by itself as the main scene, the screen opens at once.
    eng::SceneTree* scene_tree = tree();
    if (scene_tree && parent() == scene_tree->root()) show_group();
}

bool GroupOptionsController::large_screen() {
    // A missing flow controller, a missing camera or a camera of another type all count as a small
    // screen, which keeps the large text toggle hidden.
    FlowController* flow = FlowController::get();
    auto* camera = flow ? dynamic_cast<CameraMain*>(flow->camera_main.get()) : nullptr;
    return camera != nullptr && camera->large_screen();
}

eng::Task GroupOptionsController::show_group() {
    show();
    if (ui) ui->show();
    if (button_ok) button_ok->show();
    if (button_container) button_container->show();
    if (text_version) text_version->set_text(eng::ProjectSettings::current().application_version);
    if (button_language) button_language->set_text(eng::Translations::instance().translate("LANGUAGE NAME"));

    WindowManager* window = WindowManager::get();
    // The window itself is asked rather than the save record, so the toggle is right even if
    // fullscreen was changed elsewhere. Without a window manager it shows as off.
    set_toggle(check_button_fullscreen, window != nullptr && window->is_fullscreen());
    // Without a record these toggles keep the state they had.
    if (const SaveDataBase* data = record()) {
        set_toggle(check_button_music, data->music);
        set_toggle(check_button_sound_fx, data->sfx);
        set_toggle(check_button_no_time_limits, data->no_time_limits);
        set_toggle(check_button_fast_hints, data->fast_hints);
        set_toggle(check_button_reduced_motion, data->reduced_motion());
        set_toggle(check_button_high_contrast_text, data->high_contrast_text());
        set_toggle(check_button_large_text, data->large_text());
    }
    // Visibility is decided anew at each opening, after the states are set. Hiding a toggle leaves
    // its stored setting untouched.
    if (check_button_fullscreen)
        check_button_fullscreen->set_visible(window != nullptr && window->available());
    if (check_button_large_text) check_button_large_text->set_visible(large_screen());

    // Must come after the group and its layer are shown, because the test looks at the whole chain
    // of parents and would fail while one of them is hidden.
    if (button_language && button_language->is_visible_in_tree()) button_language->grab_focus();
    return {};
}

eng::Task GroupOptionsController::hide_group() {
    ButtonMinimum::hide_button(button_ok);
    if (button_container) button_container->hide();
    if (ui) ui->hide();
    hide();
    return {};
}

// --- Buttons --------------------------------------------------------------------------------------------

eng::Task GroupOptionsController::_on_pressed_ok() {
    // Saving comes before the wait, so the settings are handed over even if the screen goes away
    // during that frame.
    if (SaveData* save = SaveData::get()) save->save();
    co_await eng::next_frame();
    // The flow controller is looked up after the wait instead of being held across it, and
    // NODE_NAME is static, so no member of the group is read once the coroutine resumes.
    if (FlowController* flow = FlowController::get()) flow->jump_to_title(NODE_NAME);
}

void GroupOptionsController::_on_pressed_language() {
    // Leaves without calling save(); toggled values remain in the record in memory.
    if (FlowController* flow = FlowController::get()) flow->jump_to_language(NODE_NAME);
}

void GroupOptionsController::_on_pressed_credits() {
    if (FlowController* flow = FlowController::get()) flow->jump_to_credits(NODE_NAME);
}

// --- Toggles --------------------------------------------------------------------------------------------

void GroupOptionsController::_on_toggled_fullscreen(bool on) {
    if (WindowManager* window = WindowManager::get()) window->set_fullscreen(on);
}

void GroupOptionsController::_on_toggled_music(bool on) {
    SaveDataBase* data = record();
    // A state that matches the record ends here, so setting the toggle to the stored value neither
    // restarts nor stops the music.
    if (data == nullptr || data->music == on) return;
    // Written before the music manager is looked up, so the choice is kept even when there is none
    // to act on it.
    data->music = on;
    MusicManager* music = MusicManager::get();
    if (music == nullptr) return;
    if (on) {
        music->play_theme_music();
    } else {
        music->stop_music();
    }
}

void GroupOptionsController::_on_toggled_sound_fx(bool on) {
    if (SaveDataBase* data = record(); data && data->sfx != on) data->sfx = on;
}

void GroupOptionsController::_on_toggled_no_time_limits(bool on) {
    if (SaveDataBase* data = record(); data && data->no_time_limits != on) data->no_time_limits = on;
}

void GroupOptionsController::_on_toggled_fast_hints(bool on) {
    if (SaveDataBase* data = record(); data && data->fast_hints != on) data->fast_hints = on;
}

void GroupOptionsController::_on_toggled_reduced_motion(bool on) {
    if (SaveDataBase* data = record(); data && data->reduced_motion() != on) data->set_reduced_motion(on);
}

void GroupOptionsController::_on_toggled_high_contrast_text(bool on) {
    if (SaveDataBase* data = record(); data && data->high_contrast_text() != on)
        data->set_high_contrast_text(on);
}

void GroupOptionsController::_on_toggled_large_text(bool on) {
    if (SaveDataBase* data = record(); data && data->large_text() != on) data->set_large_text(on);
}

}  // namespace game
