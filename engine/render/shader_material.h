// A shader with its uniform values: what a canvas item draws with instead of the plain batch program.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace eng {

using ShaderValue = std::variant<float, Vec2, Color, std::shared_ptr<Texture>>;

class ShaderMaterial {
  public:
    explicit ShaderMaterial(std::shared_ptr<Shader> shader);

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // A uniform of the shader: float, vec2, vec4 (a colour) or sampler2D (a texture).
    void set_shader_parameter(const std::string& name, ShaderValue value);
    // Null when the parameter was never set.
    const ShaderValue* get_shader_parameter(const std::string& name) const;
    const std::vector<std::pair<std::string, ShaderValue>>& parameters() const { return parameters_; }
    bool reads_screen() const { return shader_ && shader_->reads_screen(); }
    // Moves whenever any material's parameter takes a new value.
    static std::uint64_t changes() { return changes_; }

  private:
    static inline std::uint64_t changes_ = 0;

    std::shared_ptr<Shader> shader_;
    // Few uniforms a material: a flat list beats a map and keeps the order they were set in.
    std::vector<std::pair<std::string, ShaderValue>> parameters_;
};

}  // namespace eng
