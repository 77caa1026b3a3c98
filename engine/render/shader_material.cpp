/*
 * Stores uniform values by name and counts changes across all materials, which the scene drawer
 * compares to spot an unchanged frame.
 */
#include "engine/render/shader_material.h"

namespace eng {

ShaderMaterial::ShaderMaterial(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

void ShaderMaterial::set_shader_parameter(const std::string& name, ShaderValue value) {
    for (auto& [key, stored] : parameters_) {
        if (key == name) {
            // Setting an equal value again leaves the counter alone, so doing it every frame
            // doesn't force a redraw.
            if (stored == value) return;
            stored = std::move(value);
            ++changes_;
            return;
        }
    }
    parameters_.emplace_back(name, std::move(value));
    ++changes_;
}

const ShaderValue* ShaderMaterial::get_shader_parameter(const std::string& name) const {
    for (const auto& [key, stored] : parameters_) {
        if (key == name) return &stored;
    }
    return nullptr;
}

}  // namespace eng
