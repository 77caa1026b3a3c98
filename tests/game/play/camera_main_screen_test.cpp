// A small patchwork seen through the play camera at its widest and closest levels, with the adaptive
// crosshair over a light and a dark part of the picture. Frames go to build/screens.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/data/content_table.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/platform/os.h"
#include "engine/platform/project_settings.h"
#include "engine/render/image.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window.h"
#include "engine/ui/gui.h"
#include "game/play/camera_main.h"
#include "game/play/crosshair_adaptive.h"
#include "game/play/crosshair_simple.h"
#include "game/services/resolution_monitor.h"
#include "tests/support/screen_harness.h"

namespace {

using eng::Color;
using eng::Vec2;

const std::string FIXTURE = std::string(PATCHWORK_TEST_FIXTURES_DIR) + "/camera_patchwork/";
const std::string SPLIT = FIXTURE + "assets/patchworks/fixture/split/swatches/";
const std::string OBJECTS = FIXTURE + "assets/patchworks/fixture/swatches_data";
const Color BACKGROUND = Color::hex(0x8a94a0ff);

class CameraScreen : public testing::Test {
  protected:
    void SetUp() override {
        // The game's own content gives the crosshair its shader; the picture comes from the fixture.
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::Os::set_features_override(std::vector<std::string>{"zandrel", "pc"});
        eng::InputMap::global().load_default_actions();
        ASSERT_TRUE(screen_.ok());
        const auto& settings = eng::ProjectSettings::current();
        display_->set_design_viewport(Vec2(settings.design_viewport_width, settings.design_viewport_height));
        display_->begin_frame();
        eng::Gui::global().follow_display(*display_);

        eng::Node* root = tree_.root();
        root->add<game::ResolutionMonitor>();
        build_picture(root->add<eng::Node2D>("Patchwork"));
        camera_ = root->add<game::CameraMain>();
        auto* ui = root->add<eng::CanvasLayer>("UI");
        auto* simple = ui->add<game::CrosshairSimple>();
        crosshair_ = ui->add<game::CrosshairAdaptive>();
        camera_->set_crosshair_simple(simple);
        camera_->set_crosshair_adaptive(crosshair_);
        // The interface scale lands a frame after the camera asks for it.
        for (int i = 0; i < 3; ++i) step();
        ASSERT_EQ(camera_->current_crosshair(), crosshair_);

        camera_->set_patchwork_size({2000, 1500}, sprite_scale_factor_);
        camera_->set_clear_color(BACKGROUND);
        camera_->_on_game_active(true);
        crosshair_->set_show_crosshair(true);
        for (int i = 0; i < 20; ++i) step();
    }
    void TearDown() override {
        eng::Os::set_features_override(std::nullopt);
        eng::Gui::global().set_visible_size({1280, 720});
        eng::TextureCache::clear();
    }

    // The picture from the fixture's split table, each image at 1 / factor of its size.
    void build_picture(eng::Node2D* picture) {
        auto objects = eng::ContentTable::load(OBJECTS);
        ASSERT_TRUE(objects);
        sprite_scale_factor_ = objects->get_number("SPRITE_SCALE_FACTOR").value_or(1.0);
        auto split = eng::ContentTable::load(SPLIT + "objects_data");
        ASSERT_TRUE(split);
        const eng::Json* rows = split->get_list("OBJECTS");
        ASSERT_TRUE(rows);
        for (const eng::Json& row : *rows) {
            const std::string id = row["f"].get<std::string>();
            auto* sprite = picture->add<eng::Sprite>(id);
            sprite->set_texture(eng::TextureCache::load(SPLIT + id + ".png"));
            ASSERT_TRUE(sprite->texture()) << id;
            sprite->set_position(Vec2(row["x"].get<int>(), row["y"].get<int>()));
            sprite->set_scale(Vec2(static_cast<float>(1.0 / sprite_scale_factor_)));
        }
    }

    void step() {
        display_->begin_frame();
        tree_.step(1.0 / 60.0);
    }
    eng::Image frame(const std::string& name) {
        step();
        return screen_.draw(tree_, name);
    }
    // A visible-area point's pixel in the frame.
    eng::Vec2i pixel_of(Vec2 visible_point) const {
        Vec2 p = display_->visible_to_pixels().xform(visible_point);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    // The window outlives the tree, whose sprites hold textures.
    test_support::ScreenWindow screen_{{1280, 720}};
    eng::Display* display_ = screen_.ok() ? &screen_.display() : nullptr;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    game::CameraMain* camera_ = nullptr;
    game::CrosshairAdaptive* crosshair_ = nullptr;
    double sprite_scale_factor_ = 1.0;
};

TEST_F(CameraScreen, WidestAndClosestLevelsWithTheRingOverLightAndDark) {
    const struct {
        const char* name;
        bool widest;
        Vec2 position;
        bool light_behind;
    } views[] = {
        {"camera_widest_light", true, {-235, -16}, true},
        {"camera_widest_dark", true, {240, 60}, false},
        {"camera_closest_light", false, {-235, -16}, true},
        {"camera_closest_dark", false, {240, 60}, false},
    };
    const Vec2 centre = display_->visible_size() * 0.5f;
    const float radius = crosshair_->ring_radius_px();
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        camera_->_set_orthographic_size(v.widest ? camera_->orthographic_max() : camera_->orthographic_min());
        camera_->set_position(v.position);
        eng::Image image = frame(v.name);

        // The camera's point sits in the middle of the frame, under the ring.
        EXPECT_EQ(camera_->screen_to_world(centre), v.position);
        const eng::Vec2i mid = pixel_of(centre);
        const Color inside = image.get_pixel(mid.x, mid.y);
        EXPECT_EQ(inside.luminance() > 0.5f, v.light_behind);
        // The ring on either side of the centre contrasts with what lies behind it.
        for (Vec2 side : {Vec2(radius, 0), Vec2(-radius, 0), Vec2(0, radius), Vec2(0, -radius)}) {
            const eng::Vec2i at = pixel_of(centre + side);
            const float ring = image.get_pixel(at.x, at.y).luminance();
            if (v.light_behind) {
                EXPECT_LT(ring, 0.2f) << "at " << at.x << "," << at.y;
            } else {
                EXPECT_GT(ring, 0.8f) << "at " << at.x << "," << at.y;
            }
        }
    }

    // At the widest level the whole picture shows with a tenth to spare along its tighter axis.
    camera_->_set_orthographic_size(camera_->orthographic_max());
    camera_->set_position({0, 0});
    const Vec2 top_left = camera_->screen_to_world({0, 0});
    const Vec2 bottom_right = camera_->screen_to_world(display_->visible_size());
    const float tighter =
        std::min((bottom_right.x - top_left.x) / 2000.0f, (bottom_right.y - top_left.y) / 1500.0f);
    EXPECT_NEAR(tighter, 1.1f, 0.01f);
    // At the closest, one image pixel spans one visible unit.
    camera_->_set_orthographic_size(camera_->orthographic_min());
    EXPECT_NEAR(camera_->zoom_value() / sprite_scale_factor_, 1.0, 1e-2);
}

}  // namespace
