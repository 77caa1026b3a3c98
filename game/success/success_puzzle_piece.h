// The success screen's won-piece icon: it pops in, then flies into the piece counter's "Center".
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/texture_rect.h"

namespace game {

class SuccessPuzzlePiece : public eng::TextureRect {
  public:
    static constexpr double POP_SECONDS = 0.65;
    static constexpr double FLIGHT_SECONDS = 0.65;

    explicit SuccessPuzzlePiece(std::string name = "SuccessPuzzlePiece");

    // Where the flight ends: the counter's "Center", looked up when the icon enters the scene.
    eng::Control* target() const { return target_.get(); }
    void set_target(eng::Control* target) { target_ = target; }

    // Shows the icon at scale 0 and grows it to 1, overshooting a little.
    eng::Task show_piece();
    // Flies the icon's middle to the target over 0.65 s, then puts it back where it was, hidden.
    eng::Task collect_piece();

    void _ready() override;

  private:
    eng::Ref<eng::Control> target_;
};

}  // namespace game
