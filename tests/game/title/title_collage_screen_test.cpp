// The shipped collage at the title view: each title object, shown over the picture, lies exactly over the
// copy of its image that the picture carries; and with the cover up, only the object stands on its colour.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/data/scene_library.h"
#include "engine/platform/content_root.h"
#include "engine/render/camera_2d.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/window.h"
#include "engine/ui/color_rect.h"
#include "game/title/title_background.h"
#include "game/title/title_node_types.h"

namespace {

using eng::Vec2;

class TitleCollageScreen : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        eng::WindowOptions options;
        options.size = {1280, 720};
        options.vsync = false;
        options.resizable = false;
        window_ = eng::Window::create(options).release();
        ASSERT_NE(window_, nullptr);
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        game::register_title_node_types();
        // The title view: the shorter edge spans view size 22 times the design width of 1000.
        auto* camera = tree_.root()->add<eng::Camera2D>("Camera");
        camera->set_zoom(Vec2(720.0f / (22.0f * 1000.0f)));
        camera->make_current();
        collage_ = dynamic_cast<game::TitleBackground*>(
            tree_.root()->add_child(eng::SceneLibrary::instantiate("data/zandrel/title_background_zandrel")));
        ASSERT_NE(collage_, nullptr);
        collage_->rotate_enabled = false;
        tree_.step();
    }
    void TearDown() override {
        eng::SceneLibrary::clear_cache();
        eng::TextureCache::clear();
    }
    eng::Image frame() {
        drawer_.draw_frame(tree_.root(), window_->renderer(), window_->pixel_size(), Vec2(1280, 720),
                           eng::Transform2D());
        eng::Image image = window_->renderer().read_pixels();
        window_->swap();
        return image;
    }
    // Mean difference of the colour channels, 0 to 255, over the pixels of `box` on the screen.
    static double difference(const eng::Image& a, const eng::Image& b, eng::Rect2 box) {
        double sum = 0;
        long count = 0;
        const int x0 = std::max(0, int(box.position.x)), y0 = std::max(0, int(box.position.y));
        const int x1 = std::min(a.width(), int(box.end().x)), y1 = std::min(a.height(), int(box.end().y));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const eng::Color p = a.get_pixel(x, y), q = b.get_pixel(x, y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
                ++count;
            }
        }
        return count ? sum / count / 3.0 * 255.0 : 0.0;
    }
    // The object's box on the screen, inset so that its card's border is left out.
    static eng::Rect2 screen_box(const eng::Sprite& object) {
        const eng::Transform2D to_screen =
            eng::Transform2D::make(0, Vec2(720.0f / 22000.0f), Vec2(640, 360)) *
            object.get_global_transform();
        const Vec2 half = object.texture()->size() * 0.4f;
        Vec2 lo(1e9f), hi(-1e9f);
        for (Vec2 corner :
             {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(half.x, half.y), Vec2(-half.x, half.y)}) {
            const Vec2 p = to_screen.xform(corner);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {lo, hi - lo};
    }

    static eng::Window* window_;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
    eng::SceneDrawer drawer_;
    game::TitleBackground* collage_ = nullptr;
};

eng::Window* TitleCollageScreen::window_ = nullptr;

TEST_F(TitleCollageScreen, EachTitleObjectLiesOverItsPlaceOnThePicture) {
    const eng::Image bare = frame();
    int checked = 0;
    for (const auto& child : collage_->children()) {
        auto* object = dynamic_cast<eng::Sprite*>(child.get());
        if (object == nullptr) continue;
        SCOPED_TRACE(object->name());
        std::string name = object->name().substr(5);
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        object->set_texture(
            eng::TextureCache::load_uncached("assets/patchworks/zandrel/title_" + name + ".png"));
        ASSERT_TRUE(object->texture());
        // Sampled like the collage under it: at rest both are drawn near their size, without mipmaps.
        const eng::Rect2 box = screen_box(*object);
        // Only the objects whose middle shows at rest.
        if (!eng::Rect2(0, 0, 1280, 720).has_point(box.center())) continue;
        object->show();
        const double over = difference(bare, frame(), box);
        // The same image 3 picture pixels (2 on the screen) off its place shows what a misplaced one gives.
        const Vec2 at = object->position();
        object->set_position(at + Vec2(3.0f, 0.0f));
        const double off = difference(bare, frame(), box);
        object->set_position(at);
        object->hide();
        // What is left over its place is the resampling of a dense picture, a few levels at most.
        EXPECT_LT(over, 10.0);
        EXPECT_GT(off, 3.0 * over);
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

TEST_F(TitleCollageScreen, WithTheCoverUpOnlyTheTitleObjectShows) {
    collage_->set_title_background_color(eng::Color::hex(0xF6D6D6FF));
    eng::Task cover = collage_->hide_title_background(0.0);
    tree_.step();
    auto* object = collage_->find_as<eng::Sprite>("TitleWatermelon");
    ASSERT_TRUE(object);
    object->set_texture(eng::TextureCache::load_uncached("assets/patchworks/zandrel/title_watermelon.png"));
    object->show();
    const eng::Image image = frame();
    image.save_png(std::string(PATCHWORK_TEST_SCREENS_DIR) + "/title_collage_cover_with_object.png");
    // Away from the object the cover's colour is all there is.
    const eng::Color corner = image.get_pixel(5, 5);
    EXPECT_NEAR(corner.r, 0xF6 / 255.0f, 0.02f);
    EXPECT_NEAR(corner.g, 0xD6 / 255.0f, 0.02f);
}

}  // namespace
