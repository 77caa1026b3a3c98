/*
 * Opens font files through FreeType and keeps a registry, so that one file and index give one live
 * FontFace. The FreeType face inside holds a single selected size, shared by whoever uses it.
 * use_size changes that size and remembers it, and metrics and shaping_font go through it before
 * they read the face. HarfBuzz fonts are cached per size until the face is destroyed.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include <hb-ft.h>

#include "engine/core/log.h"
#include FT_FREETYPE_H

#include <map>
#include <utility>

namespace eng {

namespace {

FT_Library library() {
    // Never closed: faces may outlive any owner we could give it, and the process ends anyway.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            log("FontFace: cannot start FreeType");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

// Weak pointers let a face close once its last font lets go; the expired entry stays until the
// next open of the same key overwrites it.
std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>>& open_faces() {
    static std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>> faces;
    return faces;
}

}  // namespace

std::shared_ptr<FontFace> FontFace::open(const std::filesystem::path& file, int index) {
    std::error_code ec;
    // Different spellings of one path must give one key, or the same file would be opened twice.
    // If the path cannot be resolved, it is used as given.
    std::string key = std::filesystem::weakly_canonical(file, ec).string();
    if (ec) {
        key = file.string();
    }
    auto& faces = open_faces();
    if (auto it = faces.find({key, index}); it != faces.end()) {
        if (auto face = it->second.lock()) {
            return face;
        }
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        logf("Font file missing: {}", file.string());
        return nullptr;
    }
    FT_Library lib = library();
    if (!lib) {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), index, &face) != 0) {
        logf("Font file is not a readable font (face {}): {}", index, file.string());
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        logf("Font file has no scalable outlines: {}", file.string());
        return nullptr;
    }
    std::string name = file.filename().string();
    if (face->family_name) {
        name += std::string(" (") + face->family_name + ")";
    }
    // The constructor is private, so make_shared cannot reach it.
    auto shared = std::shared_ptr<FontFace>(new FontFace(face, std::move(name)));
    faces[{key, index}] = shared;
    return shared;
}

FontFace::~FontFace() {
    // The HarfBuzz fonts hold references to the FreeType face, so they are released before the
    // face's own reference.
    for (auto& [size, font] : shaping_fonts_) hb_font_destroy(font);
    FT_Done_Face(face_);
}

// A cached font is returned without selecting its size, which is why callers must call use_size
// themselves.
hb_font_t* FontFace::shaping_font(int pixel_size) {
    if (auto it = shaping_fonts_.find(pixel_size); it != shaping_fonts_.end()) return it->second;
    use_size(pixel_size);
    // The font takes its scale from the face's size at this moment.
    hb_font_t* font = hb_ft_font_create_referenced(face_);
    shaping_fonts_.emplace(pixel_size, font);
    return font;
}

bool FontFace::has_glyph(char32_t codepoint) const { return FT_Get_Char_Index(face_, codepoint) != 0; }

void FontFace::use_size(int pixel_size) {
    if (pixel_size == current_size_) {
        return;
    }
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixel_size));
    current_size_ = pixel_size;
}

FaceMetrics FontFace::metrics(int pixel_size) {
    use_size(pixel_size);
    const FT_Size_Metrics& m = face_->size->metrics;
    FaceMetrics out;
    // FreeType gives these in 64ths of a pixel: an ascender of 1184 becomes 18.5. Its descender is
    // negative below the baseline, hence the sign change.
    out.ascent = static_cast<float>(m.ascender) / 64.0f;
    out.descent = static_cast<float>(-m.descender) / 64.0f;
    out.line_height = static_cast<float>(m.height) / 64.0f;
    return out;
}

}  // namespace eng
