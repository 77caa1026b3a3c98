// The interface's look: named styles, colours, constants, fonts and font sizes per control type, and a
// default font. One shared object: a change to it shows on every control that uses it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/text/font.h"
#include "engine/ui/style_box.h"

namespace eng {

class Theme {
  public:
    static constexpr int FALLBACK_FONT_SIZE = 16;

    // A "Theme" record file; fonts and style files it names are content paths under `content_root`. While a
    // caller holds the theme read from a file, reading the file again gives that same theme.
    static std::shared_ptr<Theme> load(const std::filesystem::path& file,
                                       const std::filesystem::path& content_root);
    // A theme by content path under the game's content root ("theme/theme_quillmere").
    static std::shared_ptr<Theme> load_content(std::string_view content_path);

    bool has_stylebox(std::string_view type, std::string_view name) const;
    std::shared_ptr<StyleBox> get_stylebox(std::string_view type, std::string_view name) const;
    void set_stylebox(std::string_view type, std::string_view name, std::shared_ptr<StyleBox> style);

    bool has_color(std::string_view type, std::string_view name) const;
    Color get_color(std::string_view type, std::string_view name) const;
    void set_color(std::string_view type, std::string_view name, const Color& color);

    bool has_constant(std::string_view type, std::string_view name) const;
    int get_constant(std::string_view type, std::string_view name) const;
    void set_constant(std::string_view type, std::string_view name, int value);

    bool has_font_size(std::string_view type, std::string_view name) const;
    int get_font_size(std::string_view type, std::string_view name) const;
    void set_font_size(std::string_view type, std::string_view name, int size);

    bool has_font(std::string_view type, std::string_view name) const;
    std::shared_ptr<Font> get_font(std::string_view type, std::string_view name) const;
    void set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> font);

    // The font of every control and item that names no font of its own.
    const std::shared_ptr<Font>& default_font() const { return default_font_; }
    void set_default_font(std::shared_ptr<Font> font);
    int default_font_size() const { return default_font_size_; }
    void set_default_font_size(int size);

    // Emitted after every change made through the setters (not after a change inside a shared style).
    Signal<> changed;

  private:
    template <class T>
    using Table = std::map<std::string, std::map<std::string, T, std::less<>>, std::less<>>;
    template <class T>
    static const T* lookup(const Table<T>& table, std::string_view type, std::string_view name);
    bool read(const nlohmann::json& record, const std::string& label,
              const std::filesystem::path& content_root);

    Table<std::shared_ptr<StyleBox>> styles_;
    Table<Color> colors_;
    Table<int> constants_;
    Table<int> font_sizes_;
    Table<std::shared_ptr<Font>> fonts_;
    std::shared_ptr<Font> default_font_;
    int default_font_size_ = FALLBACK_FONT_SIZE;
};

}  // namespace eng
