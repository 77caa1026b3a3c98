// What the shared widgets ask of the game's services: interface sounds, controller mode, the high-contrast
// setting and the fonts of the font groups. The game installs its services here at start; until it does, a
// quiet stand-in answers (no sound, pointer mode, normal contrast, fonts read from the content root).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/font.h"

namespace game {

class WidgetServices {
  public:
    virtual ~WidgetServices() = default;

    // The installed services, or the stand-in.
    static WidgetServices& get();
    // Null puts the stand-in back. The caller keeps ownership and must outlive its installation.
    static void install(WidgetServices* services);

    // Plays an interface sound by its key in the sound table (subject to the sound-effects setting).
    virtual void play_sound(const std::string& key);
    // On from the first key or controller input of the run.
    virtual bool controller_mode() const;
    virtual bool high_contrast_text() const;
    // The one loaded font of a font group ("latin" for any group it does not know); null, with one message
    // naming the file, when the font cannot be read.
    virtual std::shared_ptr<eng::Font> font_by_group(std::string_view font_group);

  private:
    std::map<std::string, std::shared_ptr<eng::Font>, std::less<>> fonts_;
};

}  // namespace game
