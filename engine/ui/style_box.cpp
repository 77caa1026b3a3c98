/*
 * Turns style records into StyleBox objects and does the margin arithmetic common to them.
 * load_content() leads to load(), which looks for a live style before reading the file, and
 * from_record() picks the class by "type".
 */
#include "engine/ui/style_box.h"

#include <map>

#include "engine/core/log.h"
#include "engine/platform/content_root.h"
#include "engine/ui/record_fields.h"
#include "engine/ui/style_box_empty.h"
#include "engine/ui/style_box_flat.h"

namespace eng {

namespace {
// Weak pointers let a style die with its last user; an expired entry fails to lock and the file is
// read again.
std::map<std::string, std::weak_ptr<StyleBox>>& held_styles() {
    static std::map<std::string, std::weak_ptr<StyleBox>> styles;
    return styles;
}
}  // namespace

std::shared_ptr<StyleBox> StyleBox::load(const std::filesystem::path& file) {
    // Normalising is purely textual: "theme/./a" and "theme/a" share an entry, but a relative and
    // an absolute path to one file do not.
    std::string key = file.lexically_normal().string();
    if (auto held = held_styles()[key].lock()) {
        return held;
    }
    std::optional<nlohmann::json> record = record_fields::read(file, "StyleBox", "");
    if (!record) {
        return nullptr;
    }
    auto style = from_record(*record, file.string());
    // A failed load is not remembered, so the next call tries the file again.
    if (style) {
        held_styles()[key] = style;
    }
    return style;
}

std::shared_ptr<StyleBox> StyleBox::load_content(std::string_view content_path) {
    return load(content_file(content_path));
}

std::shared_ptr<StyleBox> StyleBox::from_record(const nlohmann::json& record, std::string_view label) {
    std::string type;
    // Anything but an object leaves `type` empty and falls through to the message below.
    if (record.is_object()) {
        record_fields::read_string(record, label, "type", type);
    }
    if (type == "StyleBoxFlat") {
        auto style = std::make_shared<StyleBoxFlat>();
        style->read(record, label);
        return style;
    }
    if (type == "StyleBoxEmpty") {
        auto style = std::make_shared<StyleBoxEmpty>();
        style->read_common(record, label);
        return style;
    }
    logf("{}: a style should be a record of type \"StyleBoxFlat\" or \"StyleBoxEmpty\", got {}", label,
         record.dump());
    return nullptr;
}

void StyleBox::read_common(const nlohmann::json& record, std::string_view label) {
    record_fields::read_sides(record, label, "content_margin", content_margin_);
}

void StyleBox::set_content_margin_all(float margin) {
    for (float& m : content_margin_) {
        m = margin;
    }
}

Vec2 StyleBox::minimum_size() const {
    return {content_margin_[SIDE_LEFT] + content_margin_[SIDE_RIGHT],
            content_margin_[SIDE_TOP] + content_margin_[SIDE_BOTTOM]};
}

Rect2 StyleBox::content_rect(const Rect2& rect) const {
    Vec2 start = rect.position + Vec2(content_margin_[SIDE_LEFT], content_margin_[SIDE_TOP]);
    // Margins of 4 left and 6 right turn a width of 100 into 90; a width of 8 becomes 0, not -2.
    Vec2 size = glm::max(rect.size - minimum_size(), Vec2(0.0f));
    return {start, size};
}

}  // namespace eng
