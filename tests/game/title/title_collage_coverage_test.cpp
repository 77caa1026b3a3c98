// The shipped title collage covers the whole window wherever the title's moves take it: each corner of the
// window, taken back through the stretch onto the visible area, the play camera into the world and the
// collage into its picture's pixels, lies inside what the collage draws and what its cover covers; at rest
// the window sees the quilt alone. Sampled frame by frame along the intro zoom, the slides into a play,
// between two plays and back to the title, for every title object, on windows of many shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/scene_library.h"
#include "engine/input/input_map.h"
#include "engine/platform/content_root.h"
#include "engine/platform/display.h"
#include "engine/render/image.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/color_rect.h"
#include "game/play/camera_main.h"
#include "game/puzzle/group_puzzle_game_controller.h"
#include "game/puzzle/group_puzzle_game_scene.h"
#include "game/puzzle/rotate_puzzle_camera.h"
#include "game/resources/patchwork_unlock_order_resource.h"
#include "game/services/resolution_monitor.h"
#include "game/title/title_background.h"
#include "game/title/title_node_types.h"
#include "tools/contentgen/title_collage_builder.h"

namespace {

using eng::Vec2;
using Builder = contentgen::TitleCollageBuilder;

constexpr double FRAME = 1.0 / 60.0;
constexpr double PI = 3.14159265358979323846;

struct Aspect {
    const char* name;
    eng::Vec2i window;
};

const Aspect ASPECTS[] = {
    {"16:9", {1280, 720}},
    {"4:3", {960, 720}},
    {"21:9", {1680, 720}},
    {"phone portrait 9:19.5", {720, 1560}},
    {"phone landscape 19.5:9", {1560, 720}},
    {"square", {800, 800}},
};

// How far inside `rect` the point lies; negative outside.
float inside_by(const eng::Rect2& rect, Vec2 p) {
    return std::min({p.x - rect.position.x, rect.end().x - p.x, p.y - rect.position.y, rect.end().y - p.y});
}

// The quilt itself on a picture of that size, binding and backdrop band left out, in the collage's own
// units (its middle at 0).
eng::Rect2 quilt_rect(Vec2 picture) {
    const Vec2 half = picture * 0.5f - Vec2(float(Builder::BINDING + Builder::BACKDROP_BAND));
    return {-half, 2.0f * half};
}

// The closest that a window corner came to the edge of the covered area, and where.
struct Worst {
    float drawn = 1e9f, cover = 1e9f;
    std::string where;
    void note(float d, float c, const std::string& at) {
        if (std::min(d, c) < std::min(drawn, cover)) where = at;
        drawn = std::min(drawn, d);
        cover = std::min(cover, c);
    }
};

// A window of the given shape with the play camera and the shipped collage over the world's origin.
class Stage {
  public:
    explicit Stage(eng::Vec2i window) : display_(nullptr, window) {
        display_.begin_frame();
        tree_.root()->add<game::ResolutionMonitor>();
        camera = tree_.root()->add<game::CameraMain>();
        camera->make_current();
        auto* holder = tree_.root()->add<eng::Node2D>("TitleBackgroundRoot");
        collage = dynamic_cast<game::TitleBackground*>(
            holder->add_child(eng::SceneLibrary::instantiate("data/zandrel/title_background_zandrel")));
        step();
        camera->_set_orthographic_size(game::CameraMain::TITLE_ORTHO);
    }

    void step() {
        display_.begin_frame();
        tree_.step(FRAME);
    }
    // Steps until the task is over (at most `seconds` more), measuring every frame.
    void run(const eng::Task& task, double seconds, Worst& worst, const std::string& what) {
        double at = 0.0;
        measure(worst, what, at);
        while (at < seconds + 0.5 && !task.done()) {
            step();
            at += FRAME;
            measure(worst, what, at);
        }
        EXPECT_TRUE(task.done()) << what;
    }
    void run_for(double seconds, Worst& worst, const std::string& what) {
        for (double at = 0.0; at < seconds; at += FRAME) {
            step();
            measure(worst, what, at);
        }
    }

