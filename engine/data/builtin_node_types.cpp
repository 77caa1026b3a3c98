/*
 * Registers the engine's own node types under the names used in data, each with its parent's name
 * and the properties that data may set. Most properties bind straight to a setter; the two helpers
 * cover those whose text must first be turned into something else, a process mode or a texture.
 */
#include "engine/core/canvas_item.h"
#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/data/node_types.h"
#include "engine/render/camera_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace eng {

namespace {

// An unknown word leaves the node's mode unchanged, and the result of reader.expected becomes the
// result of the property.
bool set_process_mode(Node& node, const std::string& mode, RecordReader& reader) {
    if (mode == "inherit") {
        node.set_process_mode(ProcessMode::INHERIT);
    } else if (mode == "pausable") {
        node.set_process_mode(ProcessMode::PAUSABLE);
    } else if (mode == "always") {
        node.set_process_mode(ProcessMode::ALWAYS);
    } else {
        return reader.expected("\"inherit\", \"pausable\" or \"always\"", Json(mode));
    }
    return true;
}

// Images are named by content path; a missing one is logged by the cache and leaves the sprite empty.
bool set_texture(Sprite& sprite, const std::string& path, RecordReader&) {
    // An empty path clears the texture without asking the cache.
    sprite.set_texture(path.empty() ? nullptr : TextureCache::load(path));
    return true;
}

}  // namespace

// The second argument names the parent, so Sprite leads through Node2D and CanvasItem to Node, and
// each entry lists only what its type adds.
void register_builtin_node_types() {
    NodeTypes::add<Node>("Node", "", {property_with<Node, std::string>("process_mode", set_process_mode)});
    // Registered with add_base and no C++ type, unlike the entries made with add.
    NodeTypes::add_base(
        "CanvasItem", "Node",
        {property("visible", &CanvasItem::set_visible), property("modulate", &CanvasItem::set_modulate),
         property("self_modulate", &CanvasItem::set_self_modulate),
         property("z_index", &CanvasItem::set_z_index),
         property("z_as_relative", &CanvasItem::set_z_as_relative)});
    NodeTypes::add<Node2D>(
        "Node2D", "CanvasItem",
        {property("position", &Node2D::set_position), property("rotation", &Node2D::set_rotation),
         property("scale", &Node2D::set_scale)});
    // Its parent is Node, not CanvasItem, so it lists a visible property of its own.
    NodeTypes::add<CanvasLayer>(
        "CanvasLayer", "Node",
        {property("layer", &CanvasLayer::set_layer), property("visible", &CanvasLayer::set_visible),
         property("offset", &CanvasLayer::set_offset), property("rotation", &CanvasLayer::set_rotation),
         property("scale", &CanvasLayer::set_scale)});
    NodeTypes::add<Sprite>(
        "Sprite", "Node2D",
        {property_with<Sprite, std::string>("texture", set_texture),
         property("region_enabled", &Sprite::set_region_enabled),
         property("region_rect", &Sprite::set_region_rect), property("centered", &Sprite::set_centered),
         property("offset", &Sprite::set_offset)});
    NodeTypes::add<Camera2D>(
        "Camera2D", "Node2D",
        {property("zoom", &Camera2D::set_zoom), property("enabled", &Camera2D::set_enabled)});
}

}  // namespace eng
