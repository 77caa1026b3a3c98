// One face of a font file, opened once through FreeType and shared by every font that lists it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct FT_FaceRec_;
using FT_Face = FT_FaceRec_*;
struct hb_font_t;

namespace eng {

// Vertical metrics of a face at one pixel size, in pixels (y grows downward: descent is positive).
struct FaceMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float line_height = 0.0f;
};

class FontFace {
  public:
    // The shared face of a file (a collection's face `index`); null, with one message naming the file, when
    // the file is missing or is no font. A second call for the same file and index returns the same face.
    static std::shared_ptr<FontFace> open(const std::filesystem::path& file, int index = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool has_glyph(char32_t codepoint) const;
    // Selects the pixel size that shaping and rasterising use next; cheap when it is already selected.
    void use_size(int pixel_size);
    FaceMetrics metrics(int pixel_size);
    FT_Face handle() const { return face_; }
    // The HarfBuzz font of this face at a pixel size, made on first use and kept: making one reads the
    // face's layout tables afresh, which costs far more than shaping a label. Select the size with
    // `use_size` before shaping with it, since its glyph advances are read from the face as it stands.
    hb_font_t* shaping_font(int pixel_size);
    const std::string& name() const { return name_; }

  private:
    FontFace(FT_Face face, std::string name) : face_(face), name_(std::move(name)) {}
    FT_Face face_;
    std::string name_;
    int current_size_ = 0;
    std::map<int, hb_font_t*> shaping_fonts_;
};

}  // namespace eng
