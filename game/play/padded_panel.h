// A panel around one control, as large as that control's minimum size plus a padding, keeping it centred.
#pragma once

#include "engine/ui/panel.h"

namespace game {

class PaddedPanel : public eng::Panel {
  public:
    explicit PaddedPanel(std::string name, eng::Vec2 padding);

    eng::Vec2 get_minimum_size() const override;

  protected:
    void _size_changed() override;
    void _child_layout_changed(eng::Control* child) override;

  private:
    eng::Control* content() const;
    void place();

    eng::Vec2 padding_;
};

}  // namespace game
