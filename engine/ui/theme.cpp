/*
 * Holds the look items in two-level tables, control type first and then item name, and fills them
 * from a JSON record. Getters go through one lookup and give a fallback when an item is absent,
 * while setters write the table and then emit `changed`. Loading first asks a registry of themes
 * still in use, so callers naming the same file share one object. Bad entries in a record are
 * logged and skipped; only an unusable default font makes the record fail.
 */
#include "engine/ui/theme.h"

#include "engine/core/log.h"
#include "engine/platform/content_root.h"
#include "engine/ui/record_fields.h"

namespace eng {

namespace {
// Weak references let a theme die with its last holder. The key of a dead theme stays in the map
// with an expired pointer, which the next successful load of that file overwrites.
std::map<std::string, std::weak_ptr<Theme>>& held_themes() {
    static std::map<std::string, std::weak_ptr<Theme>> themes;
    return themes;
}
}  // namespace

// Returns a pointer into the table, or null when either the type or the name is absent, so callers
// can tell a missing item from a stored zero. The tables' std::less<> comparator lets find take a
// string_view without building a string.
template <class T>
const T* Theme::lookup(const Table<T>& table, std::string_view type, std::string_view name) {
    auto t = table.find(type);
    if (t == table.end()) {
        return nullptr;
    }
    auto n = t->second.find(name);
    return n == t->second.end() ? nullptr : &n->second;
}

bool Theme::has_stylebox(std::string_view type, std::string_view name) const {
    const auto* s = lookup(styles_, type, name);
    // A null style can be stored through the setter; it counts as absent here.
    return s && *s;
}

std::shared_ptr<StyleBox> Theme::get_stylebox(std::string_view type, std::string_view name) const {
    const auto* s = lookup(styles_, type, name);
    return s ? *s : nullptr;
}

void Theme::set_stylebox(std::string_view type, std::string_view name, std::shared_ptr<StyleBox> style) {
    // operator[] creates the type's row and the entry when they are new, and an existing style is
    // replaced. The emit comes after the write so that listeners read the new value.
    styles_[std::string(type)][std::string(name)] = std::move(style);
    changed.emit();
}

bool Theme::has_color(std::string_view type, std::string_view name) const {
    return lookup(colors_, type, name) != nullptr;
}

Color Theme::get_color(std::string_view type, std::string_view name) const {
    const auto* c = lookup(colors_, type, name);
    // Opaque white stands for a missing colour, so only has_color can tell it from a stored white.
    return c ? *c : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void Theme::set_color(std::string_view type, std::string_view name, const Color& color) {
    colors_[std::string(type)][std::string(name)] = color;
    changed.emit();
}

bool Theme::has_constant(std::string_view type, std::string_view name) const {
    return lookup(constants_, type, name) != nullptr;
}

int Theme::get_constant(std::string_view type, std::string_view name) const {
    const auto* c = lookup(constants_, type, name);
    // A missing constant reads as 0, the same as a stored 0; has_constant tells them apart.
    return c ? *c : 0;
}

void Theme::set_constant(std::string_view type, std::string_view name, int value) {
    constants_[std::string(type)][std::string(name)] = value;
    changed.emit();
}

bool Theme::has_font_size(std::string_view type, std::string_view name) const {
    return lookup(font_sizes_, type, name) != nullptr;
}

int Theme::get_font_size(std::string_view type, std::string_view name) const {
    const auto* s = lookup(font_sizes_, type, name);
    // A size missing for this type and name falls back to the theme-wide default, so has_font_size
    // may be false while this still gives a usable number.
    return s ? *s : default_font_size_;
}

void Theme::set_font_size(std::string_view type, std::string_view name, int size) {
    font_sizes_[std::string(type)][std::string(name)] = size;
    changed.emit();
}

bool Theme::has_font(std::string_view type, std::string_view name) const {
    const auto* f = lookup(fonts_, type, name);
    return f && *f;
}

std::shared_ptr<Font> Theme::get_font(std::string_view type, std::string_view name) const {
    const auto* f = lookup(fonts_, type, name);
    // Both a missing entry and a stored null lead to the default font, which is itself null until
    // one is set or read.
    return f && *f ? *f : default_font_;
}

void Theme::set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> font) {
    fonts_[std::string(type)][std::string(name)] = std::move(font);
    changed.emit();
}

void Theme::set_default_font(std::shared_ptr<Font> font) {
    default_font_ = std::move(font);
    changed.emit();
}

void Theme::set_default_font_size(int size) {
    // Zero and negative sizes become 1.
    default_font_size_ = std::max(size, 1);
    changed.emit();
}

std::shared_ptr<Theme> Theme::load(const std::filesystem::path& file,
                                   const std::filesystem::path& content_root) {
    // Normalising is purely textual: "ui/./a.json" and "ui/a.json" share a key, but a relative and
    // an absolute path to one file do not.
    std::string key = file.lexically_normal().string();
    // For a new key operator[] inserts an empty weak pointer, whose lock() gives null just as an
    // expired one does; both cases go on to read the file.
    if (auto held = held_themes()[key].lock()) {
        return held;
    }
    std::optional<nlohmann::json> record = record_fields::read(file, "Theme", "Theme");
    if (!record) {
        return nullptr;
    }
    auto theme = std::make_shared<Theme>();
    // `read` writes the tables directly and emits nothing, which is enough because nobody else
    // holds this theme yet.
    if (!theme->read(*record, file.string(), content_root)) {
        return nullptr;
    }
    // Registered only once reading has succeeded, so a failed file is tried again on the next
    // call.
    held_themes()[key] = theme;
    return theme;
}

std::shared_ptr<Theme> Theme::load_content(std::string_view content_path) {
    return load(content_file(content_path), content_root());
}

// A font entry is a content path; the theme's fallback fonts follow it so that every script can show.
bool Theme::read(const nlohmann::json& record, const std::string& label,
                 const std::filesystem::path& content_root) {
    // Gathered before any other font, because font_at attaches this list to each font it loads. A
    // bad or missing fallback is logged and left out without failing the theme.
    std::vector<std::shared_ptr<Font>> fallbacks;
    if (auto it = record.find("fallback_fonts"); it != record.end()) {
        if (!it->is_array()) {
            logf("{}: field 'fallback_fonts' should be a list of font paths, got {}", label, it->dump());
        } else {
            for (const auto& entry : *it) {
                if (!entry.is_string()) {
                    logf("{}: field 'fallback_fonts' should hold font paths, got {}", label, entry.dump());
                    continue;
                }
                std::filesystem::path file = content_root / entry.get<std::string>();
                if (!std::filesystem::is_regular_file(file)) {
                    logf("{}: font file missing: {}", label, file.string());
                } else if (auto f = Font::load(file)) {
                    fallbacks.push_back(std::move(f));
                }
            }
        }
    }
    // Resolves a path under the content root and gives null for a missing file or a failed load;
    // the callers decide whether that matters. It is fatal for the default font, while a font
    // entry is just not stored.
    auto font_at = [&](const std::string& path) -> std::shared_ptr<Font> {
        std::filesystem::path file = content_root / path;
        if (!std::filesystem::is_regular_file(file)) {
            logf("{}: font file missing: {}", label, file.string());
            return nullptr;
        }
        auto font = Font::load(file);
        if (font) {
            for (const auto& fb : fallbacks) {
                font->add_fallback(*fb);
            }
        }
        return font;
    };
    std::string default_font;
    record_fields::read_string(record, label, "default_font", default_font);
    // No default font named is fine and leaves default_font_ as it was. A named one that cannot be
    // loaded is the one case where the record is rejected.
    if (!default_font.empty()) {
        default_font_ = font_at(default_font);
        if (!default_font_) {
            return false;
        }
    }
    record_fields::read_int(record, label, "default_font_size", default_font_size_);

    auto types = record.find("types");
    // A record without types is valid: it sets just the defaults.
    if (types == record.end()) {
        return true;
    }
    if (!types->is_object()) {
        logf("{}: field 'types' should map control types to their items, got {}", label, types->dump());
        return true;
    }
    for (const auto& [type, items] : types->items()) {
        std::string where = label + " " + type;
        if (!items.is_object()) {
            logf("{}: the items of type '{}' should be an object, got {}", label, type, items.dump());
            continue;
        }
        for (const auto& [group, entries] : items.items()) {
            if (!entries.is_object()) {
                logf("{}: '{}' should map names to values, got {}", where, group, entries.dump());
                continue;
            }
            for (const auto& [name, value] : entries.items()) {
                // Used as the label in messages: for label "a.json", type "Button", group "colors"
                // and name "x" it reads "a.json Button colors.x".
                std::string field = where + " " + group + "." + name;
                if (group == "styles") {
                    // A string is the path of a style file under the content root; any other value
                    // is taken as a style record written in place.
                    std::shared_ptr<StyleBox> style =
                        value.is_string() ? StyleBox::load(content_root / value.get<std::string>())
                                          : StyleBox::from_record(value, field);
                    if (style) {
                        styles_[type][name] = std::move(style);
                    }
                } else if (group == "colors") {
                    // A value that is not a string becomes nullopt too, so it shares the error
                    // message with a malformed colour.
                    auto c = value.is_string() ? record_fields::parse_color(value.get<std::string>())
                                               : std::nullopt;
                    if (c) {
                        colors_[type][name] = *c;
                    } else {
                        logf("{}: should be a colour \"#RRGGBBAA\", got {}", field, value.dump());
                    }
                } else if (group == "constants" || group == "font_sizes") {
                    // Tests the JSON type, not the value: 12 passes and 12.0 is refused. Both
                    // groups hold ints, so one branch serves them and picks the table by group
                    // name.
                    if (!value.is_number_integer()) {
                        logf("{}: should be a whole number, got {}", field, value.dump());
                    } else {
                        (group == "constants" ? constants_ : font_sizes_)[type][name] = value.get<int>();
                    }
                } else if (group == "fonts") {
                    if (!value.is_string()) {
                        logf("{}: should be a font path, got {}", field, value.dump());
                    } else if (auto f = font_at(value.get<std::string>())) {
                        fonts_[type][name] = std::move(f);
                    }
                } else {
                    logf("{}: unknown group '{}' (expected styles, colors, constants, font_sizes or fonts)",
                         where, group);
                    // Leaves the loop over this group's entries, so an unknown group is reported
                    // once rather than once per entry; the next group is still read.
                    break;
                }
            }
        }
    }
    return true;
}

}  // namespace eng
