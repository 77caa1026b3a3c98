// What the shared widgets ask of the game's services: interface sounds, controller mode, the high-contrast
// setting and the fonts of the font groups. By default it asks the running game's services (and gets
// silence, pointer mode and normal contrast where one is not running); tests install their own answers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/font.h"

namespace game {

class WidgetServices {
  public:
    virtual ~WidgetServices() = default;

    // The installed services, or the game's own.
    static WidgetServices& get();
    // Null puts the game's own back. The caller keeps ownership and must outlive its installation.
    static void install(WidgetServices* services);

    // Plays an interface sound by its key in the sound table (subject to the sound-effects setting).
    virtual void play_sound(const std::string& key);
    // On from the first key or controller input of the run.
    virtual bool controller_mode() const;
    virtual bool high_contrast_text() const;
    // The one loaded font of a font group ("latin" for any group it does not know).
    virtual std::shared_ptr<eng::Font> font_by_group(std::string_view font_group);
};

}  // namespace game
