#include "game/widgets/widget_services.h"

#include "engine/platform/content_root.h"
#include "game/static_scripts.h"

namespace game {

namespace {
WidgetServices* installed = nullptr;
}

WidgetServices& WidgetServices::get() {
    static WidgetServices stand_in;
    return installed ? *installed : stand_in;
}

void WidgetServices::install(WidgetServices* services) { installed = services; }

void WidgetServices::play_sound(const std::string&) {}

bool WidgetServices::controller_mode() const { return false; }

bool WidgetServices::high_contrast_text() const { return false; }

std::shared_ptr<eng::Font> WidgetServices::font_by_group(std::string_view font_group) {
    const std::string path = StaticScripts::font_path_by_group(font_group);
    auto found = fonts_.find(path);
    if (found != fonts_.end()) return found->second;
    // A font that failed stays null in the table, so its message is written once.
    std::shared_ptr<eng::Font> font = eng::Font::load(eng::content_file(path));
    fonts_.emplace(path, font);
    return font;
}

}  // namespace game