    // The window's corners in the collage's own units.
    std::vector<Vec2> window_corners_in(const eng::CanvasItem& item) const {
        const eng::Transform2D to_window = display_.visible_to_pixels() *
                                           camera->canvas_transform(display_.visible_size()) *
                                           item.get_global_transform();
        const eng::Transform2D back = to_window.affine_inverse();
        const Vec2 w(display_.window_size());
        return {back.xform(Vec2(0.0f)), back.xform(Vec2(w.x, 0.0f)), back.xform(w),
                back.xform(Vec2(0.0f, w.y))};
    }
    void measure(Worst& worst, const std::string& what, double at) const {
        float drawn = 1e9f, cover = 1e9f;
        for (Vec2 p : window_corners_in(*collage)) drawn = std::min(drawn, inside_by(collage->get_rect(), p));
        const eng::ColorRect* rect = collage->cover();
        for (Vec2 p : window_corners_in(*rect))
            cover = std::min(cover, inside_by({Vec2(0.0f), rect->size()}, p));
        char line[160];
        std::snprintf(line, sizeof line, "%s at %.2f s: view size %.1f, scale %.2f, turn %.2f", what.c_str(),
                      at, camera->_get_orthographic_size(), collage->scale().x, collage->rotation());
        worst.note(drawn, cover, line);
    }
    // Puts the collage where the slide to `name` ends, under the camera of that patchwork's play.
    void at_play_of(const game::PatchworkUnlockInfoResource& entry) {
        collage->rotate_enabled = false;
        eng::Task slide = collage->slide_to(entry.patchwork_name, 0.0);
        for (int i = 0; i < 3 && !slide.done(); ++i) step();
        ASSERT_TRUE(slide.done());
        camera->set_patchwork_size(entry.size, 1.0);
        camera->_set_orthographic_size(camera->orthographic_zoom_steps().back());
    }

    game::CameraMain* camera = nullptr;
    game::TitleBackground* collage = nullptr;

  private:
    eng::Display display_;
    eng::SceneTree tree_{eng::TreeOptions{.manual_clock = true}};
};

class TitleCollageCoverage : public testing::Test {
  protected:
    void SetUp() override {
        eng::set_content_root(PATCHWORK_TEST_CONTENT_DIR);
        eng::InputMap::global().load_default_actions();
        game::register_title_node_types();
        auto order = game::PatchworkUnlockOrderResource::load("zandrel");
        ASSERT_TRUE(order);
        for (const auto& entry : order->patchwork_unlock_order) {
            if (entry->patchwork_name != "final") entries.push_back(entry);
        }
        ASSERT_GE(entries.size(), 4u);
    }
    void TearDown() override {
        // Every slide found its title object.
        for (const auto& line : log.lines()) EXPECT_EQ(line.find("failure"), std::string::npos) << line;
        eng::SceneLibrary::clear_cache();
        eng::TextureCache::clear();
    }
    static void expect_covered(const Worst& worst, const char* aspect) {
        EXPECT_GT(worst.drawn, 0.0f) << aspect << ": a window corner past what the collage draws, worst "
                                     << worst.where;
        EXPECT_GT(worst.cover, 0.0f) << aspect << ": a window corner past the cover, worst " << worst.where;
    }

