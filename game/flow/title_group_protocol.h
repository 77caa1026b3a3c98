// What the flow controller calls on the title group.
#pragma once

namespace game {

class ExpansionSetResource;

class TitleGroupProtocol {
  public:
    virtual ~TitleGroupProtocol() = default;
    // Presents the expansion's title collage and logo.
    virtual void set_expansion_set(const ExpansionSetResource& set) = 0;
    // Sets the two lines of the Play button again.
    virtual void update_button_play_text() = 0;
};

}  // namespace game
