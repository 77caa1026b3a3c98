// A fragment program for canvas drawing, from GLSL source or a content file, compiled when first drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

// The fragment source is GLSL 3.30 without a #version line; it writes `frag_color` in straight (not
// premultiplied) alpha and may read these, which every canvas shader receives:
//   in vec2 v_uv;            texture coordinate in u_texture
//   in vec4 v_color;         the item's colour and modulation, straight alpha
//   in vec2 v_local;         the point in the item's own coordinates (a rect's corner is its position)
//   in vec2 v_screen_uv;     where the point lies in the frame, 0..1, for u_screen_texture
//   uniform sampler2D u_texture;         the drawn texture (premultiplied), white when none
//   uniform sampler2D u_screen_texture;  the frame as drawn before this item (only when the source uses it)
//   uniform vec2 u_screen_pixel_size;    1 / the frame's size in pixels
class Shader {
  public:
    static std::shared_ptr<Shader> from_source(std::string fragment_source, std::string name = "shader");
    // Null, with one log line naming the file, when the file is missing.
    static std::shared_ptr<Shader> load(std::string_view content_path);
    Shader(std::string fragment_source, std::string name);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return name_; }
    const std::string& source() const { return source_; }
    // Whether drawing with it needs a copy of the frame behind the item.
    bool reads_screen() const { return reads_screen_; }
    // The GL program, compiled on first use under the current context; 0 (logged once) when it fails.
    unsigned program();
    // -1 for a uniform the program does not have.
    int uniform_location(const std::string& uniform);

    static const char* vertex_source();
    // The batch's program: the texture times the colour, premultiplied.
    static const char* default_fragment_source();
    // What the batch's program draws for runs in opaque white: the texture alone.
    static const char* picture_fragment_source();

  private:
    std::string source_;
    std::string name_;
    bool reads_screen_ = false;
    unsigned program_ = 0;
    int generation_ = 0;
    bool failed_ = false;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace eng
