// One entry of a sliding list: its content (its first child control) slides up into place from below, and
// drops away again.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/ui/control.h"

namespace game {

class SlideItem : public eng::Control {
  public:
    // How far below its place the content starts and ends, in pixels.
    static constexpr float MULTIPLIER = 1280.0f;
    static constexpr double SLIDE_DURATION = 0.5;
    // Falling away is quicker than arriving.
    static constexpr double SLIDE_OFF_DURATION = SLIDE_DURATION * 0.75;

    explicit SlideItem(std::string name = "SlideItem");

    // Null during the item's first frame, and for an item without a child control.
    eng::Control* content() const { return content_.get(); }
    // How far below its place the content stands now.
    float content_drop() const;

    // Waits `delay` seconds (a one-shot timer, which runs on under a pause), then slides the content into
    // place; completes when it is there.
    eng::Task slide_on(double delay = 0.0);
    // Slides the content from where it is to below its place; the item itself stays visible.
    eng::Task slide_off();
    // Makes the item's minimum size its content's minimum size plus `padding`.
    void resize_to_content(eng::Vec2 padding = eng::Vec2(0.0f));

    void _ready() override;

  private:
    eng::Task take_content();
    void set_drop(float drop);
    eng::Task move_content(float to, double duration, eng::Ease ease);

    eng::Ref<eng::Control> content_;
};

}  // namespace game
