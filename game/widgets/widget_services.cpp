/*
 * Forwards the widgets' requests to the game's services, looking up the audio, focus and save
 * objects on each call and falling back to a default when one is null. A replacement set through
 * install() takes over by overriding the virtual methods.
 */
#include "game/widgets/widget_services.h"

#include "game/services/audio_manager.h"
#include "game/services/focus_manager.h"
#include "game/services/save_data.h"
#include "game/static_scripts.h"

namespace game {

namespace {
WidgetServices* installed = nullptr;
}

WidgetServices& WidgetServices::get() {
    static WidgetServices game_services;
    // The pointer is read on each call, so install() takes effect from the next get().
    return installed ? *installed : game_services;
}

void WidgetServices::install(WidgetServices* services) { installed = services; }

void WidgetServices::play_sound(const std::string& key) {
    if (AudioManager* audio = AudioManager::get()) audio->play(key);
}

bool WidgetServices::controller_mode() const {
    FocusManager* focus = FocusManager::get();
    return focus && focus->controller_mode;
}

bool WidgetServices::high_contrast_text() const {
    SaveData* save = SaveData::get();
    return save && save->data && save->data->high_contrast_text();
}

std::shared_ptr<eng::Font> WidgetServices::font_by_group(std::string_view font_group) {
    return StaticScripts::get_font_by_group(font_group);
}

}  // namespace game
