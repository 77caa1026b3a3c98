// The translated name shown over a find, following the found object's box while the camera moves, for
// about three seconds.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/label.h"

namespace eng {
class Tween;
}

namespace game {

class PlayCamera;

class FoundObjectLabel : public eng::Label {
  public:
    static constexpr double FADE_IN_SECONDS = 0.1;
    static constexpr double HOLD_SECONDS = 2.5;
    static constexpr double FADE_OUT_SECONDS = 0.25;

    FoundObjectLabel();

    PlayCamera* camera_main = nullptr;
    // The patchwork point the label stays centred on.
    eng::Vec2 world_position{0.0f};

    // Shows the text over the top centre of a found object's box, restarting any earlier showing.
    void show_found_object(eng::Vec2 in_world_position, const std::string& in_text);
    bool fading() const;

    void _ready() override;
    void _process(double delta) override;

  private:
    void follow();

    std::shared_ptr<eng::Tween> fade_tween_;
};

}  // namespace game
