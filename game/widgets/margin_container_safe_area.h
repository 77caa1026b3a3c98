// The margin container that keeps its contents inside the display's safe area (notches, system bars),
// recomputed on every resolution notice.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/margin_container.h"

namespace game {

class SafeArea : public eng::MarginContainer {
  public:
    // The display as one computation sees it, in whole pixels.
    struct DisplayMetrics {
        eng::Vec2i safe_position{0, 0};
        eng::Vec2i safe_size{0, 0};
        eng::Vec2i screen_size{0, 0};
        bool operator==(const DisplayMetrics&) const = default;
    };
    struct Margins {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    explicit SafeArea(std::string name = "SafeArea");

    // Added to all four sides.
    int extra_margin = 0;

    // The margins now applied, on the screen's own sides (a right-to-left layout does not swap them).
    int margin_left() const { return margins_.left; }
    int margin_right() const { return margins_.right; }
    int margin_top() const { return margins_.top; }
    int margin_bottom() const { return margins_.bottom; }

    // The margins for a display on a platform ("iOS", "Android", ...), `desktop` for a build tagged "pc".
    static Margins compute(const DisplayMetrics& display, const std::string& platform, bool desktop,
                           int extra_margin);

    // Reads the display again and applies new margins if the safe area or the screen size changed.
    void _on_resolution_changed();

    void _ready() override;

  protected:
    // What the display reports now; tests stand in other displays here.
    virtual DisplayMetrics read_display() const;
    void _layout_direction_changed() override;

  private:
    void apply();

    Margins margins_;
    DisplayMetrics last_{};
};

}  // namespace game
