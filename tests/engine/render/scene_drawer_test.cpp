// The draw walk with no renderer: which items are drawn, in what order, where and in what colour.
#include "engine/render/scene_drawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/shader_material.h"
#include "engine/render/sprite.h"

namespace {

struct Drawn {
    std::string name;
    eng::Vec2 origin;
    eng::Color modulate;
    eng::ShaderMaterial* material;
};

std::vector<Drawn>* journal = nullptr;

struct Mark : eng::Node2D {
    using Node2D::Node2D;
    void _draw(eng::Canvas& canvas) override {
        journal->push_back({name(), canvas.transform().origin, canvas.modulate(), canvas.material()});
    }
};

class SceneDrawerTest : public testing::Test {
  protected:
    void SetUp() override { journal = &drawn_; }
    void TearDown() override { journal = nullptr; }

    Mark* mark(eng::Node* parent, const std::string& name, eng::Vec2 position = {}, int z = 0) {
        auto* m = parent->add<Mark>(name);
        m->set_position(position);
        m->set_z_index(z);
        return m;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Drawn& d : drawn_) out.push_back(d.name);
        return out;
    }
    const Drawn& find(const std::string& name) const {
        for (const Drawn& d : drawn_)
            if (d.name == name) return d;
        static Drawn none{"<none>", {}, {}, nullptr};
        return none;
    }
    void fill(eng::Vec2 visible = {200, 100}, eng::Transform2D to_pixels = {}) {
        drawn_.clear();
        batch_.clear();
        drawer_.fill_window(tree_.root(), visible, to_pixels, batch_);
    }

    eng::SceneTree tree_{eng::TreeOptions{true}};
    eng::SceneDrawer drawer_;
    eng::SpriteBatch batch_;
    std::vector<Drawn> drawn_;
};

TEST_F(SceneDrawerTest, TreeOrderWithRelativeZAndHiddenSubtrees) {
    eng::Node* root = tree_.root();
    auto* a = mark(root, "a");
    mark(a, "a1");
    auto* a2 = mark(a, "a2", {}, -1);  // below its parent's siblings at z 0, above nothing lower
    mark(a2, "a2x", {}, 1);            // relative: back to 0
    auto* b = mark(root, "b", {}, 2);
    mark(b, "b1", {}, -1);  // 2 - 1 = 1
    auto* absolute = mark(b, "b_abs", {}, 0);
    absolute->set_z_as_relative(false);
    auto* hidden = mark(root, "hidden");
    mark(hidden, "hidden_child");
    hidden->hide();
    auto* plain = root->add<eng::Node>("plain");
    mark(plain, "under_plain");
    mark(root, "c");
    fill();
    // Stable by z: -1 first, then the z 0 items in tree order, then 1, then 2.
    EXPECT_EQ(names(),
              (std::vector<std::string>{"a2", "a", "a1", "a2x", "b_abs", "under_plain", "c", "b1", "b"}));
}

