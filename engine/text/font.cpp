/*
 * Keeps an ordered face list without nulls or repeats, searched front to back for the first face
 * that has a character.
 */
#include "engine/text/font.h"

#include <algorithm>

namespace eng {

std::shared_ptr<Font> Font::load(const std::filesystem::path& file, int face_index) {
    auto face = FontFace::open(file, face_index);
    if (!face) {
        return nullptr;
    }
    return std::make_shared<Font>(std::vector<std::shared_ptr<FontFace>>{std::move(face)});
}

Font::Font(std::vector<std::shared_ptr<FontFace>> faces) : faces_(std::move(faces)) {
    // face_for and add_fallback use the entries without a null check.
    std::erase(faces_, nullptr);
}

void Font::add_fallback(const Font& fallback) {
    for (const auto& face : fallback.faces_) {
        // Comparing pointers is enough, as FontFace::open shares faces. It also means adding a
        // font to itself appends nothing while its own list is being walked.
        if (std::find(faces_.begin(), faces_.end(), face) == faces_.end()) {
            faces_.push_back(face);
            ++revision_;
        }
    }
}

FontFace* Font::face_for(char32_t codepoint) const {
    for (const auto& face : faces_) {
        if (face->has_glyph(codepoint)) {
            return face.get();
        }
    }
    return primary();
}

}  // namespace eng
