// A frame that would show what the window already shows is not drawn; every kind of change draws again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/offscreen_view.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/shader.h"
#include "engine/render/shader_material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_storage.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;
using eng::Vec2;

struct Change {
    std::string what;
    std::function<void()> make;
    bool drawn;
};

TEST(UnchangedFrame, OnlyAFrameThatShowsSomethingNewIsDrawn) {
    test_support::ScreenHarness screen({320, 180});
    ASSERT_TRUE(screen.ok());
    eng::Node* root = screen.tree().root();
    eng::Window& window = screen.window();

    auto* sprite = root->add<eng::Sprite>("sprite");
    sprite->set_texture(eng::Texture::from_image(eng::Image(32, 32, Color(1, 0, 0)), "red"));
    sprite->set_position({100, 90});
    auto* shaded = root->add<eng::Sprite>("shaded");
    shaded->set_texture(eng::Texture::from_image(eng::Image(16, 16, Color(1, 1, 1)), "white"));
    shaded->set_position({200, 90});
    auto material = std::make_shared<eng::ShaderMaterial>(eng::Shader::from_source(
        "uniform vec4 tint;\nvoid main() { frag_color = texture(u_texture, v_uv) * tint; }", "tint"));
    material->set_shader_parameter("tint", Color(0, 1, 0));
    shaded->set_material(material);
    // Pixels sent in slices, as atlas pages and glyph pages are.
    auto sliced = std::make_shared<eng::TextureStorage>(
        eng::Vec2i(8, 8), [] { return std::optional<eng::Image>(eng::Image(8, 8, Color(0, 0, 1))); });
    auto* slices = root->add<eng::Sprite>("slices");
    slices->set_texture(std::make_shared<eng::Texture>(sliced, eng::Rect2(0, 0, 8, 8), "sliced"));
    slices->set_position({50, 50});
    auto* view = root->add<eng::OffscreenView>("view", eng::Vec2i(16, 16));
    view->set_active(false);

    eng::Vec2i size = window.pixel_size();
    eng::SceneDrawer drawer;
    auto frame = [&] {
        screen.display().begin_frame();
        screen.tree().step();
        bool drawn =
            drawer.draw_frame_if_changed(root, window.renderer(), size, screen.display().visible_size(),
                                         screen.display().visible_to_pixels());
        if (drawn) window.swap();
        return drawn;
    };
    const std::vector<std::uint8_t> row(8 * 4, 0xFF);

    const std::vector<Change> changes = {
        {"the first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"a sprite moved",
         [&] {
             sprite->set_position({101, 90});
         },
         true},
        {"a sprite tinted", [&] { sprite->set_modulate(Color(1, 1, 1, 0.5f)); }, true},
        {"a sprite hidden", [&] { sprite->hide(); }, true},
        {"a material given its own value again",
         [&] { material->set_shader_parameter("tint", Color(0, 1, 0)); }, false},
        {"a material given a new value", [&] { material->set_shader_parameter("tint", Color(0, 0, 1)); },
         true},
        {"a texture's rows sent", [&] { sliced->upload_rows(row.data(), row.size(), 2, 1); }, true},
        {"a texture given mipmaps", [&] { shaded->texture()->storage()->set_mipmaps(true); }, true},
        {"the clear colour", [&] { window.renderer().set_clear_color(Color(0.2f, 0.2f, 0.2f)); }, true},
        {"the window's size", [&] { size -= eng::Vec2i(2, 2); }, true},
        {"an offscreen view made active", [&] { view->set_active(true); }, true},
        {"an active view, left as it is", [] {}, true},
        {"the view stopped", [&] { view->set_active(false); }, true},
        {"nothing after all that", [] {}, false},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(frame(), change.drawn) << change.what;
    }
}

}  // namespace
