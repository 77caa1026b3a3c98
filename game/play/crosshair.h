// The ring that marks the centre of the view while the stick scrolls: a plain rectangle, centred on the
// visible area and ignoring the pointer, whose strength fades in and out; the two kinds differ only in how
// they draw.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/color_rect.h"

namespace game {

class Crosshair : public eng::ColorRect {
  public:
    static constexpr double FADE_IN_SPEED = 0.25;  // seconds
    static constexpr double FADE_OUT_SPEED = 0.5;  // seconds
    static constexpr eng::Vec2 DEFAULT_SIZE{48.0f, 48.0f};

    explicit Crosshair(std::string name);

    bool show_crosshair() const { return show_crosshair_; }
    // True starts the per-frame fade; a change during a fade turns it around from the present strength.
    void set_show_crosshair(bool show);
    // Present strength, 0 to 1.
    double fade() const { return fade_; }
    bool is_processing() const { return processing_; }

    float ring_radius_px() const { return ring_radius_px_; }
    void set_ring_radius_px(float radius);
    float line_width_px() const { return line_width_px_; }
    void set_line_width_px(float width);

    void _ready() override;
    void _process(double delta) override;
    void _draw(eng::Canvas& canvas) override;

  protected:
    // Resizing keeps the element centred on the visible area.
    void _size_changed() override;
    virtual void start() {}
    virtual void fade_stepped() {}
    virtual void processing_stopped() {}
    virtual void settings_changed() {}
    virtual void resized_rect() {}

  private:
    bool show_crosshair_ = false;
    double fade_ = 0.0;
    bool processing_ = false;
    float ring_radius_px_ = 12.0f;
    float line_width_px_ = 2.0f;
};

}  // namespace game
