/*
 * Teaches the scene reader to create the collage's nodes from records, binding each property name
 * to a setter. Base types are registered before the types that name them, and a static flag makes
 * the whole registration run once.
 */
#include "game/title/title_node_types.h"

#include "engine/data/node_types.h"
#include "engine/ui/color_rect.h"
#include "game/title/title_background.h"
#include "game/title/title_sprite_object.h"

namespace game {

namespace {

// Turns the record's word into the enum value. The match is exact, so "Stop" is refused; any other
// word is reported through the reader and the control keeps its filter.
bool set_mouse_filter(eng::Control& control, const std::string& filter, eng::RecordReader& reader) {
    if (filter == "stop") {
        control.set_mouse_filter(eng::Control::MouseFilter::STOP);
    } else if (filter == "pass") {
        control.set_mouse_filter(eng::Control::MouseFilter::PASS);
    } else if (filter == "ignore") {
        control.set_mouse_filter(eng::Control::MouseFilter::IGNORE);
    } else {
        return reader.expected("\"stop\", \"pass\" or \"ignore\"", eng::Json(filter));
    }
    return true;
}

}  // namespace

void register_title_node_types() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The cover is an interface rectangle inside the collage; the engine's scenes know no controls yet.
    if (eng::NodeTypes::find("Control") == nullptr) {
        eng::NodeTypes::add<eng::Control>(
            "Control", "CanvasItem",
            {eng::property("position", &eng::Control::set_position),
             eng::property("size", &eng::Control::set_size),
             eng::property_with<eng::Control, std::string>("mouse_filter", set_mouse_filter)});
    }
    // Names Control as its base, so it must come after it.
    if (eng::NodeTypes::find("ColorRect") == nullptr) {
        eng::NodeTypes::add<eng::ColorRect>("ColorRect", "Control",
                                            {eng::property("color", &eng::ColorRect::set_color)});
    }
    eng::NodeTypes::add<TitleBackground>(
        "TitleBackground", "Sprite",
        {eng::property("patchwork_expansion", &TitleBackground::set_patchwork_expansion),
         eng::property("title_scale", &TitleBackground::set_title_scale)});
    eng::NodeTypes::add<TitleSpriteObject>("TitleSpriteObject", "Sprite", {});
}

}  // namespace game
