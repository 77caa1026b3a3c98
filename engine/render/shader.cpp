/*
 * Joins a shared vertex shader and fragment preamble with a shader's own source and links them
 * into a GL program on the first program() call of each GL context generation. Later calls return
 * the cached id. uniform_location looks names up in that cached program, so program() has to come
 * first.
 */
#include "engine/render/shader.h"

#include <epoxy/gl.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/content_root.h"
#include "engine/render/gl_context.h"

namespace eng {

namespace {
// u_projection holds the scale in xy and the offset in zw. Clip space runs from -1 to 1, so
// v_screen_uv halves and shifts it: clip 0.5 becomes 0.75.
constexpr const char* VERTEX = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
uniform vec4 u_projection;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec2 v_screen_uv;
void main() {
    vec2 p = a_position * u_projection.xy + u_projection.zw;
    gl_Position = vec4(p, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    v_screen_uv = p * 0.5 + 0.5;
}
)";

constexpr const char* FRAGMENT_PREAMBLE = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec2 v_screen_uv;
uniform sampler2D u_texture;
uniform sampler2D u_screen_texture;
uniform vec2 u_screen_pixel_size;
out vec4 frag_color;
#line 1
)";

// The batch's own program works in premultiplied alpha, like the textures.
constexpr const char* DEFAULT_FRAGMENT = R"(void main() {
    frag_color = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
}
)";

// The same for runs in opaque white, with less to work out for every pixel: a software driver spends most of
// a frame here.
constexpr const char* PICTURE_FRAGMENT = R"(void main() {
    frag_color = texture(u_texture, v_uv);
}
)";

unsigned compile(GLenum kind, const std::string& source, const std::string& name) {
    unsigned id = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    int ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(id, sizeof info, nullptr, info);
        logf("Shader {}: does not compile: {}", name, info);
        glDeleteShader(id);
        return 0;
    }
    return id;
}
}  // namespace

std::shared_ptr<Shader> Shader::from_source(std::string fragment_source, std::string name) {
    return std::make_shared<Shader>(std::move(fragment_source), std::move(name));
}

std::shared_ptr<Shader> Shader::load(std::string_view content_path) {
    auto file = content_file(content_path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logf("Shader {}: no such file", file.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return from_source(text.str(), std::string(content_path));
}

// source_ is declared before reads_screen_, so the search sees the filled member. It is a plain
// text match: the name in a GLSL comment counts too.
Shader::Shader(std::string fragment_source, std::string name)
    : source_(std::move(fragment_source)),
      name_(std::move(name)),
      reads_screen_(source_.find("u_screen_texture") != std::string::npos) {}

Shader::~Shader() {
    // After a context change the old id may name another program in the new context, so it is left
    // alone.
    if (program_ != 0 && generation_ == gl_generation()) glDeleteProgram(program_);
}

unsigned Shader::program() {
    if (gl_generation() == 0) return 0;
    if (generation_ == gl_generation()) return program_;
    // Noted before compiling, so a failed attempt also counts as this generation's result and
    // later calls return 0 at once. failed_ outlives a context change: the same source isn't tried
    // or logged again.
    generation_ = gl_generation();
    program_ = 0;
    locations_.clear();
    if (failed_) return 0;
    unsigned vs = compile(GL_VERTEX_SHADER, VERTEX, name_ + " (vertex)");
    unsigned fs = compile(GL_FRAGMENT_SHADER, FRAGMENT_PREAMBLE + source_, name_);
    if (vs == 0 || fs == 0) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        failed_ = true;
        return 0;
    }
    unsigned prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // Attached shaders live on until the program is deleted, so they can be released right away.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(prog, sizeof info, nullptr, info);
        logf("Shader {}: does not link: {}", name_, info);
        glDeleteProgram(prog);
        failed_ = true;
        return 0;
    }
    // glUniform1i writes to the program in use, hence the bind, which stays in place afterwards. A
    // sampler the source doesn't use has location -1, which GL ignores.
    glUseProgram(prog);
    glUniform1i(glGetUniformLocation(prog, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(prog, "u_screen_texture"), 1);
    program_ = prog;
    return program_;
}

int Shader::uniform_location(const std::string& uniform) {
    if (program_ == 0) return -1;
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_, uniform.c_str());
    // A -1 is cached too, so a missing uniform asks the driver once per program.
    locations_.emplace(uniform, loc);
    return loc;
}

const char* Shader::vertex_source() { return VERTEX; }

const char* Shader::default_fragment_source() { return DEFAULT_FRAGMENT; }
const char* Shader::picture_fragment_source() { return PICTURE_FRAGMENT; }

}  // namespace eng