TEST_F(SceneDrawerTest, TransformsAndModulationPassDownToChildren) {
    auto* parent = mark(tree_.root(), "parent", {10, 20});
    parent->set_scale({2, 2});
    parent->set_modulate(eng::Color(1, 1, 1, 0.5f));
    parent->set_self_modulate(eng::Color(1, 0, 0, 1));  // the parent alone
    auto* child = mark(parent, "child", {5, 0});
    child->set_modulate(eng::Color(0.5f, 1, 1, 0.5f));
    auto material = std::make_shared<eng::ShaderMaterial>(eng::Shader::from_source("void main(){}"));
    child->set_material(material);
    fill({200, 100}, eng::Transform2D::make(0, {3, 3}, {}));
    EXPECT_EQ(find("parent").origin, eng::Vec2(30, 60));
    EXPECT_EQ(find("child").origin, eng::Vec2(60, 60));
    EXPECT_EQ(find("parent").modulate, eng::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(find("child").modulate, eng::Color(0.5f, 1, 1, 0.25f));
    EXPECT_EQ(find("child").material, material.get());
    EXPECT_EQ(find("parent").material, nullptr);
}

TEST_F(SceneDrawerTest, WorldThroughTheCurrentCameraThenLayersInOrder) {
    eng::Node* root = tree_.root();
    auto* top = root->add<eng::CanvasLayer>("top");
    top->set_layer(5);
    mark(top, "on_top", {1, 1});
    auto* below = root->add<eng::CanvasLayer>("below");
    below->set_layer(-1);
    mark(below, "backdrop");
    auto* hud = root->add<eng::CanvasLayer>("hud");
    hud->set_layer(1);
    hud->set_offset({7, 0});
    mark(hud, "hud_item", {1, 0}, -100);  // z orders within its layer only
    auto* hidden_layer = root->add<eng::CanvasLayer>("hidden");
    mark(hidden_layer, "never");
    hidden_layer->hide();
    mark(root, "world", {100, 50}, 50);

    auto* camera = root->add<eng::Camera2D>("camera");
    camera->set_position({100, 50});
    camera->set_zoom({2, 2});
    EXPECT_TRUE(camera->is_current());
    fill({200, 100});
    EXPECT_EQ(names(), (std::vector<std::string>{"backdrop", "world", "hud_item", "on_top"}));
    // The camera's position lands in the middle of the visible area.
    EXPECT_EQ(find("world").origin, eng::Vec2(100, 50));
    // Layers ignore the camera.
    EXPECT_EQ(find("hud_item").origin, eng::Vec2(8, 0));

    // A second camera made current takes over; turned a quarter, it shows the world turned back.
    auto* other = root->add<eng::Camera2D>("other");
    EXPECT_FALSE(other->is_current());
    other->make_current();
    other->set_rotation(float(eng::PI / 2));
    mark(root, "east", {10, 0});
    fill({200, 100});
    EXPECT_FALSE(camera->is_current());
    EXPECT_NEAR(find("east").origin.x, 100.0f, 1e-4f);
    EXPECT_NEAR(find("east").origin.y, 40.0f, 1e-4f);
    // When it goes, the first one is current again.
    other->set_enabled(false);
    EXPECT_TRUE(camera->is_current());
    other->set_enabled(true);
    other->make_current();
    other->queue_free();
    tree_.step();
    EXPECT_TRUE(camera->is_current());
}

TEST_F(SceneDrawerTest, OffscreenViewsDrawTheirOwnPartThroughTheirOwnCamera) {
    eng::Node* root = tree_.root();
    auto* group = mark(root, "group");
    auto* collage = mark(group, "collage", {300, 0});
    collage->set_modulate(eng::Color(1, 1, 1, 0.5f));
    mark(collage, "piece", {10, 0});
    auto* view = root->add<eng::OffscreenView>("view", eng::Vec2i(64, 32));
    mark(view, "inside");
    auto* view_camera = view->add<eng::Camera2D>("view_camera");
    view_camera->set_position({0, 0});
    auto* world_camera = root->add<eng::Camera2D>("world_camera");
    EXPECT_TRUE(view_camera->is_current());
    EXPECT_TRUE(world_camera->is_current());
    EXPECT_EQ(eng::Camera2D::current_of(view), view_camera);

    fill();
    // The view's children stay out of the window's picture.
    EXPECT_EQ(names(), (std::vector<std::string>{"group", "collage", "piece"}));
    ASSERT_EQ(drawer_.views().size(), 1u);
    drawn_.clear();
    eng::SpriteBatch batch;
    drawer_.fill_view(*view, batch);
    EXPECT_EQ(names(), (std::vector<std::string>{"inside"}));
    EXPECT_EQ(find("inside").origin, eng::Vec2(32, 16));

    // With a source it pictures that live part of the world, also while its group is hidden on screen.
    view->set_source(collage);
    group->hide();
    drawn_.clear();
    drawer_.fill_view(*view, batch);
    EXPECT_EQ(names(), (std::vector<std::string>{"collage", "piece"}));
    EXPECT_EQ(find("piece").origin, eng::Vec2(342, 16));
    group->show();
    fill();
    EXPECT_EQ(find("piece").origin, eng::Vec2(410, 50));

    view->set_active(false);
    fill();
    EXPECT_TRUE(drawer_.views().empty());
}

// An item that cuts its subtree's drawing to a rectangle of its own and fills that rectangle.
struct ClipBox : eng::Node2D {
    ClipBox(std::string name, eng::Rect2 rect) : Node2D(std::move(name)), rect(rect) {}
    eng::Rect2 rect;
    bool clips_drawing() const override { return true; }
    eng::Rect2 draw_clip_rect() const override { return rect; }
    void _draw(eng::Canvas& canvas) override { canvas.draw_rect(rect, eng::Color()); }
};

// Fills a rectangle, without clipping anything.
struct Fill : eng::Node2D {
    using Node2D::Node2D;
    void _draw(eng::Canvas& canvas) override { canvas.draw_rect({0, 0, 10, 10}, eng::Color()); }
};

TEST_F(SceneDrawerTest, ClipsCutTheirSubtreesNestInsideEachOtherAndEndWithThem) {
    auto* layer = tree_.root()->add<eng::CanvasLayer>("layer");
    auto* outer = layer->add<ClipBox>("outer", eng::Rect2(0, 0, 100, 50));
    outer->set_position({10, 10});
    auto* inner = outer->add<ClipBox>("inner", eng::Rect2(0, 0, 100, 100));
    inner->set_position({50, 20});
    inner->add<Fill>("deep")->set_position({5, 5});
    // Raised above its siblings by z, it still keeps its ancestors' clip.
    auto* raised = outer->add<Fill>("raised");
    raised->set_z_index(3);
    layer->add<Fill>("after");
    // A turned clip cuts to its upright bounds.
    auto* turned = layer->add<ClipBox>("turned", eng::Rect2(-10, -10, 20, 20));
    turned->set_position({300, 100});
    turned->set_rotation(0.7853982f);

    eng::Transform2D to_pixels;
    to_pixels.x = {2, 0};
    to_pixels.y = {0, 2};
    fill({400, 200}, to_pixels);
    using Clip = std::optional<eng::PixelRect>;
    std::vector<Clip> clips;
    for (const eng::BatchCommand& cmd : batch_.commands()) clips.push_back(batch_.clip_of(cmd));
    // In pixels (twice the layer's units): outer (10,10)-(110,60); inner (60,30)-(160,130) cut by outer.
    const Clip outer_px = eng::PixelRect{20, 20, 200, 100};
    const Clip inner_px = eng::PixelRect{120, 60, 100, 60};
    const float half_diagonal = 10.0f * std::sqrt(2.0f);
    const int lo = static_cast<int>(std::lround(2 * (300 - half_diagonal)));
    const int hi = static_cast<int>(std::lround(2 * (300 + half_diagonal)));
    const int top = static_cast<int>(std::lround(2 * (100 - half_diagonal)));
    const Clip turned_px = eng::PixelRect{lo, top, hi - lo, hi - lo};
    // outer, inner and deep at z 0 (inner and deep share a run), after, turned, then raised at z 3.
    EXPECT_EQ(clips, (std::vector<Clip>{outer_px, inner_px, std::nullopt, turned_px, outer_px}));
    ASSERT_EQ(batch_.commands().size(), 5u);
    EXPECT_EQ(batch_.commands()[1].index_count, 12u);

    // A clip outside the one around it leaves nothing to draw on, rather than escaping it.
    inner->set_position({200, 0});
    fill({400, 200}, to_pixels);
    ASSERT_GE(batch_.commands().size(), 2u);
    const auto clip = batch_.clip_of(batch_.commands()[1]);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->width, 0);
}

TEST(Sprite, RectFollowsCentringOffsetAndRegion) {
    eng::Sprite sprite;
    EXPECT_EQ(sprite.get_rect(), eng::Rect2());
    sprite.set_texture(eng::Texture::from_image(eng::Image(40, 20)));
    EXPECT_EQ(sprite.get_rect(), eng::Rect2(-20, -10, 40, 20));
    sprite.set_offset({5, 5});
    sprite.set_centered(false);
    EXPECT_EQ(sprite.get_rect(), eng::Rect2(5, 5, 40, 20));
    sprite.set_region_enabled(true);
    sprite.set_region_rect({10, 0, 8, 6});
    EXPECT_EQ(sprite.get_rect(), eng::Rect2(5, 5, 8, 6));
    eng::SpriteBatch batch;
    eng::Canvas canvas(batch);
    sprite._draw(canvas);
    ASSERT_EQ(batch.vertices().size(), 4u);
    EXPECT_FLOAT_EQ(batch.vertices()[0].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(batch.vertices()[2].uv.y, 0.3f);
}

}  // namespace