    std::vector<std::shared_ptr<game::PatchworkUnlockInfoResource>> entries;
    eng::LogCapture log;
};

TEST_F(TitleCollageCoverage, AtRestEveryTurnShowsTheQuiltAlone) {
    for (const Aspect& aspect : ASPECTS) {
        SCOPED_TRACE(aspect.name);
        Stage stage(aspect.window);
        float closest = 1e9f;
        for (int degree = 0; degree < 360; ++degree) {
            stage.collage->set_rotation(static_cast<float>(degree * PI / 180.0));
            for (Vec2 p : stage.window_corners_in(*stage.collage))
                closest = std::min(closest, inside_by(quilt_rect(stage.collage->texture()->size()), p));
        }
        EXPECT_GT(closest, 0.0f) << "a turn shows past the quilt";
    }
}

TEST_F(TitleCollageCoverage, TheStartUpZoomIsCoveredAtEveryTurn) {
    for (const Aspect& aspect : ASPECTS) {
        Worst worst;
        for (int turn = 0; turn < 8; ++turn) {
            Stage stage(aspect.window);
            stage.collage->set_rotation(static_cast<float>(turn * PI / 4.0));
            stage.camera->zoom_title_intro(3.0);
            stage.run_for(3.2, worst, "intro from turn " + std::to_string(turn));
        }
        expect_covered(worst, aspect.name);
    }
}

// Each slide loads its title object's image, so each window shape takes each title object once, at a
// turn, a partner or a moment of its own, and the shapes between them meet many more.
TEST_F(TitleCollageCoverage, TheSlideFromTheTitleIntoAPlayIsCovered) {
    for (std::size_t a = 0; a < std::size(ASPECTS); ++a) {
        Worst worst;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            Stage stage(ASPECTS[a].window);
            stage.collage->set_rotation(static_cast<float>(2.0 * PI * double((i * 5 + a * 3) % 16) / 16.0));
            // The jump's own order: the turn upright, the cover, the zoom in, the slide.
            stage.collage->rotate_stop(0.5);
            eng::Task cover = stage.collage->hide_title_background(2.0);
            stage.camera->set_patchwork_size(entry->size, 1.0);
            stage.camera->do_zoom_in(2.0);
            eng::Task slide = stage.collage->slide_to(entry->patchwork_name, 2.0);
            stage.run(slide, 2.0, worst, "title to " + entry->patchwork_name);
        }
        expect_covered(worst, ASPECTS[a].name);
    }
}

// From one play's title object to the next, as after OK on the success screen: each window shape goes
// round all the title objects with a stride of its own, so the pairs differ from shape to shape.
TEST_F(TitleCollageCoverage, TheSlideBetweenTwoPlaysIsCovered) {
    const std::size_t strides[] = {1, 5, 7, 11};
    for (std::size_t a = 0; a < std::size(ASPECTS); ++a) {
        Worst worst;
        Stage stage(ASPECTS[a].window);
        std::size_t at = 0;
        stage.at_play_of(*entries[at]);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            std::size_t next = (at + strides[a % std::size(strides)]) % entries.size();
            if (next == at) next = (at + 1) % entries.size();
            const auto& from = entries[at];
            const auto& to = entries[next];
            // The jump's own order; the camera stands at the full view of the play just won.
            eng::Task cover = stage.collage->show_then_hide_title_background(4.0);
            stage.camera->set_patchwork_size(to->size, 1.0);
            stage.camera->do_zoom_out_in(4.0);
            eng::Task slide = stage.collage->slide_to(to->patchwork_name, 4.0);
            stage.run(slide, 4.0, worst, from->patchwork_name + " to " + to->patchwork_name);
            at = next;
        }
        expect_covered(worst, ASPECTS[a].name);
    }
}

TEST_F(TitleCollageCoverage, TheSlideBackToTheTitleIsCovered) {
    // The slide back starts once the play's picture has gone, while the zoom to the title runs.
    const double laters[] = {0.0, 1.0, 2.0};
    for (std::size_t a = 0; a < std::size(ASPECTS); ++a) {
        Worst worst;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            Stage stage(ASPECTS[a].window);
            stage.at_play_of(*entry);
            eng::Task cover = stage.collage->show_title_background(2.0);
            stage.camera->zoom_title(2.0);
            stage.run_for(laters[(i + a) % std::size(laters)], worst,
                          entry->patchwork_name + " before the slide");
            stage.collage->rotate_start();
            eng::Task slide = stage.collage->slide_back(2.0);
            stage.run(slide, 2.0, worst, entry->patchwork_name + " back");
        }
        expect_covered(worst, ASPECTS[a].name);
    }
}

