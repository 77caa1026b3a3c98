// A background drawn behind a control's content, with the margins that keep content off its edges.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

class Canvas;

enum Side { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };

class StyleBox {
  public:
    virtual ~StyleBox() = default;

    // A style record file ("StyleBoxFlat" or "StyleBoxEmpty"); while one caller still holds the style read
    // from a file, reading that file again gives the same object, so a change to it shows everywhere it is
    // used.
    static std::shared_ptr<StyleBox> load(const std::filesystem::path& file);
    // A style by content path under the game's content root ("theme/focus_stylebox").
    static std::shared_ptr<StyleBox> load_content(std::string_view content_path);
    // A style from a record object; `label` names it in messages.
    static std::shared_ptr<StyleBox> from_record(const nlohmann::json& record, std::string_view label);

    // An independent copy: changing it leaves this one as it is.
    virtual std::shared_ptr<StyleBox> duplicate() const = 0;
    virtual void draw(Canvas& canvas, const Rect2& rect) const = 0;

    float content_margin(Side side) const { return content_margin_[side]; }
    void set_content_margin(Side side, float margin) { content_margin_[side] = margin; }
    void set_content_margin_all(float margin);
    // Room the margins take: left + right, top + bottom.
    Vec2 minimum_size() const;
    // The part of `rect` that content may use.
    Rect2 content_rect(const Rect2& rect) const;

  protected:
    void read_common(const nlohmann::json& record, std::string_view label);
    float content_margin_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace eng
