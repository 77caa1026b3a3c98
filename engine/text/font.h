// A font as labels use it: a primary face and the fallback faces that draw what the primary lacks.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/text/font_face.h"

namespace eng {

class Font {
  public:
    // A font of one face; null, with one message naming the file, when it cannot be opened.
    static std::shared_ptr<Font> load(const std::filesystem::path& file, int face_index = 0);
    explicit Font(std::vector<std::shared_ptr<FontFace>> faces);

    // Appends the faces of `fallback` that this font does not list yet, in their order.
    void add_fallback(const Font& fallback);
    const std::vector<std::shared_ptr<FontFace>>& faces() const { return faces_; }
    FontFace* primary() const { return faces_.empty() ? nullptr : faces_.front().get(); }
    // The first face that has the character; the primary face (its missing-glyph box) when none has it.
    FontFace* face_for(char32_t codepoint) const;
    // Grows whenever the face list changes, so laid-out text knows to shape again.
    unsigned revision() const { return revision_; }

  private:
    std::vector<std::shared_ptr<FontFace>> faces_;
    unsigned revision_ = 0;
};

}  // namespace eng