// The final puzzle pictures the collage into a square target through a camera of its own, free turning at
// its reset zoom and matched to the title view after the solve: every turn of both stays on the quilt.
TEST_F(TitleCollageCoverage, TheFinalPuzzlesPictureStaysOnTheQuilt) {
    auto group = game::GroupPuzzleGameScene::build();
    eng::Sprite* picture = group->final_rotating_background;
    game::RotatePuzzleCamera* camera = group->sub_viewport_camera;
    ASSERT_TRUE(picture && camera && group->sub_viewport);
    Stage stage({1280, 720});
    picture->set_texture(stage.collage->texture());
    const Vec2 size(group->sub_viewport->size());
    for (float zoom : {game::RotatePuzzleCamera::RESET_ZOOM, 1.0f}) {
        float closest = 1e9f;
        for (int degree = 0; degree < 360; ++degree) {
            camera->set_zoom(Vec2(zoom));
            camera->set_rotation(static_cast<float>(degree * PI / 180.0));
            const eng::Transform2D back =
                (camera->canvas_transform(size) * picture->get_global_transform()).affine_inverse();
            for (Vec2 corner : {Vec2(0.0f), Vec2(size.x, 0.0f), size, Vec2(0.0f, size.y)}) {
                closest =
                    std::min(closest, inside_by(quilt_rect(picture->texture()->size()), back.xform(corner)));
            }
        }
        EXPECT_GT(closest, 0.0f) << "at zoom " << zoom;
    }
}

// What lies past the picture is its edge texels stretched out: the whole outer band is one plain colour, so
// every mipmap level's edge texel is that colour too, and the cover spans the drawn square.
TEST_F(TitleCollageCoverage, ThePicturesEdgeIsAPlainBandAndTheCoverSpansTheDrawnSquare) {
    auto image = eng::Image::load_png(std::string(PATCHWORK_TEST_CONTENT_DIR) +
                                      "/assets/title/title_background_zandrel.png");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), Builder::PICTURE_SIDE);
    ASSERT_EQ(image->height(), Builder::PICTURE_SIDE);
    const eng::Color edge = image->get_pixel(0, 0);
    int off = 0;
    const int side = Builder::PICTURE_SIDE, band = Builder::BACKDROP_BAND;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (x >= band && x < side - band && y >= band && y < side - band) continue;
            const eng::Color c = image->get_pixel(x, y);
            off += std::abs(c.r - edge.r) + std::abs(c.g - edge.g) + std::abs(c.b - edge.b) > 1.5f / 255;
        }
    }
    EXPECT_EQ(off, 0) << "pixels of the outer band off its plain colour";
    // Not the window's clear colour of the title: the backdrop is cloth, not a gap.
    EXPECT_LT(edge.r + edge.g + edge.b, 2.9f);

    Stage stage({1280, 720});
    const eng::Rect2 drawn = stage.collage->get_rect();
    EXPECT_GE(drawn.size.x, 2.0f * Builder::BACKDROP_HALF_SIDE);
    EXPECT_EQ(drawn.center(), Vec2(0.0f)) << "the picture's middle stays the collage's middle";
    const eng::ColorRect* cover = stage.collage->cover();
    ASSERT_TRUE(cover);
    const eng::Transform2D cover_to_collage =
        stage.collage->get_global_transform().affine_inverse() * cover->get_global_transform();
    const eng::Rect2 covered(cover_to_collage.xform(Vec2(0.0f)), cover->size());
    // Within float rounding of a square 96000 units across, read back through the turned transforms.
    constexpr float ROUNDING = 0.05f;
    EXPECT_NEAR(covered.position.x, drawn.position.x, ROUNDING);
    EXPECT_NEAR(covered.position.y, drawn.position.y, ROUNDING);
    EXPECT_NEAR(covered.size.x, drawn.size.x, ROUNDING);
    EXPECT_NEAR(covered.size.y, drawn.size.y, ROUNDING);
}

}  // namespace
